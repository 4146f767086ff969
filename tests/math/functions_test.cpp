// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/functions.h"
#include "scene/functionlabel.h"

#include "draw/surface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks the values and slopes of the five built-in functions and the three-line label that names
// them. The value tests go through at(), where curve 1 is the function and curve 2 its derivative.
// The label tests switch on recording before they draw, then compare the recorded texts, places
// and font instead of pixels.
struct ZuweisungCase {
    int funktion;
    int kurve;
    long double x;
    long double expected;
};

// Each call makes its own state and sets nothing but the function number, so no result can depend
// on an earlier call.
long double at(int funktion, int kurve, long double x)
{
    ProgramState s;
    s.FunktionsNummer = funktion;
    return Zuweisung(s, kurve, x);
}

TEST(Zuweisung, Catalogue)
{
    // Many expected values are left as sums of their terms. Function 2 at -0.6 gives -0.2 * -0.216
    // = 0.0432, then 0.585 * 0.36 = 0.2106, then 0.5.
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
        // The bound is absolute. Near 36 neighbouring doubles lie about 7e-15 apart, so there the
        // two values must agree exactly once converted.
        EXPECT_NEAR(static_cast<double>(at(c.funktion, c.kurve, c.x)),
                    static_cast<double>(c.expected), 1e-15)
            << "function " << c.funktion << ", curve " << c.kurve << ", x = "
            << static_cast<double>(c.x);
    }
}

TEST(Zuweisung, ExactValuesWhereTheyAreExact)
{
    EXPECT_EQ(at(1, 1, 10), 2);
    // 0.4 has no exact binary form, so the result is rounded to double before it is compared with
    // the double 0.4.
    EXPECT_EQ(static_cast<double>(at(1, 2, 10)), 0.4);
    EXPECT_EQ(at(4, 1, 3), 27);
    EXPECT_EQ(at(4, 2, 3), 27);
    EXPECT_EQ(at(3, 2, 2), 36);
}

TEST(Zuweisung, FunctionFiveKinkTakesTheRightHandSlope)
{
    // The nearest long double below 2. The slope 2x - 4.3 is -0.3 there; the term with |x - 2|
    // adds 0.1 on the left, giving -0.2, and takes 0.1 away from 2 onwards, giving -0.4.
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
    // If x passed through a double on the way it would become exactly 1, and both strict
    // comparisons would fail. This needs a long double with at least 61 significant bits.
    EXPECT_GT(at(1, 1, x), 1.0L / 50);
    EXPECT_GT(at(4, 1, x), 1.0L);
}

TEST(Zuweisung, DerivativeMatchesTheSlope)
{
    // The central difference of f approaches f' away from the kink.
    for (int f = 1; f <= 5; ++f) {
        // The kink of function 5 is at 2, so each place must stay further than h from it; the
        // nearest, 2.6, is 0.6 away.
        for (long double x : {-1.3L, -0.4L, 0.7L, 1.1L, 2.6L}) {
            const long double h = 1e-6L;
            const long double diff = (at(f, 1, x + h) - at(f, 1, x - h)) / (2 * h);
            EXPECT_NEAR(static_cast<double>(diff), static_cast<double>(at(f, 2, x)), 1e-6)
                << "function " << f << " at " << static_cast<double>(x);
        }
    }
}

// Numbers just outside 1 to 5 and curves just outside 1 and 2. Function 1 is 0.18 at x = 3 with
// slope 0.12, so a zero there cannot come from its formula.
TEST(Zuweisung, OutOfRangeIdsGiveZero)
{
    EXPECT_EQ(at(0, 1, 3), 0);
    EXPECT_EQ(at(6, 2, 3), 0);
    EXPECT_EQ(at(1, 0, 3), 0);
    EXPECT_EQ(at(1, 3, 3), 0);
    EXPECT_EQ(at(-1, -1, 3), 0);
}

struct LabelCase {
    int nummer;
    const char* exponents;
    const char* formula;
};

TEST(Funktionsbeschriftung, ThreeLinesPerFunction)
{
    // The exponents are a line of their own, set over the formula by blanks alone, so every blank
    // counts in the comparison, trailing ones too.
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
        // The loop below reads three entries, so a wrong count must end the test first.
        ASSERT_EQ(texts.size(), 3u) << "function " << c.nummer;
        // The given y belongs to the last line; the others stand 35 and 18 above it: 120 - 35 = 85
        // and 120 - 18 = 102.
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
    // Set before the label is drawn, to show that the label keeps the surface's own font height
    // and colour.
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
        // Taken before the call, because the text records alone would not show other marks left on
        // the picture.
        const QImage before = z.image();
        Funktionsbeschriftung(z, nummer, 300, 120, 1);
        EXPECT_TRUE(z.recordedTexts().empty()) << nummer;
        EXPECT_EQ(z.image(), before) << nummer;
    }
}

}  // namespace
