// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's own function as a teacher enters it: a formula with a comma
// decimal typed into the real panel, OK clicked, the curve on the screen.
#include "model.h"
#include "session.h"

#include "core/layout.h"
#include "lesson/choice.h"
#include "math/ownfunction.h"

#include <QLocale>

namespace {

class OwnFunctionWindow : public RealWindow {};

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
