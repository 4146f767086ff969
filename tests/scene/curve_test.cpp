// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/curve.h"

#include "scene_fixture.h"

namespace {

class CurveTest : public SceneTest {
protected:
    // Function 1 (x^2 / 50) in a window chosen by the test.
    void window(double xmin, double xmax, double ymin, double ymax, int samples = 600)
    {
        start(1);
        s.XMin = xmin;
        s.XMax = xmax;
        s.YMin = ymin;
        s.YMax = ymax;
        s.Stuetzstellen = samples;
        blackSurface();
    }
};

TEST_F(CurveTest, SamplesLieOnTheGreenCurve)
{
    window(-3, 24, -4, -4 + 27.0 * 551 / 708);
    Zeichnen(z, s);
    EXPECT_EQ(z.penColor() | 0xFF000000, Green);
    // Every sample but the last starts the next segment, so its own pixel is set.
    for (int k : {0, 1, 50, 222, 400, 598}) {
        double x = -3;
        for (int i = 0; i < k; ++i) x = static_cast<double>(x + static_cast<long double>(27) / 600);
        EXPECT_EQ(px(nx(x), ny(static_cast<double>(f(x)))), Green) << "sample " << k;
    }
    // Nothing left of XMin, and nothing off the curve.
    EXPECT_EQ(count(Green, QRect(0, 0, nx(-3), 706)), 0);
    EXPECT_EQ(px(nx(10), ny(f(10)) - 5), Black);
}

TEST_F(CurveTest, CurveLeavingTheWindowIsLiftedNotJoined)
{
    // x^2 / 50 falls below y = 0.5 for |x| < 5: two strokes, nothing between.
    window(-10, 10, 0.5, 3);
    Zeichnen(z, s);
    EXPECT_EQ(count(Green, QRect(nx(-4.9), 0, nx(4.9) - nx(-4.9), 706)), 0);
    EXPECT_EQ(px(nx(-8), ny(f(-8))), Green);
    EXPECT_EQ(px(nx(8), ny(f(8))), Green);
}

TEST_F(CurveTest, SampleExactlyAtYMaxIsConnected)
{
    // Samples at the integers 0..600; f(10) = 2.
    struct Case {
        double ymax;
        bool joined;
    };
    for (const Case c : {Case{2.0, true}, Case{2.0 - 1e-9, false}}) {
        window(0, 600, -1, c.ymax);
        Zeichnen(z, s);
        // Sample 9 ends the segment from 8 (end pixel left out) and starts
        // the one to 10 only when sample 10 counts as inside.
        EXPECT_EQ(px(nx(9), ny(f(9))) == Green, c.joined) << c.ymax;
        EXPECT_EQ(px(nx(8), ny(f(8))), Green);
    }
}

TEST_F(CurveTest, FarOffSampleIsSkippedWithoutLiftingThePen)
{
    // Three samples -a, 0, a; f(0) = 0 lies below the window. Its row is
    // 65000 or more away for a = 110 (skipped: -a and a are joined) and
    // less for a = 100 (pen lifted: no line across).
    struct Case {
        double a;
        bool joined;
    };
    for (const Case c : {Case{110, true}, Case{100, false}}) {
        const double fa = c.a * c.a / 50;
        window(-c.a, c.a, fa - 1, fa + 1, 2);
        ASSERT_EQ(ny(0) >= 65000, c.joined);
        Zeichnen(z, s);
        const int row = ny(fa);
        EXPECT_EQ(px(437, row) == Green, c.joined) << c.a;
        EXPECT_EQ(px(nx(-c.a), row) == Green, c.joined) << c.a;
    }
}

TEST_F(CurveTest, CurveWhollyOutsideDrawsNothing)
{
    window(-3, 3, 10, 20);
    Zeichnen(z, s);
    EXPECT_EQ(count(Green, QRect(0, 0, 833, 706)), 0);
}

TEST_F(CurveTest, VanishingStepEndsTheLoop)
{
    // The step is far below the spacing of doubles at 1e20: it must end, not hang.
    window(1e20, 1e20 + 1e5, -1, 1);
    Zeichnen(z, s);
    EXPECT_EQ(count(Green, QRect(0, 0, 833, 706)), 0);
}

}  // namespace
