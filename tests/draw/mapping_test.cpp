// SPDX-License-Identifier: GPL-3.0-or-later
// World-to-pixel mapping: the lesson's plot window, rounding, far-out values.
#include "session/view.h"
#include "scene/plotview.h"
#include "draw/surface.h"
#include "lessonplot.h"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

ProgramState lessonWindow(double xmin, double xmax, double ymin, double ymax)
{
    ProgramState s;
    placeLessonPlot(s);
    s.XMin = xmin;
    s.XMax = xmax;
    s.YMin = ymin;
    s.YMax = ymax;
    return s;
}

} // namespace

TEST(Mapping, PlotWindowOfTheLesson)
{
    const ProgramState s = lessonWindow(-3, 24, -4, 17);
    EXPECT_EQ(s.FensterLinks, 83);
    EXPECT_EQ(s.FensterRechts, 791);
    EXPECT_EQ(s.FensterOben, 56);
    EXPECT_EQ(s.FensterUnten, 607);
    EXPECT_EQ(s.RahmenLinks, 0);
    EXPECT_EQ(plotMapping(s).VerschiebungX, 83);
    EXPECT_EQ(plotMapping(s).VerschiebungY, 706 - 607);
    EXPECT_EQ(plotMapping(s).FaktorX, 708.0 / 27.0);
    EXPECT_EQ(plotMapping(s).FaktorY, 551.0 / 21.0);
    EXPECT_EQ(NormX(s, -3), 83);
    EXPECT_EQ(NormX(s, 24), 791);
}

TEST(Mapping, WindowCornersMapToThePlotWindowEdges)
{
    const double windows[][4] = {{-3, 24, -4, 17.013}, {-1.5, 3, -1, 2.502}, {0.1, 0.1001, 5, 5.00007}, {-1e6, 1e6, -3e5, 1e6}};
    for (const auto& w : windows) {
        const ProgramState s = lessonWindow(w[0], w[1], w[2], w[3]);
        EXPECT_EQ(NormX(s, s.XMin), 83);
        EXPECT_EQ(NormX(s, s.XMax), 791);
        EXPECT_EQ(NormY(s, s.YMin), 607);
        EXPECT_EQ(NormY(s, s.YMax), 56);
    }
}

TEST(Mapping, HalvesRoundToTheEvenPixel)
{
    // One pixel per world unit on both axes.
    const ProgramState s = lessonWindow(0, 708, 0, 551);
    const struct {
        long double world;
        int column, row;
    } cases[] = {{0.5L, 84, 606}, {1.5L, 84, 606}, {2.5L, 86, 604}, {-0.5L, 82, 608}, {0.4L, 83, 607}, {0.6L, 84, 606}};
    for (const auto& c : cases) {
        EXPECT_EQ(NormX(s, c.world), c.column) << double(c.world);
        EXPECT_EQ(NormY(s, c.world), c.row) << double(c.world);
    }
}

// The way back from a pixel is the forward mapping's inverse, unrounded.
TEST(Mapping, PixelsMapBackToTheWorld)
{
    const PlotMapping m = plotMapping(lessonWindow(-3, 24, -4, 17));
    EXPECT_EQ(m.worldX(83), -3);
    EXPECT_NEAR(double(m.worldX(791)), 24, 1e-13);
    EXPECT_EQ(m.worldY(607), -4);
    EXPECT_NEAR(double(m.worldY(56)), 17, 1e-13);
    // Between pixels: a half pixel is half a pixel's width of the world.
    EXPECT_NEAR(double(m.worldX(83.5)), -3 + 13.5 / 708, 1e-15);
    EXPECT_NEAR(double(m.worldY(606.5)), -4 + 10.5 / 551, 1e-15);
    for (double x : {-2.9, 0.0, 7.25, 23.5}) {
        EXPECT_EQ(m.pixelX(m.worldX(m.pixelX(x))), m.pixelX(x)) << x;
        EXPECT_EQ(m.pixelY(m.worldY(m.pixelY(x))), m.pixelY(x)) << x;
        EXPECT_EQ(m.pixelX(x), NormX(lessonWindow(-3, 24, -4, 17), x));
    }
    // A view without width has no place under a pixel.
    const PlotMapping flat = plotMapping(ProgramState{});
    EXPECT_FALSE(std::isfinite(flat.worldX(100)));
}

TEST(Mapping, RoundingMatchesNearbyintAcrossTheRange)
{
    const ProgramState s = lessonWindow(0, 708, 0, 551);
    for (long long k = -4000000; k <= 4000000; k += 997) {
        const long double x = k / 2.0L + (k % 3 == 0 ? 0.0L : k % 3 == 1 ? 1e-12L : -1e-12L);
        ASSERT_EQ(NormX(s, x), int(std::nearbyint(x + 83))) << double(x);
        ASSERT_EQ(NormY(s, x), int(std::nearbyint(607 - x))) << double(x);
    }
    const long double big = 499999999.5L - 83;  // half just inside the limit
    EXPECT_EQ(NormX(s, big), 500000000);
    EXPECT_EQ(NormX(s, big - 1), 499999998);
}

TEST(Mapping, PointsOutsideTheWorldWindowMapOutsideThePlotWindow)
{
    const ProgramState s = lessonWindow(-3, 24, -4, 17);
    EXPECT_EQ(NormX(s, -4), 83 - 26);
    EXPECT_LT(NormX(s, -10), 0);
    EXPECT_GT(NormY(s, -10), 706);
    EXPECT_LT(NormY(s, 30), 0);
}

TEST(Mapping, PixelValuesBeyondRangeAreClampedFarOutside)
{
    const ProgramState s = lessonWindow(-3, 24, -4, 17);
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    EXPECT_EQ(NormX(s, 1e30L), 500000000);
    EXPECT_EQ(NormX(s, -1e30L), -500000000);
    EXPECT_EQ(NormY(s, 1e30L), -500000000);
    EXPECT_EQ(NormY(s, -1e30L), 500000000);
    EXPECT_EQ(NormX(s, inf), 500000000);
    EXPECT_EQ(NormY(s, -inf), 500000000);
    EXPECT_EQ(NormX(s, nan), 500000000);
    EXPECT_EQ(NormY(s, nan), 500000000);
    // Still exact just inside the limit.
    EXPECT_EQ(NormX(s, -3 + 1000000.0L / plotMapping(s).FaktorX), 1000083);
    // Callers may add offsets or sum two clamped values without overflow.
    EXPECT_LT((long long)NormX(s, 1e30L) * 4, (long long)INT_MAX);
}

// A deeply zoomed window puts a nearby curve point billions of pixels away;
// the line towards the clamped pixel still runs where the true line runs.
TEST(Mapping, LineTowardsAClampedPointStaysOnTheTrueLine)
{
    const ProgramState s = lessonWindow(1.0, 1.0 + 708e-6, 2.0, 2.0 + 551e-6);
    const long double x1 = 1.0003L, y1 = 2.0002L, x2 = 1.0005L, y2 = 5000.0L;
    const long double trueRow2 = 607.0L - (y2 - s.YMin) * plotMapping(s).FaktorY;
    ASSERT_LT(trueRow2, (long double)INT_MIN);
    Surface z;
    z.setPenColor(0xFFFF0000);
    z.dline(NormX(s, x1), NormY(s, y1), NormX(s, x2), NormY(s, y2));
    const long double px1 = NormX(s, x1), py1 = NormY(s, y1), px2 = NormX(s, x2);
    int drawn = 0;
    for (int y = 0; y < z.height(); ++y)
        for (int x = 0; x < z.width(); ++x)
            if (z.pixel(x, y) == 0xFFFF0000) {
                ++drawn;
                // Column of the true line at this row.
                const long double col = px1 + (px2 - px1) * (y - py1) / (trueRow2 - py1);
                EXPECT_LE(std::fabs(x - col), 0.51L) << x << "," << y;
            }
    EXPECT_EQ(drawn, int(py1) + 1);
}
