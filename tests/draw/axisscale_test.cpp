// SPDX-License-Identifier: GPL-3.0-or-later
// Tick spacing tables and AutoSkal on the lesson's plot window.
#include "draw/axisscale.h"
#include "draw/mapping.h"
#include "lessonplot.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace {

// Nearest double of m * 10^e, read from its decimal text.
double decimal(int m, int e)
{
    const std::string text = std::to_string(m) + "e" + std::to_string(e);
    return std::strtod(text.c_str(), nullptr);
}

ProgramState view(double xmin, double xmax, double ymin)
{
    ProgramState s;
    placeLessonPlot(s);
    s.XMin = xmin;
    s.XMax = xmax;
    s.YMin = ymin;
    s.YMax = ymin + sameScaleHeight(s, xmax - xmin);
    return s;
}

struct Expected {
    double step;
    int stellenX, stellenY;
};

void expectScale(const ProgramState& s, const Expected& e)
{
    EXPECT_EQ(s.SkalenschrittX, e.step);
    EXPECT_EQ(s.SkalenschrittY, e.step);
    EXPECT_EQ(s.FeinschrittX, e.step / 5);
    EXPECT_EQ(s.FeinschrittY, e.step / 5);
    EXPECT_EQ(s.StellenX, e.stellenX);
    EXPECT_EQ(s.StellenY, e.stellenY);
}

} // namespace

TEST(AxisScale, TablesHoldTheOneTwoFiveSequence)
{
    const int mantissa[3] = {1, 2, 5};
    for (int k = 1; k <= 37; ++k) {
        const int m = mantissa[(k - 1) % 3], e = (k - 1) / 3 - 8;
        EXPECT_EQ(Skalenschritte[k], decimal(m, e)) << k;
        EXPECT_EQ(Bereichsgrenzen[k], decimal(m, e + 1)) << k;
    }
    EXPECT_EQ(Skalenschritte[22], 0.1);
    EXPECT_EQ(Skalenschritte[25], 1.0);
    EXPECT_EQ(Skalenschritte[37], 10000.0);
    EXPECT_EQ(Bereichsgrenzen[22], 1.0);
    EXPECT_EQ(Bereichsgrenzen[37], 100000.0);
}

TEST(AxisScale, InitialViewsOfTheFunctions)
{
    const struct {
        double xmin, xmax, ymin;
        Expected e;
    } cases[] = {
        {-3, 24, -4, {2, 0, 0}},          // function 1: x ends at 2, y at 1, both 2
        {-1.5, 3, -1, {0.5, 1, 1}},       // function 2: x 0.5, y would be 0.1
        {0, 0.001, 0, {2e-4, 4, 4}},      // labels 0 and 0.001 need the spacing 0.0002
    };
    for (const auto& c : cases) {
        ProgramState s = view(c.xmin, c.xmax, c.ymin);
        AutoSkal(s);
        SCOPED_TRACE(testing::Message() << c.xmin << " .. " << c.xmax);
        expectScale(s, c.e);
    }
}

// Ticks exactly 15 pixels apart are accepted; the x labels keep the decimals
// of their own, finer spacing when the common spacing comes from y.
TEST(AxisScale, YSpacingAcceptsExactlyFifteenPixels)
{
    ProgramState s;
    s.FensterOben = 0;
    s.FensterUnten = 300;
    s.XMin = 0;
    s.XMax = 0.5;  // x alone would end at 0.05 with 2 decimals
    s.YMin = 0;
    s.YMax = 20;  // 20 / 1 * 15 = 300
    AutoSkal(s);
    expectScale(s, {1, 2, 0});

    s.YMax = 20.01;
    AutoSkal(s);
    expectScale(s, {2, 2, 0});
}

TEST(AxisScale, EmptyWindowGivesTheFinestSpacing)
{
    ProgramState s = view(1, 1, 2);
    AutoSkal(s);
    expectScale(s, {1e-8, 8, 8});
}

TEST(AxisScale, HugeWindowStopsAtTheLastButOneEntry)
{
    ProgramState s = view(-1e9, 1e9, 0);
    AutoSkal(s);
    expectScale(s, {5000, 0, 0});
}
