// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/trace.h"

#include "math/functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Checks how AbleitungsFeldSetzen fills the table of places and derivatives, and how markTrace
// flags entries in it. Both work on a ProgramState that window() builds from a function number, an
// x range and a step. Places lie on the grid of whole multiples of the step, starting at
// Round(XMin / Schrittweite). AbleitungsAnzahl is the index of the last entry, not the number of
// entries, so 0 means one entry and -1 means none.
ProgramState window(int funktion, double xmin, double xmax, double step)
{
    ProgramState s;
    s.FunktionsNummer = funktion;
    s.XMin = xmin;
    s.XMax = xmax;
    s.Schrittweite = step;
    return s;
}

// Walks the whole array instead of stopping at AbleitungsAnzahl, so a mark left behind the end of
// the current window is counted too.
int markCount(const ProgramState& s)
{
    int n = 0;
    for (const AbleitungsPunkt& p : s.AbleitungsFeld)
        n += p.Markiert ? 1 : 0;
    return n;
}

TEST(AbleitungsFeldSetzen, FunctionTwoInitialWindow)
{
    // The grid indices run from -1.5 / 0.05 = -30 to 3 / 0.05 = 60, which gives a last index of 60
    // + 30 = 90.
    ProgramState s = window(2, -1.5, 3, 0.05);
    AbleitungsFeldSetzen(s);
    ASSERT_EQ(s.AbleitungsAnzahl, 90);
    // i * Schrittweite in extended precision, then stored as a double.
    const long double step = 0.05;
    for (int k = 0; k <= 90; ++k) {
        const AbleitungsPunkt& p = s.AbleitungsFeld[k];
        // Exact equality holds only if the code multiplies the index by the step in the same
        // precision and rounds once; adding up the step entry by entry would drift away from it.
        EXPECT_EQ(p.Stelle, static_cast<double>((-30 + k) * step)) << k;
        EXPECT_NEAR(p.Stelle, -1.5 + 0.05 * k, 1e-12) << k;
        // The argument is the unrounded long double product, not the Stelle already stored as a
        // double.
        EXPECT_EQ(p.Ableitung, static_cast<double>(Zuweisung(s, 2, (-30 + k) * step))) << k;
        EXPECT_FALSE(p.Markiert) << k;
    }
    // A value worked by hand, -1.35 - 1.755 = -3.105, which does not go through Zuweisung and so
    // also catches an error that both sides of the loop's comparison would share.
    EXPECT_NEAR(s.AbleitungsFeld[0].Ableitung, -0.6 * 2.25 - 1.17 * 1.5, 1e-12);
    EXPECT_NEAR(s.AbleitungsFeld[90].Stelle, 3, 1e-12);
}

TEST(AbleitungsFeldSetzen, AfterAZoomStep)
{
    // Here the indices run from -1.5 / 0.02 = -75 to 0.3 / 0.02 = 15, again 90 steps.
    ProgramState s = window(2, -1.5, 0.3, 0.02);
    AbleitungsFeldSetzen(s);
    ASSERT_EQ(s.AbleitungsAnzahl, 90);
    EXPECT_NEAR(s.AbleitungsFeld[0].Stelle, -75 * 0.02, 1e-12);
    EXPECT_NEAR(s.AbleitungsFeld[90].Stelle, 15 * 0.02, 1e-12);
    EXPECT_EQ(markCount(s), 0);
}

TEST(AbleitungsFeldSetzen, CountsOfTheInitialWindows)
{
    struct Case {
        int funktion;
        double xmin, xmax, step;
        int anzahl;
    };
    const Case cases[] = {
        {1, -3, 24, 0.5, 54},
        {2, -1.5, 3, 0.05, 90},
        {3, -1.5, 1.5, 0.02, 150},
        {4, -1.2, 1.2, 0.05, 48},
        {5, 0, 3.5, 0.05, 70},
    };
    for (const Case& c : cases) {
        ProgramState s = window(c.funktion, c.xmin, c.xmax, c.step);
        AbleitungsFeldSetzen(s);
        EXPECT_EQ(s.AbleitungsAnzahl, c.anzahl) << "function " << c.funktion;
        // The last place meets XMax because the window edges lie on the step grid; for function 1
        // the indices are -6 and 48, so entry 54 is at 48 * 0.5 = 24.
        EXPECT_NEAR(s.AbleitungsFeld[c.anzahl].Stelle, c.xmax, 1e-12) << "function " << c.funktion;
    }
}

TEST(AbleitungsFeldSetzen, RoundsHalvesToEven)
{
    // 0.25 / 0.5 = 0.5 -> 0 and 0.75 / 0.5 = 1.5 -> 2; both quotients are exact.
    ProgramState s = window(1, 0.25, 2.25, 0.5);
    AbleitungsFeldSetzen(s);
    EXPECT_EQ(s.AbleitungsFeld[0].Stelle, 0);
    EXPECT_EQ(s.AbleitungsAnzahl, 4);  // 0 .. Round(4.5) = 4
    s = window(1, 0.75, 2.75, 0.5);
    AbleitungsFeldSetzen(s);
    EXPECT_EQ(s.AbleitungsFeld[0].Stelle, 1);
    EXPECT_EQ(s.AbleitungsAnzahl, 4);  // Round(1.5) = 2 .. Round(5.5) = 6
    // Both quotients, -0.5 and 0.5, round to the even 0, so the table has the single entry at
    // place 0 and its last index is 0.
    s = window(1, -0.25, 0.25, 0.5);
    AbleitungsFeldSetzen(s);
    EXPECT_EQ(s.AbleitungsAnzahl, 0);
    EXPECT_EQ(s.AbleitungsFeld[0].Stelle, 0);
}

TEST(AbleitungsFeldSetzen, EveryFillClearsAllMarks)
{
    ProgramState s = window(2, -1.5, 3, 0.05);
    AbleitungsFeldSetzen(s);
    s.AbleitungsFeld[10].Markiert = true;
    s.AbleitungsFeld[90].Markiert = true;
    // Entry 200 lies behind the window's last index 90, so a fill that cleared only the entries in
    // use would leave this mark standing.
    s.AbleitungsFeld[200].Markiert = true;
    s.XMax = 0;  // a narrower window must not leave marks behind its end
    AbleitungsFeldSetzen(s);
    EXPECT_EQ(s.AbleitungsAnzahl, 30);
    EXPECT_EQ(markCount(s), 0);
}

TEST(AbleitungsFeldSetzen, TooWideWindowStopsAtTheLastEntry)
{
    ProgramState s = window(4, -100, 100, 0.5);  // would need 401 entries
    AbleitungsFeldSetzen(s);
    // The indices would run from -200 to 200; the table keeps its start at XMin and is cut at the
    // right end.
    EXPECT_EQ(s.AbleitungsAnzahl, MaxAbleitungsIndex);
    EXPECT_EQ(s.AbleitungsFeld[0].Stelle, -100);
    EXPECT_EQ(s.AbleitungsFeld[200].Stelle, 0);
    // Entry 199 has the grid index -200 + 199 = -1, the place -0.5, and there the derivative 3 *
    // x^2 is 0.75.
    EXPECT_EQ(s.AbleitungsFeld[199].Ableitung, 3 * 0.25);
    ProgramState exact = window(4, 0, 100, 0.5);  // exactly 201 entries
    AbleitungsFeldSetzen(exact);
    EXPECT_EQ(exact.AbleitungsAnzahl, 200);
    EXPECT_EQ(exact.AbleitungsFeld[200].Stelle, 100);
}

TEST(AbleitungsFeldSetzen, UnusableWindowsGiveNoEntries)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double xmin, xmax, step;
    };
    // The last row has finite inputs, but its quotients of about 1e306 fit no integer index.
    const Case cases[] = {
        {3, -1, 0.05},   // inverted
        {0, 1, 0},       // no step
        {0, 1, -0.5},    // negative step
        {nan, 1, 0.05},
        {0, inf, 0.05},
        {0, 1, nan},
        {-1e300, 1e300, 1e-6},
    };
    for (const Case& c : cases) {
        ProgramState s = window(2, c.xmin, c.xmax, c.step);
        // Values left over from an earlier fill, so that the -1 and the cleared marks must come
        // from the call itself.
        s.AbleitungsAnzahl = 17;
        s.AbleitungsFeld[3].Markiert = true;
        AbleitungsFeldSetzen(s);
        EXPECT_EQ(s.AbleitungsAnzahl, -1) << c.xmin << " " << c.xmax << " " << c.step;
        EXPECT_EQ(markCount(s), 0);
    }
}

TEST(MarkTrace, MarksTheEntryOfThePlace)
{
    ProgramState s = window(2, -1.5, 3, 0.05);
    AbleitungsFeldSetzen(s);
    markTrace(s, 0.4);
    // 0.4 / 0.05 = 8, and the table starts at grid index -30, so the entry is 8 + 30 = 38.
    EXPECT_TRUE(s.AbleitungsFeld[38].Markiert);
    EXPECT_NEAR(s.AbleitungsFeld[38].Stelle, 0.4, 1e-12);
    EXPECT_EQ(markCount(s), 1);
    markTrace(s, 0.4);
    EXPECT_EQ(markCount(s), 1);
    markTrace(s, -1.5);
    markTrace(s, 3);
    EXPECT_TRUE(s.AbleitungsFeld[0].Markiert);
    EXPECT_TRUE(s.AbleitungsFeld[90].Markiert);
    EXPECT_EQ(markCount(s), 3);
}

TEST(MarkTrace, RoundsHalvesToEven)
{
    // The table is not filled first: markTrace finds the entry from XMin and Schrittweite alone.
    ProgramState s = window(1, 0, 10, 0.5);
    markTrace(s, 0.25);  // 0.5 -> 0
    markTrace(s, 0.75);  // 1.5 -> 2
    EXPECT_TRUE(s.AbleitungsFeld[0].Markiert);
    EXPECT_FALSE(s.AbleitungsFeld[1].Markiert);
    EXPECT_TRUE(s.AbleitungsFeld[2].Markiert);
}

TEST(MarkTrace, OutsideTheIndexRangeMarksNothing)
{
    ProgramState s = window(1, 0, 10, 0.5);
    // -0.26 / 0.5 = -0.52 rounds to -1, just before the first entry, and 100.5 gives 201, just
    // behind the last one.
    const double places[] = {-0.5, -0.26, 100.5, 1e300, -1e300,
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()};
    for (double x : places)
        markTrace(s, x);
    EXPECT_EQ(markCount(s), 0);
    // This place is far beyond XMax = 10 and is still marked: the limit is the end of the array,
    // not the edge of the window.
    markTrace(s, 100);  // k = 200, the last entry
    EXPECT_TRUE(s.AbleitungsFeld[200].Markiert);
    ProgramState noStep = window(1, 0, 10, 0);
    markTrace(noStep, 0);
    EXPECT_EQ(markCount(noStep), 0);
}

}  // namespace
