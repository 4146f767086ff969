// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/view.h"
#include "scene/skier.h"

#include "scene_fixture.h"

#include <cmath>
#include <limits>

namespace {

// Tests the figure without a lesson: start() is not called, so the state holds only its defaults
// and what face() sets. Call face() first, then draw(), then read points with bild() or pixels
// with px().
class SkierTest : public SceneTest {
protected:
    void SetUp() override
    {
        blackSurface();
    }
    // Changing the direction goes together with a new TalwedlerInit, so a figure already drawn
    // keeps its old points until the next draw().
    void face(double direction)
    {
        s.Fahrtrichtung = direction;
        TalwedlerInit(s);
    }
    // The figure alone, as the picture draws it; its points kept.
    void draw(double x0, double y0, double m, double size) { drawn = Talwedler(z, s, x0, y0, m, size); }
    // Indexes below FigurPolygonAnzahl are the body's outline; 23 and 24 are the ends of the pole,
    // 25 and 26 those of the skis.
    QPoint bild(int i) const { return drawn[i]; }
    SkierPoints drawn{};
};

TEST_F(SkierTest, LevelFigureFacingEitherWay)
{
    struct Case {
        double direction;
        QPoint skiFrom, skiTo, headLeft, headRight, poleFrom, poleTo;
    };
    // At slope 0 and size 1 one figure unit is one pixel, and rows count downwards. The skis reach
    // 40 to each side of the anchor, 100 + 40 = 140 and 100 - 40 = 60, and the head corner 70
    // units up is at row 200 - 70 = 130. Mirroring turns x into 200 - x, so 85 becomes 115.
    const Case cases[] = {
        {+1, {140, 200}, {60, 200}, {85, 130}, {95, 130}, {75, 165}, {145, 155}},
        // mirrored about x = 100
        {-1, {60, 200}, {140, 200}, {115, 130}, {105, 130}, {125, 165}, {55, 155}},
    };
    for (const Case& c : cases) {
        face(c.direction);
        draw(100, 200, 0, 1);
        EXPECT_EQ(bild(25), c.skiFrom) << c.direction;
        EXPECT_EQ(bild(26), c.skiTo) << c.direction;
        EXPECT_EQ(bild(13), c.headLeft) << c.direction;
        EXPECT_EQ(bild(14), c.headRight) << c.direction;
        EXPECT_EQ(bild(23), c.poleFrom) << c.direction;
        EXPECT_EQ(bild(24), c.poleTo) << c.direction;
        const SkierShape shape = skierShape(s, drawn);
        // The size must be right before the loop indexes the body, so this check ends the test on
        // failure.
        ASSERT_EQ(shape.body.size(), FigurPolygonAnzahl);
        for (int i = 0; i < FigurPolygonAnzahl; ++i)
            EXPECT_EQ(shape.body[i], bild(i));
    }
}

TEST_F(SkierTest, SkisAndPoleAreThreePixelOrangeLines)
{
    face(+1);
    draw(100, 200, 0, 1);
    // skis along row 200 from column 60 to 140, 3 pixels thick
    for (int x : {62, 80, 100, 120, 138}) {
        EXPECT_EQ(px(x, 199), Orange) << x;
        EXPECT_EQ(px(x, 200), Orange) << x;
        EXPECT_EQ(px(x, 201), Orange) << x;
    }
    EXPECT_EQ(px(100, 203), Black);
    EXPECT_EQ(px(150, 200), Black);
    // the pole's far end (145, 155), beyond the body
    EXPECT_EQ(px(143, 155), Orange);
    EXPECT_EQ(px(143, 159), Black);
}

TEST_F(SkierTest, BodyIsFilledBlue)
{
    face(+1);
    // Facing +1, figure x runs to the left and y upwards, hence the subtractions: (10, 65) at
    // scale 2 is pixel (180, 170).
    draw(200, 300, 0, 2);
    // head centre (10, 65) and lower body (5, 15) in figure units, scale 2
    EXPECT_EQ(px(200 - 20, 300 - 130), Blue);
    EXPECT_EQ(px(200 - 10, 300 - 30), Blue);
    // in front of the knees, outside the body
    EXPECT_EQ(px(200 - 2 * 25, 300 - 2 * 15), Black);
}

TEST_F(SkierTest, SlopeOneRisesToTheRightForBothDirections)
{
    for (double direction : {+1.0, -1.0}) {
        face(direction);
        draw(100, 200, 1, 1);
        QPoint a = bild(25), b = bild(26);
        // Which ski end comes first depends on the direction, so the ends are put in order from
        // left to right. Slope 1 turns the skis by 45 degrees: 40 units become 40 * 0.707 = 28
        // pixels each way, giving (72, 228) and (128, 172).
        if (a.x() > b.x()) std::swap(a, b);
        EXPECT_EQ(a, QPoint(72, 228)) << direction;
        EXPECT_EQ(b, QPoint(128, 172)) << direction;
    }
}

// The skis and pole use a thick orange pen, so the figure has to set the pen again before it
// returns, or the next lines drawn would come out thick and orange.
TEST_F(SkierTest, LeavesYellowThinPenAndBlueFill)
{
    face(-1);
    z.dsetlinestyle(0, 1, 0);
    draw(300, 300, -0.5, 0.65);
    EXPECT_EQ(z.penWidth(), 1);
    EXPECT_EQ(z.penColor() | 0xFF000000, Yellow);
    EXPECT_EQ(z.fillColor() | 0xFF000000, Blue);
    // A real line proves the pen in use, not just the reported one: row 10 is yellow and row 11
    // stays black, so it is one pixel wide.
    z.dline(10, 10, 20, 10);
    EXPECT_EQ(px(15, 10), Yellow);
    EXPECT_EQ(px(15, 11), Black);
}

TEST_F(SkierTest, SameCallDrawsSamePixels)
{
    face(+1);
    draw(250, 260, 0.3, 0.65);
    // A deep copy is needed, since the second figure is drawn over the first on the same surface.
    const QImage once = z.image().copy();
    const SkierPoints bildOnce = drawn;
    draw(250, 260, 0.3, 0.65);
    EXPECT_EQ(z.image(), once);
    EXPECT_EQ(drawn, bildOnce);
}

TEST_F(SkierTest, NonFiniteInputsStayOffTheSurface)
{
    face(+1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    draw(100, 200, nan, 1);
    draw(1e300, 200, 0, 1);
    draw(100, -inf, 0, 1);
    // The counts come before the last figure, which does leave orange and blue on the surface.
    EXPECT_EQ(count(Orange, QRect(0, 0, 833, 706)), 0);
    EXPECT_EQ(count(Blue, QRect(0, 0, 833, 706)), 0);
    // a vertical slope is still a figure, turned upright on its skis
    draw(400, 400, inf, 1);
    // An infinite slope stands for a right angle, so both ski ends fall in the anchor's column.
    EXPECT_EQ(bild(25).x(), 400);
    EXPECT_EQ(bild(26).x(), 400);
}

}  // namespace
