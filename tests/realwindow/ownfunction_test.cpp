// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's own function as a teacher enters it: a formula with a comma
// decimal typed into the real panel, OK clicked, the curve on the screen.
#include "model.h"
#include "session.h"

#include "app/window/layout.h"
#include "base/keystate.h"
#include "lesson/choice.h"
#include "lesson/commands.h"
#include "math/ownfunction.h"
#include "navigation/moves.h"

#include <QLocale>

namespace {

class OwnFunctionWindow : public RealWindow {
protected:
    // The model of the same lesson with the formula taken by the panel.
    static void choose(Model& m, const QString& formula)
    {
        ButFunktionAuswaehlenClick(m.core);
        FuClick(m.core, OwnFunctionNumber);
        m.ui.setCaption(Control::EditFormel, formula);
        ButFuClick(m.core);
    }

    // The same in the window: the button, the radio, the typed formula, OK.
    void chooseInWindow(const QString& formula)
    {
        click(Control::ButFunktionWaehlen);
        const QPoint fu6 = centreOf(Control::Fu6);
        clickAt({fu6.x() - layoutOf(Control::Fu6).width / 2 + 7, fu6.y()});
        click(Control::EditFormel);
        type(formula);
        click(Control::ButOK);
    }

    bool skierAt(const QImage& s, const Model& m) const
    {
        return bluePatch(s, m.skierPixel(SkierHead.x(), SkierHead.y()))
            && bluePatch(s, m.skierPixel(SkierTorso.x(), SkierTorso.y()));
    }
};

}  // namespace

TEST_F(OwnFunctionWindow, TypedFormulaWithACommaDecimalShowsItsCurve)
{
    const QString formula = QStringLiteral("0,5*x^2 - 2");
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Model m(1);
    ButFunktionAuswaehlenClick(m.core);
    FuClick(m.core, OwnFunctionNumber);
    m.ui.setCaption(Control::EditFormel, formula);
    ButFuClick(m.core);
    QLocale::setDefault(QLocale::c());
    ASSERT_EQ(m.s().FunktionsNummer, OwnFunctionNumber);
    ASSERT_TRUE(m.ui.messages.empty());

    // Places across the function's first view where the curve is inside it.
    std::vector<Expect> curve;
    const ProgramState& s = m.s();
    for (double t : {0.1, 0.25, 0.4, 0.6, 0.75, 0.9}) {
        const double x = s.XMin + t * (s.XMax - s.XMin);
        const double y = 0.5 * x * x - 2;
        if (y > s.YMin + 0.05 * (s.YMax - s.YMin) && y < s.YMax - 0.05 * (s.YMax - s.YMin))
            curve.push_back(greenNear(m.curvePixel(x), QStringLiteral("0,5 x^2 - 2 at x=%1").arg(x)));
    }
    ASSERT_GE(curve.size(), 4u);
    // The vertex (0, -2): no curve a few rows below it.
    const QPoint vertex = m.curvePixel(0);

    ASSERT_NO_FATAL_FAILURE(launch(QStringLiteral("de_DE.UTF-8")));
    click(Control::ButStart1);
    ASSERT_TRUE(settle());
    EXPECT_NE(failing(shot, curve), QString()) << "the parabola is there before it was typed";

    click(Control::ButFunktionWaehlen);
    const QPoint fu6 = centreOf(Control::Fu6);
    clickAt({fu6.x() - layoutOf(Control::Fu6).width / 2 + 7, fu6.y()});  // the radio's circle
    click(Control::EditFormel);
    type(formula);
    click(Control::ButOK);
    EXPECT_EQ(waitForAll(curve), QString());
    EXPECT_NE(surfPixel(vertex + QPoint(0, 10)), Green);
    EXPECT_EQ(title(), QStringLiteral("Talwedler"));
}

// A cubic's two humps stand apart in the first view, and the skier walks
// along it with the arrow key as on a built-in slope.
TEST_F(OwnFunctionWindow, CubicShowsBothHumpsAndTheSkierWalksOnIt)
{
    const QString formula = QStringLiteral("x^3-3*x");
    Model m(1);
    choose(m, formula);
    ASSERT_TRUE(m.ui.messages.empty());
    const QPoint top = m.curvePixel(-1), bottom = m.curvePixel(1);  // f = 2 and f = -2
    EXPECT_GE(bottom.y() - top.y(), 706 / 10) << "the humps are not apart";
    const std::vector<Expect> humps{greenNear(top, QStringLiteral("the hump at x = -1")),
                                    greenNear(bottom, QStringLiteral("the dip at x = 1"))};
    Model walked(1);
    choose(walked, formula);
    for (int i = 0; i < 3; ++i)
        runKeyCommand(walked.core, vk::Right);
    ASSERT_NE(walked.s().Xo, m.s().Xo);

    ASSERT_NO_FATAL_FAILURE(launch(QStringLiteral("de_DE.UTF-8")));
    click(Control::ButStart1);
    ASSERT_TRUE(settle());
    chooseInWindow(formula);
    EXPECT_EQ(waitForAll(humps), QString());
    EXPECT_TRUE(waitFor([&](const QImage& s) { return skierAt(s, m); })) << "the skier's first place";
    keys({QStringLiteral("Right"), QStringLiteral("Right"), QStringLiteral("Right")});
    EXPECT_TRUE(waitFor([&](const QImage& s) { return skierAt(s, walked); })) << "the skier three steps right";
}

// 1/x: the skier starts inside the frame on the right branch, and the
// mirrored triangle that would reach across the pole is refused in the
// picture, with no box to close.
TEST_F(OwnFunctionWindow, HyperbolaStartsInsideAndRefusesTheSecantAcrossThePole)
{
    const QString formula = QStringLiteral("1/x");
    Model m(1);
    choose(m, formula);
    ASSERT_TRUE(m.ui.messages.empty());
    ASSERT_GT(m.s().Xo, 0);
    const QPoint head = m.skierPixel(SkierHead.x(), SkierHead.y());
    EXPECT_TRUE(QRect(0, 0, 833, 706).contains(head)) << head.x() << "," << head.y();
    Model mirrored(1);
    choose(mirrored, formula);
    ButSpiegelnClick(mirrored.core);
    ASSERT_EQ(mirrored.s().X, m.s().X) << "the mirror crossed the pole";
    ASSERT_TRUE(mirrored.ui.messages.empty());
    std::vector<Expect> branches;
    for (double x : {-1.0, -0.5, 0.5, 1.0})
        if (m.inView(1 / x))
            branches.push_back(greenNear(m.curvePixel(x), QStringLiteral("1/x at x=%1").arg(x)));
    ASSERT_GE(branches.size(), 2u);

    ASSERT_NO_FATAL_FAILURE(launch(QStringLiteral("de_DE.UTF-8")));
    click(Control::ButStart1);
    ASSERT_TRUE(settle());
    chooseInWindow(formula);
    EXPECT_EQ(waitForAll(branches), QString());
    EXPECT_TRUE(waitFor([&](const QImage& s) { return skierAt(s, m); })) << "the skier's first place";
    const QSet<QString> before = visibleWindows();
    click(Control::ButSpiegeln);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(messageShown(shot)) << "a message box for a refused step";
    EXPECT_EQ(waitForNewWindow(before, 800), QString()) << "a new window opened";
    EXPECT_TRUE(skierAt(shot, m)) << "the skier moved";
}
