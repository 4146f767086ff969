// SPDX-License-Identifier: GPL-3.0-or-later
// The own function's axes: their own spacing each, enough labels that never
// touch, compact numbers, and few ticks whatever the window.
#include "draw/axisscale.h"
#include "draw/coordsystem.h"
#include "math/ownfunction.h"
#include "scene/plotview.h"
#include "draw/ownaxes.h"
#include "draw/surface.h"
#include "lessonplot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

constexpr QRgb Black = 0xFF000000;

struct Label {
    int lo, hi;  // cell edges along the axis
};

// The spacing's leading digit: 1, 2 or 5 for a 1-2-5 spacing.
double mantissa(double step)
{
    return step / std::pow(10.0, std::floor(std::log10(step) + 1e-12));
}

bool oneTwoOrFive(double step)
{
    const double m = mantissa(step);
    return std::fabs(m - 1) < 1e-9 || std::fabs(m - 2) < 1e-9 || std::fabs(m - 5) < 1e-9;
}

class OwnAxes : public testing::Test {
protected:
    void SetUp() override
    {
        placeLessonPlot(s);
        s.StrichLaenge = 3;
        s.FunktionsNummer = OwnFunctionNumber;
        // Any formula: the axes follow the window, not the curve.
        s.Eigene = parseOwnFunction(QStringLiteral("x"), QString(), QString()).function;
        ASSERT_TRUE(s.Eigene);
    }

    void draw(double xmin, double xmax, double ymin, double ymax)
    {
        s.XMin = xmin;
        s.XMax = xmax;
        s.YMin = ymin;
        s.YMax = ymax;
        AutoSkal(s);
        z.clear();
        z.setFillColor(Black);
        z.clearRecord();
        z.setRecording(true);
        KoordinatenSystem(z, axesViewOf(s), Black, true);
        xs.clear();
        ys.clear();
        for (const TextRecord& r : z.recordedTexts()) {
            const int w = z.textWidth(r.text);
            if (r.mode == 6)
                xs.push_back({r.x - w / 2, r.x - w / 2 + w});
            else if (r.mode == 8)
                ys.push_back({r.y - r.fontHeight / 2, r.y - r.fontHeight / 2 + r.fontHeight});
        }
    }

    static bool apart(std::vector<Label> v)
    {
        std::sort(v.begin(), v.end(), [](const Label& a, const Label& b) { return a.lo < b.lo; });
        for (std::size_t i = 1; i < v.size(); ++i)
            if (v[i].lo < v[i - 1].hi)
                return false;
        return true;
    }

    ProgramState s;
    Surface z;
    std::vector<Label> xs, ys;
};

TEST_F(OwnAxes, EachAxisHasEnoughLabelsThatNeverTouch)
{
    struct Window {
        double xmin, xmax, ymin, ymax;
    };
    const Window windows[] = {
        {-2.4, 2.4, -7.4, 10.3},     // x^3-3x: x and y need different spacings
        {-1e5, 1e5, -1.2e5, 1.8e5},  // wide numbers on x
        {1, 1.01, 2, 3},             // narrow x
        {0, 20, -3e7, 6.5e8},        // e^x von 0 bis 20
        {-10, 1, 1e7, 5e9},          // huge y
        {0, 1, 1e-9, 3e-7},          // tiny y
        {-3, 24, -4, 17.01},         // function 1's window
        {999990, 1000000, -1, 1},    // long labels at the end of the range
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(testing::Message() << w.xmin << ".." << w.xmax << " x " << w.ymin << ".." << w.ymax);
        draw(w.xmin, w.xmax, w.ymin, w.ymax);
        EXPECT_GE(xs.size(), 3u);
        EXPECT_GE(ys.size(), 3u);
        EXPECT_LE(xs.size(), 40u);
        EXPECT_LE(ys.size(), 40u);
        EXPECT_TRUE(apart(xs));
        EXPECT_TRUE(apart(ys));
    }
    // x^3-3x: the x axis is not stuck with the y spacing.
    draw(-2.4, 2.4, -7.4, 10.3);
    EXPECT_LT(s.SkalenschrittX, s.SkalenschrittY);
}

// A spacing of 2.5 (or any other) has ticks whose labels, cut to its
// decimals, read another value than the tick's: each label is read back and
// must name the place where its tick stands.
TEST_F(OwnAxes, SpacingIsOneTwoOrFiveTimesAPowerOfTenAndEachLabelReadsItsTick)
{
    struct Window {
        double xmin, xmax, ymin, ymax;
    };
    const Window windows[] = {
        {0, 6, 0, 60},               // 2.5 and 0.25 would fit these well
        {-30, 30, -3, 3},
        {0, 25, -2.5, 25},
        {-0.25, 0.5, 0, 0.025},      // small steps, decimals
        {-3.7, 8.9, -123, 456},      // ragged ends
        {0, 2.5e6, -7.5e8, 2.5e9},   // powers of ten in the labels
        {1, 1.01, 2, 3},             // narrow x
        {-1e5, 1e5, -1.2e5, 1.8e5},  // wide numbers on x
        {0, 1, 1e-9, 3e-7},          // tiny y
        {999990, 1000000, -1, 1},    // long labels at the end of the range
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(testing::Message() << w.xmin << ".." << w.xmax << " x " << w.ymin << ".." << w.ymax);
        draw(w.xmin, w.xmax, w.ymin, w.ymax);
        EXPECT_TRUE(oneTwoOrFive(s.SkalenschrittX)) << s.SkalenschrittX;
        EXPECT_TRUE(oneTwoOrFive(s.SkalenschrittY)) << s.SkalenschrittY;
        int labels = 0;
        for (const TextRecord& r : z.recordedTexts()) {
            bool ok = false;
            const double v = r.text.toDouble(&ok);
            ASSERT_TRUE(ok) << r.text.toStdString();
            if (r.mode == 6) {
                EXPECT_NEAR(NormX(s, v), r.x, 1) << r.text.toStdString();
            } else if (r.mode == 8) {
                EXPECT_NEAR(NormY(s, v), r.y, 1) << r.text.toStdString();
            }
            labels += r.mode == 6 || r.mode == 8;
        }
        EXPECT_GE(labels, 6);
    }
}

TEST_F(OwnAxes, NoWindowEverGivesThousandsOfTicksOrANumberOverflow)
{
    // Zero height far out, a height lost in rounding, non-finite ends.
    const double huge = 1.524e34;
    for (const auto& w : {std::array<double, 4>{0, 1, huge, huge}, std::array<double, 4>{0, 1, huge, std::nextafter(huge, 1e300)},
                          std::array<double, 4>{0, 1, -INFINITY, 1}, std::array<double, 4>{0, 1, 0, NAN}}) {
        draw(w[0], w[1], w[2], w[3]);
        EXPECT_LE(ys.size(), 40u);
    }
    // A spacing left over from another window: far more ticks than pixels.
    draw(0, 20, 0, 5e8);
    s.SkalenschrittY = s.FeinschrittY = 1;
    z.clearRecord();
    KoordinatenSystem(z, axesViewOf(s), Black, true);
    EXPECT_LE(z.recordedTexts().size(), 40u);
}

TEST(CompactTickLabel, LongNumbersGetAPowerOfTen)
{
    struct Case {
        long double v;
        double step;
        const char* text;
    };
    const Case cases[] = {
        {0.5L, 0.1, "0.5"},      {-2, 1, "-2"},           {100000, 20000, "100000"},
        {-100000, 20000, "-100000"}, {1e9L, 5e8, "1E9"},  {2.5e9L, 5e8, "2.5E9"},
        {-1.5e9L, 5e8, "-1.5E9"},    {1e-7L, 1e-7, "1E-7"}, {3e-7L, 1e-7, "3E-7"},
        {0, 5e8, "0"},           {1.00001L, 1e-5, "1.00001"}, {1000010, 10, "1000010"},
        {10000020, 20, "10000020"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compactTickLabel(c.v, c.step), QString::fromLatin1(c.text)) << c.text;
}

}  // namespace
