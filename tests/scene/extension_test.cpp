// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/extension.h"

#include "scene_fixture.h"

#include <cmath>
#include <limits>

namespace {

// Draws the extension layer without the rest of the picture, so orange pixels and recorded texts
// come from Verlaengerung alone.
class ExtensionTest : public SceneTest {
protected:
    // The layer alone on a black surface with the slope given by the test.
    void layer(double xo, double x, double m)
    {
        // The points must be set before punkteGleich compares them. The slope is handed over as
        // given, not derived from the points, so a test can pass steep, level or non-finite
        // values.
        s.Xo = xo;
        s.X = x;
        PictureValues pv;
        pv.slope = m;
        pv.PunkteGleich = punkteGleich(s);
        blackSurface();
        // A known pen and font before the call let the tests see that the layer puts both back
        // after drawing.
        z.setPenColor(Yellow);
        z.dsettextstyle(15, 0, Yellow);
        Verlaengerung(z, s, pv);
    }
    int orange() const { return count(Orange, QRect(0, 0, 833, 706)); }
    bool formulaDrawn() const
    {
        // The heading stands at y = 120 - 35 = 85 in font height 20; a missing text gives false
        // instead of a null access.
        const TextRecord* r = text("Verlauf der Skipiste :");
        return r && r->x == 300 && r->y == 120 - 35 && r->mode == 1 && r->fontHeight == 20;
    }
};

TEST_F(ExtensionTest, SecantOfLessonOneEntersBelowAndLeavesRight)
{
    start(1);
    layer(10, 20, 0.6);
    // y = 0.6 x - 4: enters at (0, -4), leaves at (24, 10.4)
    EXPECT_EQ(px(nx(0), ny(-4)), Orange);
    EXPECT_EQ(px(nx(0) - 2, ny(-4)), Black);
    // One column, three rows high, with exactly one orange pixel: rounding may shift the line by a
    // row, but it must be there and be one pixel thick.
    EXPECT_EQ(count(Orange, QRect(nx(12), ny(0.6 * 12 - 4) - 1, 1, 3)), 1);
    EXPECT_EQ(count(Orange, QRect(nx(23.9), ny(0.6 * 23.9 - 4) - 1, 1, 3)), 1);
    EXPECT_EQ(count(Orange, QRect(nx(24) + 1, 0, 40, 706)), 0);
    // The line leaves through the right edge, so its name stands at 83 % of the window's width: -3
    // + 0.83 * 27 = 19.41.
    EXPECT_TEXT_AT("Sekante", nx(19.41), ny(0.6 * 19.41 - 4), 3);
    EXPECT_EQ(text("Sekante")->fontHeight, 15);
    EXPECT_TRUE(formulaDrawn());
    // leaves pen and font yellow, font 15
    EXPECT_EQ(z.penColor() | 0xFF000000, Yellow);
    EXPECT_EQ(z.fontHeight(), 15);
    EXPECT_EQ(z.fontColor() | 0xFF000000, Yellow);
}

TEST_F(ExtensionTest, NamePlacedAtTheExitSide)
{
    struct Case {
        const char* what;
        double xo, x, m;
        const char* name;
        int mode, dy;
    };
    // Mode 7 ends the text at the given x and mode 3 starts it there. At the bottom edge the name
    // is raised by 8 pixels. Equal points in the last case make it a tangent.
    const Case cases[] = {
        // y = 100 (x - 10) + 2 leaves through the top edge close to Xo
        {"steep, top", 10, 12, 100, "Sekante", 7, 0},
        // y = -100 (x - 10) + 2 leaves through the bottom edge
        {"steep, bottom", 10, 12, -100, "Sekante", 7, -8},
        {"level, right", 10, 10, 0, "Tangente", 3, 0},
    };
    for (const Case& c : cases) {
        start(1);
        layer(c.xo, c.x, c.m);
        const long double b = f(c.xo) - static_cast<long double>(c.m) * c.xo;
        // Starts from the level case, then a rising line replaces it with the crossing of YMax and
        // a falling one with that of YMin. For m = -100, b = 2 + 1000 = 1002, and YMin = -4 is met
        // at x = 10.06.
        double exitX = s.XMin + 0.83 * (s.XMax - s.XMin), exitY = static_cast<double>(c.m * exitX + b);
        if (c.m > 0) exitX = static_cast<double>((s.YMax - b) / c.m), exitY = s.YMax;
        if (c.m < 0) exitX = static_cast<double>((s.YMin - b) / c.m), exitY = s.YMin;
        EXPECT_TEXT_AT(c.name, nx(exitX), ny(exitY) + c.dy, c.mode);
        EXPECT_GT(orange(), 0) << c.what;
        EXPECT_TRUE(formulaDrawn()) << c.what;
    }
}

TEST_F(ExtensionTest, NoNameWhenTheLineLeavesLeftOfTheSkier)
{
    start(1);
    s.YMax = 5;  // the skier's point (23, 10.58) lies above the window
    // The tangent has slope 0.92 and b = 10.58 - 21.16 = -10.58, so it meets the top edge y = 5 at
    // x = 16.93, left of the skier at 23.
    layer(23, 23, static_cast<double>(fp(23)));
    EXPECT_GT(orange(), 0);
    EXPECT_EQ(text("Tangente"), nullptr);
    EXPECT_TRUE(formulaDrawn());
}

TEST_F(ExtensionTest, LevelLineOutsideTheWindowDrawsNothingButTheFormula)
{
    struct Case {
        double ymin, ymax;
    };
    // f(10) = 2: the level line lies above, then below the window
    for (const Case c : {Case{-4, 1}, Case{3, 8}}) {
        start(1);
        s.YMin = c.ymin;
        s.YMax = c.ymax;
        layer(10, 10, 0);
        EXPECT_EQ(orange(), 0) << c.ymin;
        EXPECT_EQ(text("Tangente"), nullptr) << c.ymin;
        EXPECT_TRUE(formulaDrawn()) << c.ymin;
        // The formula is written at height 20, so the font must be set back to 15 even when no
        // line is drawn.
        EXPECT_EQ(z.fontHeight(), 15);
    }
}

TEST_F(ExtensionTest, NonFiniteSlopeDrawsNoLine)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN fails every ordered comparison while the infinities pass a test of sign, so each of the
    // three needs its own run.
    for (double m : {nan, inf, -inf}) {
        start(1);
        layer(10, 20, m);
        EXPECT_EQ(orange(), 0) << m;
        EXPECT_EQ(text("Sekante"), nullptr) << m;
        EXPECT_TRUE(formulaDrawn()) << m;
    }
}

TEST_F(ExtensionTest, TangentOfLessonTwoLeavesThroughTheBottom)
{
    start(2);
    // The slope is -0.918 and f(-0.6) = 0.7538, hence b = 0.7538 - 0.5508 = 0.203.
    const double m = static_cast<double>(fp(-0.6));
    layer(-0.6, -0.6, m);
    const long double b = f(-0.6) - static_cast<long double>(m) * -0.6;
    EXPECT_NEAR(static_cast<double>(b), 0.203, 1e-3);
    // enters through the left edge at height 1.58
    const double ya = static_cast<double>(m * s.XMin + b);
    EXPECT_NEAR(ya, 1.58, 1e-2);
    EXPECT_EQ(px(nx(s.XMin), ny(ya)), Orange);
    // The line falls, so its exit is where it reaches YMin, and the name takes the bottom edge's
    // placing.
    const double xe = static_cast<double>((s.YMin - b) / m);
    EXPECT_TEXT_AT("Tangente", nx(xe), ny(s.YMin) - 8, 7);
}

}  // namespace
