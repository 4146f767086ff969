// SPDX-License-Identifier: GPL-3.0-or-later
// The slope of the present triangle from the state alone: no picture drawn.
#include "math/slope.h"

#include "math/ownfunction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SlopeShown, SecantOrTangentFromTheStateAlone)
{
    struct Case {
        const char* name;
        int funktion;
        double xo, x;
        bool coincide;
        long double slope;
    } cases[] = {
        // f(x) = x^2 / 50: the secant's slope is (xo + x) / 50.
        {"secant", 1, 10, 20, false, 0.6L},
        {"secant to the left", 1, 10, 6, false, 0.32L},
        {"points closer than 1E-7", 1, 10, 10 + 5e-8, true, 0.4L},
        {"exactly 1E-7 apart", 1, 0, 1e-7, false, 1e-7L / 50},
        // f(x) = x^3: f'(-2) = 12; secant from -2 to 1: (1 + 8) / 3 = 3.
        {"tangent of x^3", 4, -2, -2, true, 12},
        {"secant of x^3", 4, -2, 1, false, 3},
    };
    for (const Case& c : cases) {
        ProgramState s;
        s.FunktionsNummer = c.funktion;
        s.Xo = c.xo;
        s.X = c.x;
        EXPECT_EQ(punkteGleich(s), c.coincide) << c.name;
        EXPECT_NEAR(slopeShown(s), static_cast<double>(c.slope), 1e-12) << c.name;
    }
}

TEST(SlopeShown, TypedFunctionTangentIsItsNumericDerivative)
{
    ProgramState s;
    s.FunktionsNummer = OwnFunctionNumber;
    s.Eigene = parseOwnFunction(QStringLiteral("sin(x)"), QString(), QString()).function;
    ASSERT_TRUE(s.Eigene);
    s.Xo = s.X = 0.7;
    EXPECT_NEAR(slopeShown(s), std::cos(0.7), 1e-12);
    s.X = 1.2;
    EXPECT_NEAR(slopeShown(s), (std::sin(1.2) - std::sin(0.7)) / 0.5, 1e-12);
}

}  // namespace
