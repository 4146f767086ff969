// SPDX-License-Identifier: GPL-3.0-or-later
// The own function's first view on textbook functions: the x range holds
// the curve's features, the y range its values with room for the texts at
// the top, and the skier starts on a calm part of the slope inside the frame.
#include "base/state.h"
#include "texts/ownreading.h"
#include "math/ownshape.h"
#include "navigation/ownstart.h"
#include "navigation/ownview.h"
#include "scene/skier.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

const QLocale German(QLocale::German, QLocale::Germany);
const PictureGeometry Picture = plannedGeometry();

std::shared_ptr<const OwnFunction> read(const char* formula, const char* von = "", const char* bis = "")
{
    return readOwnFunction(QString::fromUtf8(formula), QString::fromUtf8(von), QString::fromUtf8(bis), German)
        .function;
}

// Share of the plot height between two values.
double heightShare(const OwnView& v, double a, double b)
{
    return std::fabs(a - b) / (v.YMax - v.YMin);
}

// The skier (its reach across and up from its point, its depth down) is
// inside the frame and below the value panel.
void expectSkierInside(const OwnFunction& fn, const OwnView& v, const PictureGeometry& picture = Picture)
{
    const PlotWindow& plot = picture.plot;
    const double reach = skierReach(picture.skierSize);
    const double px = (v.Xo - v.XMin) / (v.XMax - v.XMin) * plot.width();
    const double py = (v.YMax - fn.f(v.Xo)) / (v.YMax - v.YMin) * plot.height();
    EXPECT_GE(px, reach);
    EXPECT_LE(px, plot.width() - reach);
    EXPECT_GE(plot.top + py - reach, picture.panelBottom);
    EXPECT_LE(py + skierDepth(picture.skierSize, SteepestStart), plot.height());
}

struct Case {
    const char* formula;
    const char* von;
    const char* bis;
    // Further expectations of this function's view.
    std::function<void(const OwnFunction&, const OwnView&)> more;
    // A wave shows a few of its periods, not every feature of -10..10.
    bool wave = false;
};

void inside(const OwnView& v, double x, double y)
{
    EXPECT_LT(v.XMin, x);
    EXPECT_GT(v.XMax, x);
    EXPECT_LT(v.YMin, y);
    EXPECT_GT(v.YMax, y);
}

const Case Cases[] = {
    // Acceptance examples.
    {"x^3-3*x", "", "", [](const OwnFunction& fn, const OwnView& v) {
         EXPECT_GE(heightShare(v, fn.f(-1), fn.f(1)), 0.1);
         EXPECT_GE(v.XMin, -4);
         EXPECT_LE(v.XMax, 4);
     }},
    {"x^2*e^(-x)", "", "", [](const OwnFunction& fn, const OwnView& v) {
         EXPECT_GE(heightShare(v, fn.f(2), fn.f(0)), 0.1);
         inside(v, 2, fn.f(2));
     }},
    {"sqrt(x)", "", "", [](const OwnFunction&, const OwnView& v) { inside(v, 0, 0); }},
    {"-x^2+4", "", "", [](const OwnFunction&, const OwnView& v) {
         // The apex stays below the rows of the value panel.
         EXPECT_GE((v.YMax - 4) / (v.YMax - v.YMin), double(Picture.panelBottom) / Picture.plot.height());
         inside(v, -2, 0);
         inside(v, 2, 0);
     }},
    {"1/x", "", "", [](const OwnFunction&, const OwnView& v) {
         EXPECT_GE(std::fabs(v.Xo), 0.2);
         inside(v, 0, 0);
     }},
    {"1/(x-2)", "0", "4", [](const OwnFunction&, const OwnView& v) {
         EXPECT_EQ(v.XMin, 0);
         EXPECT_EQ(v.XMax, 4);
         EXPECT_GE(std::fabs(v.Xo - 2), 0.2);
     }},
    // Polynomials.
    {"x^2", "", "", [](const OwnFunction&, const OwnView& v) { inside(v, 0, 0); }},
    {"2*x+1", "", "", [](const OwnFunction&, const OwnView& v) { inside(v, -0.5, 0); }},
    {"x^4-2*x^2", "", "", [](const OwnFunction& fn, const OwnView& v) {
         EXPECT_GE(heightShare(v, fn.f(0), fn.f(1)), 0.1);
     }},
    {"(x-3)^2+100", "", "", [](const OwnFunction&, const OwnView& v) {
         inside(v, 3, 100);
         EXPECT_GT(v.YMin, 50);  // far from the axis: y keeps to the curve
     }},
    {"x^3", "-1", "3", [](const OwnFunction&, const OwnView& v) {
         EXPECT_EQ(v.XMin, -1);
         EXPECT_EQ(v.XMax, 3);
         inside(v, 3 - 1e-9, 26);
     }},
    // Rational functions with poles and holes.
    {"1/x^2", "", "", [](const OwnFunction&, const OwnView& v) { EXPECT_GE(std::fabs(v.Xo), 0.2); }},
    {"(x^2-1)/(x-1)", "", "", [](const OwnFunction&, const OwnView& v) {
         EXPECT_GE(std::fabs(v.Xo - 1), 0.05);
         inside(v, 1, 2);
     }},
    {"1/(x^2+1)", "", "", [](const OwnFunction&, const OwnView& v) { inside(v, 0, 1); }},
    {"sin(x)/x", "", "", [](const OwnFunction&, const OwnView& v) { inside(v, 0, 1); }},
    // Roots, logarithms, exponentials.
    {"sqrt(4-x^2)", "", "", [](const OwnFunction&, const OwnView& v) {
         inside(v, -2, 0);
         inside(v, 2, 0);
     }},
    {"ln(x)", "", "", [](const OwnFunction&, const OwnView& v) {
         inside(v, 1, 0);
         EXPECT_LE(v.XMin, 0);
     }},
    {"x*ln(x)", "", "", [](const OwnFunction&, const OwnView& v) { inside(v, 1, 0); }},
    {"e^x", "", "", [](const OwnFunction&, const OwnView& v) { inside(v, 0, 1); }},
    {"e^(-x^2)", "", "", [](const OwnFunction&, const OwnView& v) { inside(v, 0, 1); }},
    // Trigonometric functions.
    {"sin(x)", "", "", [](const OwnFunction&, const OwnView& v) { inside(v, 0, 1); }},
    {"tan(x)", "", "", [](const OwnFunction&, const OwnView& v) {
         EXPECT_LE(v.YMax - v.YMin, 40);  // the poles do not flatten it
     }, true},
    // Abs and compositions.
    {"abs(x)", "", "", [](const OwnFunction&, const OwnView& v) {
         EXPECT_GE(std::fabs(v.Xo), 0.1);  // not on the kink
         inside(v, 0, 0);
     }},
    {"abs(x^2-1)", "", "", [](const OwnFunction&, const OwnView& v) {
         inside(v, -1, 0);
         inside(v, 1, 0);
     }},
    {"sin(x)*e^(-x/5)", "", "", [](const OwnFunction&, const OwnView&) {}, true},
    {"ln(x^2+1)", "", "", [](const OwnFunction&, const OwnView& v) { inside(v, 0, 0); }},
};

TEST(OwnView, TextbookFunctionsGetAViewOfTheirShape)
{
    for (const Case& c : Cases) {
        SCOPED_TRACE(std::string(c.formula) + " von " + c.von + " bis " + c.bis);
        const auto fn = read(c.formula, c.von, c.bis);
        ASSERT_TRUE(fn);
        for (bool momentan : {false, true}) {
            const std::optional<OwnView> v = ownView(*fn, momentan, Picture);
            ASSERT_TRUE(v);
            SCOPED_TRACE(testing::Message() << "view x " << v->XMin << ".." << v->XMax << " y " << v->YMin << ".."
                                            << v->YMax << " Xo " << v->Xo << " DeltaX " << v->DeltaX);
            ASSERT_LT(v->XMin, v->XMax);
            ASSERT_LT(v->YMin, v->YMax);
            // Every feature found in -10..10 is inside, not on the edge.
            if (!fn->rangeGiven && !c.wave)
                for (double x : shapeFeatures(*fn, -ShapeSearchReach, ShapeSearchReach)) {
                    EXPECT_GT(x, v->XMin);
                    EXPECT_LT(x, v->XMax);
                }
            // Xo on the step grid, with value and slope; X too.
            const double step = Schrittweiten[v->SchrittStufe];
            EXPECT_NEAR(v->Xo / step, std::nearbyint(v->Xo / step), 1e-6);
            EXPECT_TRUE(fn->usableAt(v->Xo));
            EXPECT_TRUE(fn->usableAt(v->Xo + v->DeltaX));
            EXPECT_EQ(v->DeltaX == 0, momentan);
            expectSkierInside(*fn, *v);
            c.more(*fn, *v);
        }
    }
}

// The start follows the picture it is planned for: with the value panel
// reaching lower, or the plot window's top corner moved up under the
// panel, the skier leaves the apex of -x^2+4, where the design's picture
// starts it.
TEST(OwnView, TheStartFollowsThePicturesGeometry)
{
    const auto fn = read("-x^2+4");
    ASSERT_TRUE(fn);
    ASSERT_EQ(ownView(*fn, true, Picture)->Xo, 0);
    PictureGeometry lowPanel = Picture;
    lowPanel.panelBottom = 300;
    PictureGeometry raisedPlot = Picture;
    raisedPlot.plot.top = 0;
    for (const PictureGeometry& g : {lowPanel, raisedPlot}) {
        for (bool momentan : {false, true}) {
            const std::optional<OwnView> v = ownView(*fn, momentan, g);
            ASSERT_TRUE(v);
            EXPECT_GE(std::fabs(v->Xo), 0.5) << momentan;
            expectSkierInside(*fn, *v, g);
        }
    }
}

TEST(OwnView, ShapeFeaturesOfAKnownCurve)
{
    // x^3 - 3x: zeros at -1.73, 0, 1.73; extrema at -1 and 1; inflection at 0.
    const auto fn = read("x^3-3*x");
    ASSERT_TRUE(fn);
    const std::vector<double> at = shapeFeatures(*fn, -10, 10);
    const double expected[] = {-std::sqrt(3.0), -1, 0, 0, 1, std::sqrt(3.0)};
    ASSERT_EQ(at.size(), std::size(expected));
    for (std::size_t i = 0; i < at.size(); ++i)
        EXPECT_NEAR(at[i], expected[i], 0.011) << i;
    // A straight line has a zero and nothing else.
    EXPECT_EQ(shapeFeatures(*read("2*x+1"), -10, 10).size(), 1u);
    EXPECT_TRUE(shapeFeatures(*read("e^x"), -10, 10).empty());
}

TEST(OwnView, TheSkierFacesDownhill)
{
    struct Case {
        const char* formula;
        double direction;
    };
    const Case cases[] = {{"2*x+1", 1}, {"e^x", 1}, {"3-x", -1}, {"e^(-x)", -1}};
    for (const Case& c : cases) {
        const auto fn = read(c.formula);
        ASSERT_TRUE(fn);
        for (bool momentan : {false, true})
            EXPECT_EQ(ownView(*fn, momentan, Picture)->Fahrtrichtung, c.direction) << c.formula;
    }
}

}  // namespace

namespace {

// Share of the view's width where the curve lies in the lowest tenth of
// the plot's height.
double shareOnTheFloor(const OwnFunction& fn, const OwnView& v)
{
    int low = 0;
    constexpr int Samples = 400;
    for (int i = 0; i <= Samples; ++i)
        if (fn.f(v.XMin + (v.XMax - v.XMin) * i / Samples) < v.YMin + (v.YMax - v.YMin) / 10)
            ++low;
    return double(low) / (Samples + 1);
}

struct Shape {
    const char* formula;
    double period;  // 0: not a wave
};

}  // namespace

// Exponentials are not flat over most of the width with the triangle in
// the bottom pixels; waves show two to four periods and a first secant
// well inside one.
TEST(OwnView, FirstViewsShowTheShape)
{
    const Shape shapes[] = {
        {"e^x", 0}, {"2^x", 0}, {"e^(-x)", 0}, {"3*e^(0,5*x)", 0},
        {"cos(2*x)", M_PI}, {"sin(x)", 2 * M_PI}, {"sin(3*x)+1", 2 * M_PI / 3}, {"tan(x)", M_PI},
    };
    for (const Shape& c : shapes) {
        SCOPED_TRACE(c.formula);
        const auto fn = read(c.formula);
        ASSERT_TRUE(fn);
        const std::optional<OwnView> v = ownView(*fn, false, Picture);
        ASSERT_TRUE(v);
        SCOPED_TRACE(testing::Message() << "view x " << v->XMin << ".." << v->XMax << " y " << v->YMin << ".."
                                        << v->YMax << " Xo " << v->Xo << " DeltaX " << v->DeltaX);
        if (c.period == 0) {
            EXPECT_LE(shareOnTheFloor(*fn, *v), 0.5);
            // The triangle's upright leg is 20 pixels or more (it had 5).
            EXPECT_GE(heightShare(*v, fn->f(v->Xo), fn->f(v->Xo + v->DeltaX)) * Picture.plot.height(), 20);
            EXPECT_GE(heightShare(*v, fn->f(v->Xo), v->YMin), 0.1);
        } else {
            const double periods = (v->XMax - v->XMin) / c.period;
            EXPECT_GE(periods, 2);
            EXPECT_LE(periods, 4);
            EXPECT_GT(v->DeltaX, 0);
            EXPECT_LE(v->DeltaX, c.period / 4);
        }
    }
}
