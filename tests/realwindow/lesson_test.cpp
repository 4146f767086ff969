// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson start and function choice as a student does them: real clicks, then
// the picture checked at pixels computed from the lesson's own mapping.
#include "model.h"
#include "session.h"

#include "app/window/layout.h"
#include "lesson/choice.h"

#include <cmath>

namespace {

class Lesson : public RealWindow {
protected:
    // The skier's head and torso are filled blue at the present skier.
    Expect skierShown(const Model& m, const QString& what)
    {
        const QPoint head = m.skierPixel(SkierHead.x(), SkierHead.y());
        const QPoint torso = m.skierPixel(SkierTorso.x(), SkierTorso.y());
        return {QStringLiteral("%1: skier filled blue at (%2,%3) and (%4,%5)")
                    .arg(what)
                    .arg(head.x())
                    .arg(head.y())
                    .arg(torso.x())
                    .arg(torso.y()),
                [this, head, torso](const QImage& s) { return bluePatch(s, head) && bluePatch(s, torso); }};
    }

    // The curve of the present function at world x values inside the view.
    void addCurve(std::vector<Expect>& e, const Model& m, std::initializer_list<double> xs, const QString& what)
    {
        for (double x : xs) {
            ASSERT_TRUE(m.inView(m.f(x))) << x;
            e.push_back(greenNear(m.curvePixel(x), QStringLiteral("%1 at x=%2").arg(what).arg(x)));
        }
    }
};

}  // namespace

TEST_F(Lesson, StartButtonsDrawTheFirstPictureOfEachLesson)
{
    // Lesson 1: function 1, 0.02 x^2, in x -3..24, y from -4, with the grid.
    {
        const Model m(1);
        ASSERT_EQ(m.pixel(-3, -4), QPoint(83, 607));
        ASSERT_EQ(m.pixel(24, -4 + 27.0 * 551 / 708), QPoint(791, 56));
        ASSERT_NO_FATAL_FAILURE(launch());
        click(Control::ButStart1);

        std::vector<Expect> e = {
            surfaceColour({0, 353}, Yellow, "outer frame left"),
            surfaceColour({832, 353}, Yellow, "outer frame right"),
            surfaceColour({416, 0}, Yellow, "outer frame top"),
            surfaceColour({416, 705}, Yellow, "outer frame bottom"),
            surfaceColour({83, 300}, Yellow, "plot frame left"),
            surfaceColour({790, 300}, Yellow, "plot frame right"),
            surfaceColour({400, 56}, Yellow, "plot frame top"),
            surfaceColour(m.pixel(17.5, -2.5), Black, "plot area"),
            surfaceColour(m.pixel(-1, 12), Black, "plot area"),
            surfaceColour(m.pixel(5, -2.5), Blue, "grid column x=5"),
            surfaceColour(m.pixel(15, 13), Blue, "grid column x=15"),
            surfaceColour(m.pixel(17.5, 5), Blue, "grid row y=5"),
            skierShown(m, "lesson 1"),
        };
        addCurve(e, m, {-2, 0, 3, 6, 13, 16, 22}, "curve 0.02 x^2");
        EXPECT_EQ(waitForAll(e), QString());
        // The skier stands at (NormX(10), NormY(2)) and faces left.
        EXPECT_EQ(m.curvePixel(10), m.pixel(10, 2));
        EXPECT_LT(m.skierPixel(SkierHead.x(), SkierHead.y()).x(), m.pixel(10, 2).x());
        EXPECT_EQ(title(), QStringLiteral("Talwedler"));
        closeWindow();
        ASSERT_TRUE(program->waitForFinished(10000));
    }

    // Lesson 2, a new run: function 2 in x -1.5..3, y from -1, no grid.
    {
        const Model m(2);
        ASSERT_EQ(m.pixel(-1.5, -1), QPoint(83, 607));
        ASSERT_EQ(m.pixel(3, -1 + 4.5 * 551 / 708), QPoint(791, 56));
        ASSERT_NO_FATAL_FAILURE(launch());
        click(Control::ButStart2);

        std::vector<Expect> e = {
            surfaceColour({0, 353}, Yellow, "outer frame left"),
            surfaceColour({832, 353}, Yellow, "outer frame right"),
            surfaceColour({790, 300}, Yellow, "plot frame right"),
            surfaceColour(m.pixel(-1.5, 0), Yellow, "zero line at the left edge"),
            surfaceColour(m.pixel(2.5, 0), Yellow, "zero line"),
            surfaceColour(m.pixel(2, -0.5), Black, "plot area at the place of a grid column"),
            skierShown(m, "lesson 2"),
        };
        // Where lesson 1 would have grid lines (every 1 unit) there is no blue,
        // between the value panel and the tangent label, both on blue cells.
        for (int x : {1, 2}) {
            const int px = m.pixel(x, 0).x();
            e.push_back(columnFree(px, 150, 570, Blue, QStringLiteral("no grid at x=%1").arg(x)));
        }
        e.push_back(columnFree(83 + 708 / 2, 150, 570, Blue, "no grid in the middle"));
        addCurve(e, m, {-1.2, -0.9, 0, 0.6, 1.5, 2.2, 2.8}, "curve of function 2");
        EXPECT_EQ(waitForAll(e), QString());
        // The skier faces right in lesson 2.
        EXPECT_GT(m.skierPixel(SkierHead.x(), SkierHead.y()).x(), m.curvePixel(-0.6).x());
    }
}

TEST_F(Lesson, ChoosingXCubedShowsItsCurveInItsInitialView)
{
    const Model m(1);
    ASSERT_NO_FATAL_FAILURE(launch());
    click(Control::ButStart1);
    std::vector<Expect> start;
    addCurve(start, m, {0, 6, 16}, "lesson 1 curve");
    ASSERT_EQ(waitForAll(start), QString());
    const QImage lessonPicture = shot;

    // The panel opens over the picture; a radio click alone redraws nothing.
    click(Control::ButFunktionWaehlen);
    const QPoint panel = at(centreOf(Control::PanelGroupFu));
    ASSERT_TRUE(waitFor([&](const QImage& s) { return s.pixel(panel) != lessonPicture.pixel(panel); }))
        << "the function panel did not open";
    const QPoint fu4 = centreOf(Control::Fu4);
    clickAt({fu4.x() - layoutOf(Control::Fu4).width / 2 + 7, fu4.y()});  // the radio's circle
    ASSERT_TRUE(settle());
    const QRect besidePanel = surfaceRect().adjusted(400, 0, 0, 0);
    EXPECT_TRUE(shot.copy(besidePanel) == lessonPicture.copy(besidePanel)) << "the picture changed before OK";

    Model chosen(1);
    FuClick(chosen.core, 4);
    ButFuClick(chosen.core);
    ASSERT_EQ(chosen.s().FunktionsNummer, 4);
    // x^3 in x -1.2..1.2, y from -0.8.
    ASSERT_EQ(chosen.pixel(-1.2, -0.8), QPoint(83, 607));
    ASSERT_EQ(chosen.pixel(1.2, -0.8 + 2.4 * 551 / 708), QPoint(791, 56));
    std::vector<Expect> e = {
        surfaceColour(chosen.pixel(-0.6, 0.6), Black, "plot area where the panel was"),
        skierShown(chosen, "function 4"),
    };
    addCurve(e, chosen, {-0.9, -0.6, -0.3, 0, 0.2, 0.5, 0.8, 1.0}, "curve x^3");
    EXPECT_NE(failing(shot, e), QString()) << "x^3 shown before OK";

    click(Control::ButOK);
    EXPECT_EQ(waitForAll(e), QString());
    // The curve is a thin line: a few rows off it there is no green.
    for (double x : {-0.6, 0.8}) {
        const QPoint p = chosen.curvePixel(x);
        EXPECT_NE(surfPixel(p + QPoint(0, 8)), Green) << x;
        EXPECT_NE(surfPixel(p - QPoint(0, 8)), Green) << x;
    }
    // The old curve is gone.
    for (double x : {6.0, 16.0}) {
        const Expect old = greenNear(m.curvePixel(x), QStringLiteral("0.02 x^2"));
        EXPECT_TRUE(old.holds(lessonPicture)) << x;
        EXPECT_FALSE(old.holds(shot)) << x;
    }
    EXPECT_EQ(title(), QStringLiteral("Talwedler"));
}
