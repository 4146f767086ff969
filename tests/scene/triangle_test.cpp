// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/triangle.h"

#include "scene/textplaces.h"
#include "scene_fixture.h"

#include <cmath>

namespace {

class TriangleTest : public SceneTest {
protected:
    // The layer alone on a black surface, entered as the picture enters it.
    PictureValues layer(double xo, double x, bool ableitungZeigen = false)
    {
        s.Xo = xo;
        s.X = x;
        PictureValues pv;
        pv.PunkteGleich = punkteGleich(s);
        pv.AbleitungZeigen = ableitungZeigen;
        pv.slope = pv.PunkteGleich
                                  ? static_cast<double>(fp(xo))
                                  : static_cast<double>((f(x) - f(xo)) / (static_cast<long double>(x) - xo));
        blackSurface();
        z.setPenColor(Yellow);
        z.dsettextstyle(15, 0, Yellow);
        Steigungsdreieck(z, s, pv);
        return pv;
    }
    int mid(int a, int b) const { return static_cast<int>(std::nearbyint((a + b) / 2.0)); }
    // apex of a Delta symbol of size 7 whose box has its top left at (l, t)
    QPoint apex(int l, int t) const { return {l + 3, t}; }
};

TEST_F(TriangleTest, DeltaIsTwoNestedOutlinesPlacedByMode)
{
    struct Case {
        int mode, left, top;
    };
    // point (100, 100), size 7
    const Case cases[] = {{1, 100, 93}, {3, 100, 100}, {5, 97, 97}, {7, 93, 93}, {9, 93, 100}};
    for (const Case& c : cases) {
        blackSurface();
        z.setPenColor(White);
        Delta(z, c.mode, 7, 100, 100);
        EXPECT_EQ(px(c.left + 3, c.top), White) << c.mode;      // apex
        EXPECT_EQ(px(c.left + 3, c.top - 1), Black) << c.mode;
        EXPECT_EQ(px(c.left, c.top + 7), White) << c.mode;      // outer base, left
        EXPECT_EQ(px(c.left + 7, c.top + 7), White) << c.mode;  // outer base, right
        EXPECT_EQ(px(c.left + 6, c.top + 6), White) << c.mode;  // inner base, right
        EXPECT_EQ(px(c.left + 3, c.top + 4), Black) << c.mode;  // hollow inside
    }
    for (int mode : {0, 10}) {
        blackSurface();
        z.setPenColor(White);
        Delta(z, mode, 7, 100, 100);
        EXPECT_EQ(count(White, QRect(80, 80, 40, 40)), 0) << mode;
    }
}

TEST_F(TriangleTest, RisingSecantToTheRight)
{
    start(1);
    layer(10, 20);
    const int yu = ny(s.YMin);
    const QPoint C(nx(20), ny(2)), V(nx(20), ny(8)), H(nx(10), ny(2));
    // legs
    EXPECT_EQ(px(mid(C.x(), H.x()), C.y()), White);
    EXPECT_EQ(px(C.x(), mid(C.y(), V.y())), White);
    // the marks: the eight pixels around each curve point, not the point itself
    for (QPoint p : {H, V}) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (dx || dy) EXPECT_EQ(px(p.x() + dx, p.y() + dy), White) << dx << "," << dy;
    }
    EXPECT_EQ(px(V.x(), V.y()), Black);
    // Delta X under the horizontal leg, Delta Y right of the vertical leg
    const int mx = mid(nx(20), nx(10));
    EXPECT_EQ(px(mx + 2 - 7 + 3, C.y() + 5), White);
    EXPECT_TEXT_AT("X", mx + 5, C.y(), 3);
    const int my = mid(C.y(), V.y());
    EXPECT_EQ(px(C.x() + 13 - 7 + 3, my + 4 - 7), White);
    EXPECT_TEXT_AT("Y", C.x() + 15, my + 4, 1);
    // labels
    EXPECT_TEXT_AT("f (Xo) = 2", 90, ny(2) + 3, 3);
    EXPECT_TEXT_AT("f (X)  = 8", 90, ny(8) - 3, 1);
    EXPECT_TEXT_AT("Xo=", nx(10) - 5, yu - 30, 7);
    EXPECT_TEXT_AT("10", nx(10) - 5, yu - 10, 7);
    EXPECT_TEXT_AT("X= ", nx(20) + 5, yu - 30, 1);
    EXPECT_TEXT_AT("20", nx(20) + 5, yu - 10, 1);
    EXPECT_EQ(text("X="), nullptr);
    // arrows: tips 10 px under the leg row of each point, plumb lines to the bottom edge
    EXPECT_EQ(px(nx(10), ny(2) + 10), Yellow);
    EXPECT_EQ(px(nx(10), ny(2) + 9), Black);
    EXPECT_EQ(px(nx(10) - 5, ny(2) + 15), Black);  // end of the barb is left out
    EXPECT_EQ(px(nx(10) - 4, ny(2) + 14), Yellow);
    EXPECT_EQ(px(nx(10), yu - 1), Yellow);
    EXPECT_EQ(px(nx(10) + 1, yu - 20), Black);     // plumb line 1 px wide
    EXPECT_EQ(px(nx(20), ny(2) + 10), Yellow);     // under the lower point of X
    // level lines from the left edge
    EXPECT_EQ(px(nx(s.XMin) + 5, ny(8)), Yellow);
    EXPECT_EQ(px(nx(s.XMin) + 5, ny(8) + 1), Black);
    EXPECT_EQ(z.penColor() | 0xFF000000, White);
}

TEST_F(TriangleTest, MirroredTriangleHangsAboveTheSecant)
{
    start(1);
    layer(10, 0);
    const int yu = ny(s.YMin);
    const QPoint C(nx(0), ny(2)), V(nx(0), ny(0));
    EXPECT_EQ(px(mid(nx(0), nx(10)), C.y()), White);
    EXPECT_EQ(px(C.x(), mid(C.y(), V.y())), White);
    const int mx = mid(nx(0), nx(10));
    EXPECT_EQ(px(mx + 2 - 7 + 3, C.y() - 2 - 7), White);
    EXPECT_TEXT_AT("X", mx + 5, C.y() - 2, 1);
    const int my = mid(C.y(), V.y());
    EXPECT_EQ(px(C.x() - 12 - 7 + 3, my + 4 - 7), White);
    EXPECT_TEXT_AT("Y", C.x() - 10, my + 4, 1);
    EXPECT_TEXT_AT("X=", nx(0) - 5, yu - 30, 7);
    EXPECT_TEXT_AT("0", nx(0) - 5, yu - 10, 7);
    EXPECT_TEXT_AT("Xo=", nx(10) + 5, yu - 30, 1);
    // f(X) = 0 is below f(Xo) = 2: the Xo label above its line, the X label below
    EXPECT_TEXT_AT("f (Xo) = 2", 90, ny(2) - 3, 1);
    EXPECT_TEXT_AT("f (X)  = 0", 90, ny(0) + 3, 3);
}

TEST_F(TriangleTest, FallingSecantToTheRightTurnsTheCorner)
{
    start(2);
    ASSERT_LT(layer(2.2, 2.8).slope, 0);
    const QPoint C(nx(2.2), ny(f(2.8))), H(nx(2.8), ny(f(2.8))), V(nx(2.2), ny(f(2.2)));
    EXPECT_EQ(px(mid(C.x(), H.x()), C.y()), White);
    EXPECT_EQ(px(C.x(), mid(C.y(), V.y())), White);
    // the arrow under Xo points at the horizontal leg from 10 px below it
    EXPECT_EQ(px(C.x(), C.y() + 10), Yellow);
    EXPECT_EQ(px(C.x(), C.y() + 9), Black);
    const int mx = mid(nx(2.8), nx(2.2));
    EXPECT_TEXT_AT("X", mx + 5, C.y(), 3);
    const int my = mid(C.y(), V.y());
    EXPECT_TEXT_AT("Y", C.x() - 10, my + 4, 1);
}

TEST_F(TriangleTest, SmallTrianglesHaveNoDeltas)
{
    start(1);
    layer(10, 11);  // 26 px wide, 11 px high
    ASSERT_LE(std::abs(nx(11) - nx(10)), 40);
    ASSERT_LE(std::abs(ny(f(11)) - ny(f(10))), 15);
    EXPECT_EQ(text("X"), nullptr);
    EXPECT_EQ(text("Y"), nullptr);
    layer(10, 12);  // 52 px wide, 23 px high
    EXPECT_NE(text("X"), nullptr);
    EXPECT_NE(text("Y"), nullptr);
}

TEST_F(TriangleTest, CoincidingPointsLabelTheValuesAtXo)
{
    struct Case {
        double xo;
        int mode;  // 0: joined above the line, 1: split, 2: above the window
    };
    // column of Xo: 424, 188 and 162 against the left edge 83
    for (const Case c : {Case{10, 0}, Case{1, 1}, Case{0, 2}}) {
        start(1);
        layer(c.xo, c.xo);
        const int pxo = nx(c.xo), y0 = ny(f(c.xo));
        const int yu = ny(s.YMin);
        const QString value = st(1, 8, f(c.xo));
        EXPECT_TEXT_AT("Xo = ", pxo + 4, yu - 20, 1);
        EXPECT_TEXT_AT(st(1, 8, c.xo), pxo + 4, yu - 9, 1);
        if (c.mode == 0) EXPECT_TEXT_AT("f (Xo) = " + value, 80, y0 - 3, 1);
        if (c.mode == 1) {
            EXPECT_TEXT_AT("f (Xo) = ", 80, y0 - 15, 1);
            EXPECT_TEXT_AT(value, 80, y0 - 3, 1);
        }
        if (c.mode == 2) EXPECT_TEXT_AT("f (Xo) = " + value, 450, 40, 3);
        EXPECT_EQ(text("X"), nullptr);
        EXPECT_EQ(text("Y"), nullptr);
        // legs of no length: only the marks around the point
        EXPECT_EQ(px(pxo, y0), Black);
        EXPECT_EQ(px(pxo - 1, y0 - 1), White);
        EXPECT_EQ(px(pxo + 1, y0 + 1), White);
        EXPECT_EQ(px(pxo + 2, y0), Black);
    }
}

TEST_F(TriangleTest, DerivativeShownMovesTheLevelLine)
{
    start(2);
    layer(-0.6, -0.6, true);
    const int y0 = ny(fp(-0.6));
    EXPECT_EQ(px(nx(s.XMin) + 5, y0), Red);
    EXPECT_EQ(px(nx(s.XMin) + 5, ny(f(-0.6))), Black);
    // column 224 is between 100 and 160 px right of the edge: split label
    EXPECT_TEXT_AT("f' (Xo) = ", 80, y0 - 15, 1);
    EXPECT_TEXT_AT("-0.918", 80, y0 - 3, 1);
    EXPECT_EQ(text("f (Xo) = "), nullptr);
}

// The shorter forms a crowded own-function picture may use round only
// beyond about four significant digits: an exact place keeps its digits.
TEST(NumberForms, ShorterFormsStayCloseToTheValue)
{
    const struct {
        double value;
        QStringList forms;
    } cases[] = {
        {-0.75, {"-0.75"}},
        {-0.15, {"-0.15"}},
        {-1.71875, {"-1.71875", "-1.7188", "-1.719"}},
        {2.205, {"2.205"}},
        {123456.789, {"123456.789", "123456.79", "123456.8", "123457"}},
        {0.0000123456, {"0.00001235"}},
        {0.0, {"0"}},
        {-3.0, {"-3"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numberForms(c.value, 6 + 2 * (c.value == 0.0000123456)), c.forms) << c.value;
}

}  // namespace
