// SPDX-License-Identifier: GPL-3.0-or-later
// The slope check of an own function: right to 4 significant digits or
// within 0.0001, whichever is looser; the built-in functions keep 0.0001.
#include "lesson_fixture.h"

#include "lesson/choice.h"
#include "session/session.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QLocale German(QLocale::German, QLocale::Germany);

// Lesson 2 on the own function, the skier at xo.
void placeOn(LessonCore& l, const char* formula, double xo)
{
    ButFunktionAuswaehlenClick(l.c);
    l.ui.setCaption(Control::EditFormel, QString::fromUtf8(formula));
    EditFormelChanged(l.c);
    ButFuClick(l.c);
    ASSERT_EQ(l.s().FunktionsNummer, OwnFunctionNumber) << formula;
    l.s().Xo = xo;
    l.s().X = xo;
    redraw(l.c);
}

TEST(OwnTolerance, FourSignificantDigitsOrTheFixedTolerance)
{
    LocaleGuard locale(German);
    struct Case {
        const char* formula;
        double xo;
        double slope;  // f'(xo), for the fixture's sake
        const char* answer;
        bool right;
    };
    const Case cases[] = {
        // tan'(1.6) = 1172.8663...: half a unit of the fourth digit is 0.5.
        {"tan(x)", 1.6, 1172.8663, "1173", true},
        {"tan(x)", 1.6, 1172.8663, "1172,87", true},
        {"tan(x)", 1.6, 1172.8663, "1172,4", true},
        {"tan(x)", 1.6, 1172.8663, "1172,3", false},
        {"tan(x)", 1.6, 1172.8663, "1173,4", false},
        {"tan(x)", 1.6, 1172.8663, "1172", false},
        // 10 * 2^9 = 5120.
        {"x^10", 2, 5120, "5120", true},
        {"x^10", 2, 5120, "5120,4", true},
        {"x^10", 2, 5120, "5119,6", true},
        {"x^10", 2, 5120, "5120,6", false},
        {"x^10", 2, 5120, "5119", false},
        // e^5 = 148.41316: 0.05.
        {"e^x", 5, 148.41316, "148,4", true},
        {"e^x", 5, 148.41316, "148,46", true},
        {"e^x", 5, 148.41316, "148,47", false},
        {"e^x", 5, 148.41316, "148,36", false},
        // Small slopes: 0.0001 is the looser one.
        {"x^2", 0.001, 0.002, "0,0021", true},
        {"x^2", 0.001, 0.002, "0,00211", false},
    };
    for (const Case& c : cases) {
        LessonCore l(2);
        placeOn(l, c.formula, c.xo);
        ASSERT_NEAR(slopeShown(l.s()), c.slope, std::fabs(c.slope) * 1e-6) << c.formula;
        l.check(QString::fromUtf8(c.answer));
        EXPECT_EQ(l.verdict(), c.right ? QStringLiteral("Richtig !") : QStringLiteral("Stimmt nicht!"))
            << c.formula << " at " << c.xo << ": " << c.answer;
    }
}

TEST(OwnTolerance, BuiltInFunctionsKeepTheFixedTolerance)
{
    LocaleGuard locale(German);
    // Function 4 is x^3: at Xo = 10 the slope is 300, where 4 digits would
    // allow 0.5.
    LessonCore l(2);
    ButFunktionAuswaehlenClick(l.c);
    FuClick(l.c, 4);
    ButFuClick(l.c);
    l.s().Xo = l.s().X = 10;
    redraw(l.c);
    ASSERT_NEAR(slopeShown(l.s()), 300, 1e-6);
    l.check(slopeShown(l.s()) + 0.01);
    EXPECT_EQ(l.verdict(), QStringLiteral("Stimmt nicht!"));
    l.check(slopeShown(l.s()) + 0.00005);
    EXPECT_EQ(l.verdict(), QStringLiteral("Richtig !"));
}

}  // namespace
