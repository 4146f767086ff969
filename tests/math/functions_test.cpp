// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/functions.h"
#include "scene/functionlabel.h"

#include "draw/surface.h"
#include "math/ownfunction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the built-in functions 1 to 5, the common SlopeFunction view of built-in and typed
// functions, and the label that writes a formula onto a surface. Zuweisung and SlopeFunction::of
// take the chosen function from a ProgramState, while Funktionsbeschriftung is given its number
// directly. The tests walk tables or short lists of numbers, and many checks add the row to the
// failure text so that it can be found.
struct ZuweisungCase {
    int funktion;
    int kurve;
    long double x;
    long double expected;
};

// kurve 1 asks for the function itself and 2 for its derivative: function 4 at 0.5 gives 0.125 and
// 0.75. The state is new in each call, so no result depends on an earlier one.
long double at(int funktion, int kurve, long double x)
{
    ProgramState s;
    s.FunktionsNummer = funktion;
    return Zuweisung(s, kurve, x);
}

TEST(Zuweisung, Catalogue)
{
    // The expected values are left as sums of the formula's terms, so that each can be followed.
    // Function 5 has the slope 2x - 4.3 plus 0.1 left of 2 and minus 0.1 from there on: at 1.5
    // that is 3 - 4.3 + 0.1 = -1.2, at 3 it is 6 - 4.3 - 0.1 = 1.6.
    const ZuweisungCase cases[] = {
        {1, 1, 10, 2},
        {1, 2, 10, 0.4L},
        {1, 1, -5, 0.5L},
        {1, 2, -5, -0.2L},
        {2, 1, 0, 0.5L},
        {2, 2, 0, 0},
        {2, 1, 1, -0.2L + 0.585L + 0.5L},
        {2, 2, 1, -0.6L + 1.17L},
        {2, 1, -0.6L, 0.0432L + 0.2106L + 0.5L},
        {2, 2, -0.6L, -0.216L - 0.702L},
        {3, 1, 1, -0.4L},
        {3, 2, 1, 0},
        {3, 1, -0.7L, 0.6L * -0.16807L + 0.343L},
        {3, 2, 2, 48 - 12},
        {4, 1, 0.5L, 0.125L},
        {4, 2, 0.5L, 0.75L},
        {4, 1, -2, -8},
        {5, 1, 2, -3},
        {5, 2, 2, -0.4L},
        {5, 2, 1.5L, -1.2L},
        {5, 2, 3, 1.6L},
        {5, 1, 0, 1.6L - 0.2L},
        {5, 1, 3, 9 - 12.9L - 0.1L + 1.6L},
        {5, 1, 1.2L, 1.44L - 5.16L - 0.08L + 1.6L},
    };
    for (const ZuweisungCase& c : cases) {
        // EXPECT_NEAR compares doubles, hence the casts. The limit is absolute: next to 36 the
        // neighbouring doubles are about 7e-15 away, so that row has to hit the same double.
        EXPECT_NEAR(static_cast<double>(at(c.funktion, c.kurve, c.x)),
                    static_cast<double>(c.expected), 1e-15)
            << "function " << c.funktion << ", curve " << c.kurve << ", x = "
            << static_cast<double>(c.x);
    }
}

TEST(Zuweisung, ExactValuesWhereTheyAreExact)
{
    EXPECT_EQ(at(1, 1, 10), 2);
    // 0.4 has no exact binary form, and its long double and double values differ; only after
    // rounding to double can it equal the literal.
    EXPECT_EQ(static_cast<double>(at(1, 2, 10)), 0.4);
    EXPECT_EQ(at(4, 1, 3), 27);
    EXPECT_EQ(at(4, 2, 3), 27);
    EXPECT_EQ(at(3, 2, 2), 36);
}

TEST(Zuweisung, FunctionFiveKinkTakesTheRightHandSlope)
{
    // The largest long double below 2, so no value lies between it and the kink. The slope there
    // is 4 - 4.3 + 0.1 = -0.2, and at 2 itself 4 - 4.3 - 0.1 = -0.4.
    const long double justLeft = std::nextafter(2.0L, 0.0L);
    EXPECT_NEAR(static_cast<double>(at(5, 2, justLeft)), -0.2, 1e-15);
    EXPECT_NEAR(static_cast<double>(at(5, 2, 2)), -0.4, 1e-15);
    // f is continuous at the kink.
    EXPECT_NEAR(static_cast<double>(at(5, 1, justLeft)), -3, 1e-15);
}

TEST(Zuweisung, EvaluatesInExtendedPrecision)
{
    // 1 + 2^-60 is not a double; its square over 50 shows the extra bits.
    const long double x = 1 + 0x1p-60L;
    // In double x would round to 1 and both comparisons would be between equal numbers. The test
    // therefore needs a long double with more than 60 fraction bits, and an evaluation that never
    // passes through double.
    EXPECT_GT(at(1, 1, x), 1.0L / 50);
    EXPECT_GT(at(4, 1, x), 1.0L);
}

TEST(Zuweisung, DerivativeMatchesTheSlope)
{
    // The central difference of f approaches f' away from the kink.
    for (int f = 1; f <= 5; ++f) {
        // No point is within h of 2, so the two samples never lie on different sides of the kink
        // of function 5.
        for (long double x : {-1.3L, -0.4L, 0.7L, 1.1L, 2.6L}) {
            // The error of a central difference shrinks with h squared, here about 1e-12, far
            // below the limit of 1e-6.
            const long double h = 1e-6L;
            const long double diff = (at(f, 1, x + h) - at(f, 1, x - h)) / (2 * h);
            EXPECT_NEAR(static_cast<double>(diff), static_cast<double>(at(f, 2, x)), 1e-6)
                << "function " << f << " at " << static_cast<double>(x);
        }
    }
}

TEST(Zuweisung, OutOfRangeIdsGiveZero)
{
    // 0 and 6 are the numbers next to the valid 1..5, and 0 and 3 those next to the curves 1 and
    // 2. The answer is a plain 0, not NaN.
    EXPECT_EQ(at(0, 1, 3), 0);
    EXPECT_EQ(at(6, 2, 3), 0);
    EXPECT_EQ(at(1, 0, 3), 0);
    EXPECT_EQ(at(1, 3, 3), 0);
    EXPECT_EQ(at(-1, -1, 3), 0);
}

// The exponents are a line of their own above the formula, and the spaces in both strings place
// each digit over its x. They are compared exactly, so a single space more or less fails.
struct LabelCase {
    int nummer;
    const char* exponents;
    const char* formula;
};

// Every function answers the same questions; a typed one with its formula,
// a numeric f' and places without a value.
TEST(SlopeFunction, BuiltInAndTypedAnswerAlike)
{
    // The range reaches left of 0, where sqrt has no value, and must still be accepted: values in
    // a part of it are enough.
    const auto sqrtX = parseOwnFunction(QStringLiteral("sqrt(x)"), QStringLiteral("-4"), QStringLiteral("9")).function;
    ASSERT_TRUE(sqrtX);
    struct Case {
        const char* name;
        int number;
        // Kept apart from the number, so that a row can have the own function's number while
        // Eigene is still null; this must answer like no choice at all.
        bool withFormula;
        bool exists, scaledPerAxis;
        int builtIn;
        long double x, f, slope;  // f and f' at x
        long double noValueAt;    // NaN: f has a value everywhere
    } cases[] = {
        {"function 1", 1, false, true, false, 1, 10, 2, 0.4L, NAN},
        {"function 4", 4, false, true, false, 4, -2, -8, 12, NAN},
        {"function 5 at its kink", 5, false, true, false, 5, 2, 4 - 8.6L + 1.6L, -0.4L, NAN},
        {"sqrt typed", OwnFunctionNumber, true, true, true, 0, 4, 2, 0.25L, -1},
        {"own radio without formula", OwnFunctionNumber, false, false, false, 0, 1, 0, 0, NAN},
        {"none chosen", 0, false, false, false, 0, 1, 0, 0, NAN},
    };
    for (const Case& c : cases) {
        ProgramState s;
        s.FunktionsNummer = c.number;
        if (c.withFormula)
            s.Eigene = sqrtX;
        const SlopeFunction fn = SlopeFunction::of(s);
        EXPECT_EQ(fn.exists(), c.exists) << c.name;
        EXPECT_EQ(fn.scaledPerAxis(), c.scaledPerAxis) << c.name;
        EXPECT_EQ(fn.builtInNumber(), c.builtIn) << c.name;
        EXPECT_EQ(fn.typed() != nullptr, c.withFormula) << c.name;
        EXPECT_EQ(fn.formulaText(), c.withFormula ? QStringLiteral("sqrt(x)") : QString()) << c.name;
        EXPECT_NEAR(static_cast<double>(fn.value(1, c.x)), static_cast<double>(c.f), 1e-12) << c.name;
        // Looser than the line above, because the slope of a typed formula is found numerically.
        EXPECT_NEAR(static_cast<double>(fn.value(2, c.x)), static_cast<double>(c.slope), 1e-9) << c.name;
        EXPECT_TRUE(fn.hasValueAt(c.x) && fn.usableAt(c.x)) << c.name;
        // NaN is not equal even to itself, so the marker has to be tested with isnan.
        if (!std::isnan(c.noValueAt)) {
            EXPECT_FALSE(fn.hasValueAt(c.noValueAt)) << c.name;
            EXPECT_FALSE(fn.usableAt(c.noValueAt)) << c.name;
            EXPECT_FALSE(fn.definedBetween(c.noValueAt, c.x, 10)) << c.name;
            EXPECT_TRUE(std::isnan(fn.value(1, c.noValueAt))) << c.name;
        } else {
            // The rows without a function come here too: they give 0 everywhere and count as
            // defined, so exists() is what tells them apart.
            EXPECT_TRUE(fn.definedBetween(-1e6L, 1e6L, 10)) << c.name;
        }
    }
}

// The tolerance of a typed answer is the function's: 1E-4, strictly, for
// the built-in ones; 4 significant digits or 1E-4 for a typed one.
TEST(SlopeFunction, AcceptsAnAnswerByItsOwnTolerance)
{
    ProgramState builtIn;
    builtIn.FunktionsNummer = 2;
    ProgramState typed;
    typed.FunktionsNummer = OwnFunctionNumber;
    typed.Eigene = parseOwnFunction(QStringLiteral("tan(x)"), QString(), QString()).function;
    ASSERT_TRUE(typed.Eigene);
    struct Case {
        // For a slope of -1234.9 half a unit of the fourth digit is 0.5: the answer -1234.5 is 0.4
        // away and passes, -1235.5 is 0.6 away and does not.
        long double answer, slope;
        bool builtInAccepts, typedAccepts;
    } cases[] = {
        {0.6L, 0.6L, true, true},
        {0.60009L, 0.6L, true, true},
        {0.6001L, 0.6L, false, true},     // exactly 1E-4 off: the typed one's edge counts
        {0.6002L, 0.6L, false, false},
        {300.04L, 300, false, true},      // the fourth digit's half unit
        {300.06L, 300, false, false},
        {-1234.5L, -1234.9L, false, true},
        {-1235.5L, -1234.9L, false, false},
    };
    for (const Case& c : cases) {
        const double answer = static_cast<double>(c.answer), slope = static_cast<double>(c.slope);
        EXPECT_EQ(SlopeFunction::of(builtIn).accepts(answer, slope), c.builtInAccepts) << static_cast<double>(c.answer);
        EXPECT_EQ(SlopeFunction::of(typed).accepts(answer, slope), c.typedAccepts) << static_cast<double>(c.answer);
    }
}

TEST(Funktionsbeschriftung, ThreeLinesPerFunction)
{
    const LabelCase cases[] = {
        {1, "                   2        ", "f(x) = 0,02 x          "},
        {2, "                    3             2         ", "f(x) = - 0,2 x  + 0,585 x  + 0,5"},
        {3, "                 5    3", "f(x) = 0,6 x  - x  "},
        {4, "            3", "f(x) = x   "},
        {5, "            2                                      ",
         "f(x) = x  - 4,3 x - 0,1 * |x - 2| + 1.6"},
    };
    for (const LabelCase& c : cases) {
        Surface z;
        z.setRecording(true);
        Funktionsbeschriftung(z, c.nummer, 300, 120, 1);
        const std::vector<TextRecord>& texts = z.recordedTexts();
        ASSERT_EQ(texts.size(), 3u) << "function " << c.nummer;
        // The y passed in is the row of the formula; the exponents stand 18 above it and the
        // heading 35, so 120 gives 102 and 85.
        const int rows[] = {85, 102, 120};
        const QString lines[] = {"Verlauf der Skipiste :", QString::fromLatin1(c.exponents),
                                 QString::fromLatin1(c.formula)};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(texts[i].text, lines[i]) << "function " << c.nummer << ", line " << i;
            EXPECT_EQ(texts[i].x, 300);
            EXPECT_EQ(texts[i].y, rows[i]);
            EXPECT_EQ(texts[i].mode, 1);
        }
    }
}

TEST(Funktionsbeschriftung, UsesTheGivenPlaceModeAndFont)
{
    Surface z;
    // Set before the call and expected in each record below, so the label has to write with the
    // surface's current font and not choose its own.
    z.dsettextstyle(15, 0, 0xFFFFFF00);
    z.setRecording(true);
    Funktionsbeschriftung(z, 4, 17, 60, 7);
    const std::vector<TextRecord>& texts = z.recordedTexts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].y, 25);
    EXPECT_EQ(texts[1].y, 42);
    EXPECT_EQ(texts[2].y, 60);
    for (const TextRecord& t : texts) {
        EXPECT_EQ(t.x, 17);
        EXPECT_EQ(t.mode, 7);
        EXPECT_EQ(t.fontHeight, 15);
        EXPECT_EQ(t.fontColor, 0xFFFFFF00u);
    }
}

TEST(Funktionsbeschriftung, OtherNumbersWriteNothing)
{
    for (int nummer : {0, 6, -1, 1000}) {
        Surface z;
        z.setRecording(true);
        // Taken before the call, so that the comparison also notices pixels drawn without a
        // recorded text.
        const QImage before = z.image();
        Funktionsbeschriftung(z, nummer, 300, 120, 1);
        EXPECT_TRUE(z.recordedTexts().empty()) << nummer;
        EXPECT_EQ(z.image(), before) << nummer;
    }
}

}  // namespace
