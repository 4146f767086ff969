// SPDX-License-Identifier: GPL-3.0-or-later
// The command keys typed for real: the skier moves with the cursor key, and
// Page Up zooms once the two points have been brought together.
#include "model.h"
#include "session.h"

#include "app/window/layout.h"
#include "navigation/moves.h"
#include "navigation/zoom.h"
#include "scene/plotview.h"

#include <algorithm>
#include <cmath>

namespace {

class Keys : public RealWindow {
protected:
    Expect skierAt(const Model& m, bool shown, const QString& what)
    {
        const QPoint head = m.skierPixel(SkierHead.x(), SkierHead.y());
        const QPoint torso = m.skierPixel(SkierTorso.x(), SkierTorso.y());
        return {QStringLiteral("%1: skier %2 at (%3,%4)").arg(what, shown ? "" : "not").arg(head.x()).arg(head.y()),
                [=, this](const QImage& s) { return (bluePatch(s, head) && bluePatch(s, torso)) == shown; }};
    }

    // Bounding box of the blue pixels in a surface region, leaving out the
    // grid lines, which are blue as well.
    QRect blueBox(const QImage& s, const QRect& region, const Model& m) const
    {
        const QList<int> cols = m.gridColumns(), rows = m.gridRows();
        QRect box;
        for (int y = region.top(); y <= region.bottom(); ++y) {
            for (int x = region.left(); x <= region.right(); ++x) {
                if (!cols.contains(x) && !rows.contains(y) && s.pixel(surf({x, y})) == Blue)
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }

    bool redTextShown(const QImage& s, Control label) const
    {
        const ControlSpec& l = layoutOf(label);
        for (int y = l.top; y < l.top + l.height; ++y) {
            for (int x = l.left; x < l.left + l.width; ++x) {
                const QColor c(s.pixel(at(x, y)));
                if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                    return true;
            }
        }
        return false;
    }
};

}  // namespace

TEST_F(Keys, RightMovesTheSkierAndPageUpZoomsOnceThePointsMeet)
{
    Model m(1);
    ASSERT_NO_FATAL_FAILURE(launch());
    click(Control::ButStart1);
    ASSERT_EQ(waitForAll({skierAt(m, true, "start")}), QString());
    ASSERT_TRUE(settle());
    const QImage start = shot;
    const QPoint anchor10 = m.curvePixel(10);
    const Expect at10 = skierAt(m, true, "Xo=10");
    const Expect gone10 = skierAt(m, false, "Xo=10");

    // Right: both points one step (0.5) to the right.
    keys({QStringLiteral("Right")});
    NachRechts(m.core);
    ASSERT_DOUBLE_EQ(m.s().Xo, 10.5);
    const QPoint anchor105 = m.curvePixel(10.5);
    ASSERT_EQ(waitForAll({skierAt(m, true, "Xo=10.5"), gone10}), QString());
    ASSERT_TRUE(settle());
    const QImage moved = shot;
    EXPECT_TRUE(at10.holds(start));

    // The whole blue figure moved by the mapped distance of the step.
    const QRect region(QPoint(anchor10.x() - 40, anchor105.y() - 60), QPoint(anchor105.x() + 40, anchor10.y() + 10));
    const QRect before = blueBox(start, region, m), after = blueBox(moved, region, m);
    ASSERT_FALSE(before.isEmpty());
    ASSERT_FALSE(after.isEmpty());
    const int dx = NormX(m.s(), 10.5) - NormX(m.s(), 10);
    const int dy = anchor105.y() - anchor10.y();
    EXPECT_EQ(dx, 13);
    EXPECT_NEAR(after.left() - before.left(), dx, 1);
    EXPECT_NEAR(after.right() - before.right(), dx, 1);
    EXPECT_NEAR(after.top() - before.top(), dy, 1);
    // The skis, drawn over the feet, leave the fill's lowest rows to the turn.
    EXPECT_NEAR(after.bottom() - before.bottom(), dy, 2);

    // Down 20 times brings X from Xo + 10 onto Xo; the zoom hint shows.
    QStringList downs;
    for (int i = 0; i < 20; ++i) {
        downs.append(QStringLiteral("Down"));
        PunkteZusammen(m.core);
    }
    ASSERT_DOUBLE_EQ(m.s().X, m.s().Xo);
    ASSERT_TRUE(m.ui.at(Control::ZoomLabel1).visible);
    keys(downs);
    EXPECT_TRUE(waitFor([this](const QImage& s) { return redTextShown(s, Control::ZoomLabel1); }))
        << "no zoom hint";
    ASSERT_TRUE(settle());
    const QImage together = shot;
    const QRect smallSkier = blueBox(together, region, m);

    // Page Up zooms in around the skier: the step 0.5 becomes 0.2, the
    // window shrinks by 0.4 and the figure grows by 1 / 0.4.
    const QSet<QString> windows = visibleWindows();
    keys({QStringLiteral("Prior")});
    const std::vector<int> oldTicks = [&] {
        std::vector<int> t;
        for (double x = 0; x <= m.s().XMax; x += m.s().SkalenschrittX)
            t.push_back(NormX(m.s(), x));
        return t;
    }();
    Vergroessern(m.core);
    redraw(m.core);
    ASSERT_TRUE(m.ui.messages.empty());
    ASSERT_EQ(m.s().SchrittStufe, 8);
    ASSERT_NEAR(m.s().XMax - m.s().XMin, 27 * 0.4, 1e-9);

    const int tickRow = m.s().FensterUnten + 4;
    std::vector<Expect> e = {skierAt(m, true, "zoomed")};
    std::vector<int> newTicks;
    for (double x = std::ceil(m.s().XMin / m.s().SkalenschrittX) * m.s().SkalenschrittX; x <= m.s().XMax;
         x += m.s().SkalenschrittX) {
        newTicks.push_back(NormX(m.s(), x));
        e.push_back(surfaceColour({newTicks.back(), tickRow}, Yellow, QStringLiteral("tick at x=%1").arg(x)));
    }
    ASSERT_GE(newTicks.size(), 4u);
    EXPECT_EQ(waitForAll(e), QString());
    EXPECT_EQ(visibleWindows(), windows) << "a message appeared";
    ASSERT_TRUE(settle());
    // Tick marks that are gone: old ones with no new tick within 2 pixels.
    int vanished = 0;
    for (int t : oldTicks) {
        if (std::none_of(newTicks.begin(), newTicks.end(), [t](int n) { return std::abs(n - t) <= 2; })) {
            ++vanished;
            EXPECT_NE(surfPixel({t, tickRow}), Yellow) << "old tick at column " << t;
        }
    }
    EXPECT_GE(vanished, 2);
    // The figure has grown about 2.5 times.
    const QPoint anchor = m.curvePixel(m.s().Xo);
    const QRect big = blueBox(shot, QRect(anchor - QPoint(120, 150), anchor + QPoint(120, 40)), m);
    ASSERT_FALSE(smallSkier.isEmpty());
    EXPECT_NEAR(double(big.height()) / smallSkier.height(), 2.5, 0.3) << big.height() << " " << smallSkier.height();
    EXPECT_NEAR(double(big.width()) / smallSkier.width(), 2.5, 0.3) << big.width() << " " << smallSkier.width();
}
