// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/scene.h"

#include "scene_fixture.h"

#include <algorithm>

#include <cmath>

namespace {

TEST_F(SceneTest, FirstPictureOfLessonOne)
{
    start(1);
    drawPicture();
    EXPECT_DOUBLE_EQ(slopeShown(s), 0.6);

    EXPECT_TEXT_AT("Xo  = 10 ; X  = 20", 95, 85, 1);
    EXPECT_TEXT_AT("m (10,20) = ?", 95, 100, 3);
    EXPECT_TEXT_AT("Schrittweite : 0.5", 650, 90, 1);
    EXPECT_TEXT_AT("Guthaben     : 0", 650, 120, 1);
    EXPECT_TEXT_AT("f (Xo) = 2", 90, ny(2) + 3, 3);
    EXPECT_TEXT_AT("f (X)  = 8", 90, ny(8) - 3, 1);
    EXPECT_TEXT_AT("Sekante", nx(19.41), ny(0.6 * 19.41 - 4), 3);
    EXPECT_EQ(text("Buckelpiste"), nullptr);
    // the panel is 20 px yellow on the skier's blue
    const TextRecord* first = text("Xo  = 10 ; X  = 20");
    EXPECT_EQ(first->fontHeight, 20);
    EXPECT_EQ(first->fontColor | 0xFF000000, Yellow);
    EXPECT_EQ(first->fillColor | 0xFF000000, Blue);

    // grid line x = 5 (lesson 1 only), the skier at Xo, the curve on top
    EXPECT_EQ(px(nx(5), ny(12)), Blue);
    EXPECT_EQ(px(nx(22), ny(f(22))), Green);
    EXPECT_EQ(count(Orange, QRect(nx(10) - 30, ny(2) - 50, 60, 50)) > 20, true);
    // outside the plot window the surface is black, not the window background
    EXPECT_EQ(px(820, 700), Black);
}

TEST_F(SceneTest, FirstPictureOfLessonTwo)
{
    start(2);
    drawPicture();
    EXPECT_NEAR(slopeShown(s), -0.918, 1e-15);
    EXPECT_EQ(slopeShown(s), static_cast<double>(fp(-0.6)));

    EXPECT_TEXT_AT("Xo  = -0.6", 95, 85, 1);
    EXPECT_TEXT_AT("f ' (-0.6) = ?", 95, 120, 1);
    EXPECT_TEXT_AT("Buckelpiste", 650, 90, 1);
    EXPECT_TEXT_AT("Guthaben     : 0", 650, 120, 1);
    EXPECT_EQ(text("Schrittweite : 0.05"), nullptr);

    // The tangent leaves through the bottom edge near x = 1.3105; its name
    // stands with the bottom right corner 8 px above that exit.
    const long double m = slopeShown(s);
    const long double b = f(-0.6) - m * -0.6L;
    const double exitX = static_cast<double>((s.YMin - b) / m);
    EXPECT_NEAR(exitX, 1.3105, 1e-4);
    EXPECT_TEXT_AT("Tangente", nx(exitX), ny(s.YMin) - 8, 7);
    EXPECT_EQ(text("Sekante"), nullptr);

    // no grid, no solved dots
    EXPECT_EQ(px(nx(1), ny(2)), Black);
    EXPECT_EQ(count(Red, QRect(0, 0, 833, 706)), 0);
}

TEST_F(SceneTest, PointsCloserThanTenToTheMinusSevenCoincide)
{
    struct Case {
        double dx;
        const char* name;
        const char* slopeLine;
    };
    const Case cases[] = {
        {5E-8, "Tangente", "f ' (0) = ??"},
        {1E-7, "Sekante", "m (0,0) = ?"},
    };
    for (const Case& c : cases) {
        start(1);
        s.Xo = 0;
        s.X = c.dx;
        EXPECT_EQ(punkteGleich(s), c.dx < 1E-7) << c.dx;
        drawPicture();
        EXPECT_NE(text(c.name), nullptr) << c.dx;
        EXPECT_NE(text(c.slopeLine), nullptr) << c.dx;
        const double expected = c.dx < 1E-7 ? 0.0 : c.dx / 50;
        EXPECT_NEAR(slopeShown(s), expected, 1e-20) << c.dx;
    }
}

TEST_F(SceneTest, SkierToggleDecidesTheTextCells)
{
    for (bool visible : {true, false}) {
        start(1);
        s.TalwedlerSichtbar = visible;
        drawPicture();
        const QRgb cell = visible ? Blue : Black;
        for (const char* t : {"Xo  = 10 ; X  = 20", "Guthaben     : 0", "f (Xo) = 2", "Sekante"}) {
            ASSERT_NE(text(t), nullptr) << t;
            EXPECT_EQ(text(t)->fillColor | 0xFF000000, cell) << t << " visible " << visible;
        }
        // the skier's body left of the anchor column (where a grid line runs)
        const int blue = count(Blue, QRect(nx(10) - 14, ny(2) - 45, 13, 40));
        EXPECT_EQ(blue > 30, visible) << blue;
    }
}

TEST_F(SceneTest, ExtensionToggleAlsoHidesTheFormula)
{
    for (bool visible : {true, false}) {
        start(1);
        s.VerlaengerungSichtbar = visible;
        drawPicture();
        EXPECT_EQ(text("Sekante") != nullptr, visible);
        EXPECT_EQ(text("Verlauf der Skipiste :") != nullptr, visible);
        // a point of the secant y = 0.6 x - 4, away from the triangle
        const int orange = count(Orange, QRect(nx(2), ny(0.6 * 2 - 4) - 1, 1, 3));
        EXPECT_EQ(orange > 0, visible);
    }
}

TEST_F(SceneTest, RedrawWithoutClearingGivesTheSamePicture)
{
    start(1);
    drawPicture();
    const QImage cleared = z.image().copy();
    z.textxy(400, 400, 5, "left over");
    keepPicture(s, GeschwindigkeitEinzeichnen(z, s, true));
    EXPECT_EQ(z.image(), cleared);
}

// The geometry a picture returns is where it drew its parts: the plot
// window, the points, the skier, the arrows and the texts of the layers.
TEST_F(SceneTest, GeometryIsWhereThePictureDrewItsParts)
{
    start(1);
    z.clear();
    z.clearRecord();
    z.setRecording(true);
    const PictureGeometry g = GeschwindigkeitEinzeichnen(z, s, true);
    keepPicture(s, g);
    ASSERT_TRUE(g.drawn);
    EXPECT_EQ(g.plot.left, s.FensterLinks);
    EXPECT_EQ(g.plot.right, s.FensterRechts);
    EXPECT_EQ(g.plot.top, s.FensterOben);
    EXPECT_EQ(g.plot.bottom, s.FensterUnten);
    EXPECT_EQ(g.mapping.pixelX(12.5), nx(12.5));
    EXPECT_EQ(g.mapping.pixelY(3.25), ny(3.25));
    EXPECT_EQ(g.skierPoint, QPoint(nx(10), ny(2)));
    EXPECT_EQ(g.secondPoint, QPoint(nx(20), ny(8)));
    EXPECT_EQ(g.triangle.corner, QPoint(nx(20), ny(2)));

    // The skier's body is filled blue inside its outline, the pole orange.
    ASSERT_TRUE(g.skier.shown);
    ASSERT_EQ(g.skier.body.size(), FigurPolygonAnzahl);
    QPoint head;
    for (int i : {11, 12, 13, 14})  // the corners of the head
        head += g.skier.body[i];
    head /= 4;
    EXPECT_EQ(px(head.x(), head.y()), Blue);
    EXPECT_EQ(px(g.skier.pole.center().x(), g.skier.pole.center().y()), Orange);

    // Each arrow's head with its barbs, shaft and plumb line in its point's
    // column.
    for (const ArrowShape& a : {g.arrowXo, g.arrowX}) {
        const QPoint tip = a.shaft.p1();
        EXPECT_EQ(px(tip.x(), tip.y()), Yellow);
        EXPECT_EQ(px(tip.x() - 4, tip.y() + 4), Yellow);
        EXPECT_EQ(px(tip.x() + 4, tip.y() + 4), Yellow);
        EXPECT_EQ(px(a.shaft.x2(), a.shaft.y2() - 1), Yellow);
        EXPECT_EQ(a.plumb.x1(), a.shaft.x1());
        EXPECT_EQ(a.plumb.y2(), ny(s.YMin));
    }
    EXPECT_EQ(g.arrowXo.shaft.x1(), nx(10));
    EXPECT_EQ(g.arrowX.shaft.x1(), nx(20));

    // Every text cell it holds is one the picture wrote, the marks' labels
    // and the panel's lines among them.
    const std::vector<TextRecord>& written = z.recordedTexts();
    const auto cellOf = [&](const QString& text) {
        for (const TextRecord& r : written)
            if (r.text == text) return r.cell;
        return QRect();
    };
    for (const QRect& cell : g.texts)
        EXPECT_TRUE(std::any_of(written.begin(), written.end(), [&](const TextRecord& r) { return r.cell == cell; }));
    EXPECT_GE(g.texts.size(), 10u);
    for (const char* name : {"Xo=", "X= ", "f (Xo) = 2", "f (X)  = 8"}) {
        ASSERT_FALSE(cellOf(name).isNull()) << name;
        EXPECT_NE(std::find(g.texts.begin(), g.texts.end(), cellOf(name)), g.texts.end()) << name;
    }
}

class TraceTest : public SceneTest {
protected:
    int marked() const
    {
        int n = 0;
        for (int k = 0; k <= s.AbleitungsAnzahl; ++k) n += s.AbleitungsFeld[k].Markiert;
        return n;
    }
};

TEST_F(TraceTest, SolvedPointsShowAsRedRimmedDots)
{
    start(2);
    s.AbleitungsFeld[40].Markiert = true;  // x = 0.5
    drawPicture();
    const AbleitungsPunkt& p = s.AbleitungsFeld[40];
    EXPECT_NEAR(p.Stelle, 0.5, 1e-12);
    const int cx = nx(p.Stelle), cy = ny(p.Ableitung);
    EXPECT_EQ(px(cx, cy), Blue);       // filled with the skier's blue
    EXPECT_EQ(px(cx - 3, cy), Red);    // outer rim, left
    EXPECT_EQ(px(cx, cy - 3), Red);    // outer rim, top
    EXPECT_EQ(px(cx - 5, cy), Black);
    EXPECT_EQ(marked(), 1);
}

TEST_F(TraceTest, ComputerGivingTheSlopeMarksThePlace)
{
    start(2);
    s.ComputerRechnet = true;
    struct Case {
        double xo;
        int markedAfter;
    };
    // -0.6 is entry 18, -0.5 entry 20; left of the window there is no entry
    const Case cases[] = {{-0.6, 1}, {-0.5, 2}, {-0.6, 2}, {-1.6, 2}};
    for (const Case& c : cases) {
        s.Xo = s.X = c.xo;
        drawPicture();
        EXPECT_EQ(marked(), c.markedAfter) << c.xo;
    }
    EXPECT_TRUE(s.AbleitungsFeld[18].Markiert);
    EXPECT_TRUE(s.AbleitungsFeld[20].Markiert);
    const AbleitungsPunkt& p = s.AbleitungsFeld[20];
    EXPECT_EQ(px(nx(p.Stelle) - 3, ny(p.Ableitung)), Red);
}

TEST_F(TraceTest, LessonOneDrawsNoDots)
{
    start(1);
    s.AbleitungsFeld[5].Markiert = true;
    drawPicture();
    EXPECT_EQ(count(Red, QRect(0, 0, 833, 706)), 0);
}

}  // namespace
