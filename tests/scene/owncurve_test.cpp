// SPDX-License-Identifier: GPL-3.0-or-later
// The own function's curve at mapped pixels: a parabola, a hyperbola whose
// two branches stay apart, and a root that starts at its gap.
#include "scene/curve.h"

#include "math/ownfunction.h"
#include "scene_fixture.h"

namespace {

class OwnCurveTest : public SceneTest {
protected:
    void own(const char* formula, const char* von = "", const char* bis = "")
    {
        start(1);
        const OwnFunctionReading r = readOwnFunction(QString::fromUtf8(formula), QString::fromUtf8(von),
                                                     QString::fromUtf8(bis), QLocale(QLocale::German));
        ASSERT_TRUE(r.function) << r.message.toStdString();
        s.Eigene = r.function;
        s.FunktionsNummer = OwnFunctionNumber;
        BereichsInit(s);
        GrafikFaktorenSetzen(s);
        blackSurface();
        Zeichnen(s);
    }

    // Green rows in one pixel column.
    int greenIn(int column) const { return count(Green, QRect(column, 0, 1, 706)); }
};

TEST_F(OwnCurveTest, ParabolaIsDrawnAtItsMappedPixels)
{
    own("0,5*x^2 - 2", "-5", "5");  // the range of the x values below
    for (double x : {-4.5, -2.0, 0.0, 1.0, 3.3}) {
        const int px0 = nx(x), py0 = ny(0.5 * x * x - 2);
        EXPECT_EQ(px(px0, py0), Green) << x;
        EXPECT_EQ(px(px0, py0 + 6), Black) << x;
        EXPECT_EQ(px(px0, py0 - 6), Black) << x;
    }
    // Vertex at (0, -2): nothing green below it.
    EXPECT_EQ(count(Green, QRect(nx(-0.2), ny(-2) + 2, nx(0.2) - nx(-0.2), 40)), 0);
}

TEST_F(OwnCurveTest, PoleLiftsThePenBetweenTheBranches)
{
    // y window clipped around the pole; both branches reach it.
    own("1/x", "-2", "2");
    ASSERT_LT(s.YMax, 100);
    EXPECT_EQ(px(nx(-1), ny(-1)), Green);
    EXPECT_EQ(px(nx(1), ny(1)), Green);
    // Flat in pixels there: the polyline between samples may pass a row off.
    EXPECT_EQ(count(Green, QRect(nx(0.5), ny(2) - 1, 1, 3)), 1);
    // No line joins the branches: the column of the pole stays black, and
    // columns just beside it carry only one branch's short stroke.
    EXPECT_EQ(greenIn(nx(0)), 0);
    EXPECT_EQ(count(Green, QRect(nx(-0.02), ny(0.5 * s.YMax), nx(0.02) - nx(-0.02) + 1,
                                 ny(0.5 * s.YMin) - ny(0.5 * s.YMax))),
              0);
}

TEST_F(OwnCurveTest, RootStartsAtItsGapAndDrawsNothingLeftOfIt)
{
    own("sqrt(x+1)", "-3", "3");
    EXPECT_EQ(count(Green, QRect(0, 0, nx(-1) - 1, 706)), 0);
    EXPECT_EQ(px(nx(0), ny(1)), Green);
    EXPECT_EQ(px(nx(2.5), ny(std::sqrt(3.5))), Green);
}

}  // namespace
