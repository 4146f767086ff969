// SPDX-License-Identifier: GPL-3.0-or-later
// Frame, axes, ticks, labels, grid and axis titles of every picture.
#include "session/view.h"
#include "draw/axisscale.h"
#include "draw/coordsystem.h"
#include "scene/plotview.h"
#include "draw/surface.h"
#include "lessonplot.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// QRgb is 0xAARRGGBB. The tests compare whole values, so the opaque alpha byte FF has to match as
// well.
constexpr QRgb Black = 0xFF000000, Yellow = 0xFFFFFF00, Blue = 0xFF0000FF, Green = 0xFF00FF00;
constexpr QRgb Orange = 0xFFFA8C00;

// Fixture with the lesson's window. googletest builds a fresh object for each test, so changes to
// the state or the surface never leak into another test, but within a test they persist from one
// draw to the next.
class CoordSystem : public testing::Test {
protected:
    void SetUp() override
    {
        placeLessonPlot(s);
        // The tick extents asserted below hold for this value; another one would need new pixel
        // numbers.
        s.StrichLaenge = 3;
        setWindow(-3, 24, -4);
    }

    // A window with equal scale on both axes, as the views keep it.
    void setWindow(double xmin, double xmax, double ymin)
    {
        s.XMin = xmin;
        s.XMax = xmax;
        s.YMin = ymin;
        // The height follows from the width: 27 units over 708 columns give about 21.01 units over
        // 551 rows, so the default window ends near y = 17.01. All four ends must be in place
        // before AutoSkal, which takes the tick spacing from them.
        s.YMax = ymin + sameScaleHeight(s, xmax - xmin);
        AutoSkal(s);
    }

    void draw()
    {
        // Clearing first lets a test draw several windows in a row without old pixels showing
        // through. Recorded texts are not cleared here; a test that wants only later ones calls
        // clearRecord() itself.
        z.clear();
        z.setFillColor(Black);
        z.setRecording(true);
        KoordinatenSystem(z, axesViewOf(s), Black, true);
    }

    // Counts exact matches in a half-open box: column left + w and row top + h are outside, and a
    // zero width or height gives 0.
    int countIn(int left, int top, int w, int h, QRgb c) const
    {
        int n = 0;
        for (int y = top; y < top + h; ++y)
            for (int x = left; x < left + w; ++x)
                n += z.pixel(x, y) == c;
        return n;
    }

    ProgramState s;
    Surface z;
};

} // namespace

TEST_F(CoordSystem, FrameAxesAndArrowheads)
{
    draw();
    // The whole surface: yellow outline, inside in the brush.
    EXPECT_EQ(z.pixel(0, 0), Yellow);
    EXPECT_EQ(z.pixel(832, 705), Yellow);
    EXPECT_EQ(z.pixel(5, 690), Black);
    // Plot window frame, columns 83..790, rows 56..606, and the axes on it.
    EXPECT_EQ(z.pixel(83, 300), Yellow);
    EXPECT_EQ(z.pixel(790, 300), Yellow);
    EXPECT_EQ(z.pixel(791, 300), Black);
    EXPECT_EQ(z.pixel(400, 56), Yellow);
    EXPECT_EQ(z.pixel(400, 55), Black);
    EXPECT_EQ(z.pixel(400, 607), Yellow);
    EXPECT_EQ(z.pixel(400, 300), Black);
    // x arrow: shaft to column 814, heads towards (808, 602) and (808, 612).
    for (QPoint p : {QPoint(791, 607), QPoint(814, 607), QPoint(813, 606), QPoint(809, 603),
                     QPoint(813, 608), QPoint(809, 611)})
        EXPECT_EQ(z.pixel(p.x(), p.y()), Yellow) << p.x() << "," << p.y();
    // A line leaves out its end pixel, so the points the heads aim at stay black, as does column
    // 815 just past the shaft.
    EXPECT_EQ(z.pixel(808, 602), Black);
    EXPECT_EQ(z.pixel(808, 612), Black);
    EXPECT_EQ(z.pixel(815, 607), Black);
    // y arrow: shaft to row 33, heads towards (77, 38) and (89, 38).
    for (QPoint p : {QPoint(83, 50), QPoint(83, 33), QPoint(82, 34), QPoint(78, 37), QPoint(84, 34),
                     QPoint(88, 37)})
        EXPECT_EQ(z.pixel(p.x(), p.y()), Yellow) << p.x() << "," << p.y();
    EXPECT_EQ(z.pixel(77, 38), Black);
    EXPECT_EQ(z.pixel(89, 38), Black);
    EXPECT_EQ(z.pixel(83, 32), Black);
    // The drawing state it leaves.
    EXPECT_EQ(z.penColor(), Yellow);
    EXPECT_EQ(z.penWidth(), 1);
    EXPECT_EQ(z.fontColor(), Yellow);
    EXPECT_EQ(z.fontHeight(), 15);
    // The plot window is 791 - 83 = 708 pixels wide for 24 - (-3) = 27 units, about 26.2 pixels
    // per unit.
    EXPECT_EQ(plotMapping(s).FaktorX, 708.0 / 27.0);
}

TEST_F(CoordSystem, XTicksSitAtTheirColumns)
{
    draw();
    // Unlabelled ticks from -2.8 on (index Trunc(-7.5) = -7), rows 607..609.
    for (int i = -7; i <= 60; ++i) {
        // The fine step is 0.4 here: i = -7 is x = -2.8, which lands at 83 + 0.2 * 26.22 = 88.2,
        // so column 88. Every fifth index is a labelled tick and reaches further down; the
        // remainder test also works for negative i, since -5 % 5 is 0.
        const int px = NormX(s, i * (long double)s.FeinschrittX);
        EXPECT_EQ(z.pixel(px, 609), Yellow) << i;
        if (i % 5 != 0)
            EXPECT_EQ(z.pixel(px, 610), Black) << i;
    }
    // Index -8 would lie left of XMin, at column 78, and must get no tick.
    EXPECT_EQ(z.pixel(NormX(s, -3.2), 609), Black);
    // Labelled ticks cross the edge: rows 613 up to 602.
    for (int v = -2; v <= 24; v += 2) {
        const int px = NormX(s, v);
        EXPECT_EQ(z.pixel(px, 613), Yellow) << v;
        EXPECT_EQ(z.pixel(px, 602), Yellow) << v;
        EXPECT_EQ(z.pixel(px, 601), Black) << v;
        EXPECT_EQ(z.pixel(px, 614), Black) << v;
    }
    // The last labelled tick stands one column past the frame, which ends at 790.
    EXPECT_EQ(NormX(s, 24), 791);
}

TEST_F(CoordSystem, YTicksSitAtTheirRows)
{
    draw();
    // The bottom edge is itself a tick, -10 * 0.4 = -4. Index 42 is 16.8; 43 would be 17.2, above
    // the window.
    for (int j = -10; j <= 42; ++j) {
        const int py = NormY(s, j * (long double)s.FeinschrittY);
        EXPECT_EQ(z.pixel(81, py), Yellow) << j;
        EXPECT_EQ(z.pixel(80, py), j % 5 == 0 ? Yellow : Black) << j;
    }
    for (int v = -4; v <= 16; v += 2) {
        const int py = NormY(s, v);
        EXPECT_EQ(z.pixel(89, py), Yellow) << v;
        EXPECT_EQ(z.pixel(78, py), Yellow) << v;
        EXPECT_EQ(z.pixel(77, py), Black) << v;
    }
}

TEST_F(CoordSystem, LabelsAreWrittenBelowAndLeftOfTheTicks)
{
    draw();
    // Compared index by index, so the writing order counts too: 14 x labels from left to right,
    // then 11 y labels from bottom to top. Mode 6 centres the text on x, mode 8 on y.
    std::vector<TextRecord> expected;
    for (int v = -2; v <= 24; v += 2)
        expected.push_back({NormX(s, v), 615, 6, QString::number(v), 15, Yellow, Black});
    for (int v = -4; v <= 16; v += 2)
        expected.push_back({73, NormY(s, v), 8, QString::number(v), 15, Yellow, Black});
    const auto& got = z.recordedTexts();
    // Must be fatal: with more texts than expected, the loop would index past the end of the
    // expected list.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].x, expected[i].x) << i;
        EXPECT_EQ(got[i].y, expected[i].y) << i;
        EXPECT_EQ(got[i].mode, expected[i].mode) << i;
        EXPECT_EQ(got[i].text, expected[i].text) << i;
        EXPECT_EQ(got[i].fontHeight, 15);
        EXPECT_EQ(got[i].fontColor, Yellow);
        EXPECT_EQ(got[i].fillColor, Black);
    }
    // The glyphs of "24" stand in its cell, centred under the tick.
    const int w = z.textWidth(QStringLiteral("24"));
    EXPECT_GT(countIn(791 - w / 2, 615, w, 15, Yellow), 5);
    // The cell is 15 rows high, 615 to 629, so nothing may show from 630 on.
    EXPECT_EQ(countIn(791 - w / 2, 630, w, 5, Yellow), 0);
}

TEST_F(CoordSystem, LabelsKeepTheirDecimalsAndTheLeftEdgeTick)
{
    setWindow(-1.5, 3, -1);
    draw();
    QStringList xs;
    for (const TextRecord& r : z.recordedTexts())
        if (r.mode == 6)
            xs << r.text;
    EXPECT_EQ(xs, QStringList({"-1.5", "-1.0", "-0.5", "0.0", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0"}));
    // Here the left edge -1.5 is a multiple of the 0.5 step and gets a label, unlike -3 with a
    // step of 2.
    EXPECT_EQ(z.recordedTexts().front().x, 83);
    EXPECT_EQ(z.pixel(83, 613), Yellow);
}

TEST_F(CoordSystem, ZeroLineOnlyWhenAskedForAndVisible)
{
    const struct {
        bool nullLinie;
        double ymin;
        bool drawn;
    } cases[] = {{true, -4, true}, {false, -4, false}, {true, 0.5, false}, {true, -30, false}};
    for (const auto& c : cases) {
        s.NullLinie = c.nullLinie;
        setWindow(-3, 24, c.ymin);
        draw();
        // The row may lie outside the window: ymin = 0.5 puts it at 620, below the plot but still
        // on the surface, and ymin = -30 at -180, where there is no pixel to read.
        const int row = NormY(s, 0);
        SCOPED_TRACE(testing::Message() << c.nullLinie << " " << c.ymin << " row " << row);
        // A column between the labels 0 and 2, clear of ticks.
        const int col = NormX(s, 1.0);
        if (row >= 0 && row < 706)
            EXPECT_EQ(z.pixel(col, row), c.drawn ? Yellow : Black);
        if (c.drawn) {
            EXPECT_EQ(z.pixel(84, row), Yellow);
            EXPECT_EQ(z.pixel(790, row), Yellow);
            EXPECT_EQ(z.pixel(791, row), Black);
        }
    }
}

TEST_F(CoordSystem, BrushInForceFillsTheSurface)
{
    // Calls KoordinatenSystem directly, because draw() would set the brush to Black first.
    z.setFillColor(Green);
    KoordinatenSystem(z, axesViewOf(s), Black, false);
    EXPECT_EQ(z.pixel(400, 300), Green);
    EXPECT_EQ(z.pixel(40, 300), Green);
    KoordinatenSystem(z, axesViewOf(s), Black, true);  // the margin box sets the brush to Farbe
    EXPECT_EQ(z.pixel(400, 300), Black);
    EXPECT_EQ(z.fillColor(), Black);
}

TEST_F(CoordSystem, GridLeavesOutLinesOnTheWindowEdges)
{
    s.RasterX = s.RasterY = 1;
    const struct {
        double xmin, xmax;
        std::vector<int> columns;
    } cases[] = {{0.3, 2.5, {1, 2}}, {1, 3.5, {2, 3}}, {-1, 2.5, {-1, 0, 1, 2}}, {-3.5, -0.5, {-3, -2, -1}}};
    // A line on the left edge is left out for xmin = 1 but expected for xmin = -1. The bottom at
    // 0.25 keeps horizontal lines off that edge.
    for (const auto& c : cases) {
        setWindow(c.xmin, c.xmax, 0.25);
        draw();
        Raster(z, axesViewOf(s));
        SCOPED_TRACE(testing::Message() << c.xmin << " .. " << c.xmax);
        std::vector<int> blueColumns;
        // Row 300 must not carry a horizontal grid line in any of these windows, or the whole row
        // would count as blue. In the first one y = 1 falls on row 366.
        for (int x = 0; x < 833; ++x)
            if (z.pixel(x, 300) == Blue)
                blueColumns.push_back(x);
        std::vector<int> expected;
        for (int v : c.columns)
            expected.push_back(NormX(s, v));
        EXPECT_EQ(blueColumns, expected);
        // Vertical lines run from the bottom edge up to, not onto, the top edge.
        const int px = expected.front();
        EXPECT_EQ(z.pixel(px, 607), Blue);
        EXPECT_EQ(z.pixel(px, 57), Blue);
        EXPECT_EQ(z.pixel(px, 56), Yellow);
        // Rows: y from 0.25 up; the line at y = 1 spans the window, end excluded.
        const int py = NormY(s, 1);
        EXPECT_EQ(z.pixel(83, py), Blue);
        EXPECT_EQ(z.pixel(790, py), Blue);
        EXPECT_EQ(z.pixel(791, py), Black);
        // The grid is blue, yet the pen is left orange; whatever draws next must not count on the
        // old pen.
        EXPECT_EQ(z.penColor(), Orange);
        EXPECT_EQ(z.penWidth(), 1);
    }
}

TEST_F(CoordSystem, AxisTitlesPerFunction)
{
    draw();
    // Drops the tick labels, so that the record holds titles alone.
    z.clearRecord();
    s.FunktionsNummer = 1;
    Achsenbeschriftung(z, axesViewOf(s));
    const int w = z.textWidth(QStringLiteral("Höhe"));
    EXPECT_GT(countIn(10, 10, w, 15, Yellow), 5);
    EXPECT_EQ(countIn(10 + w + 2, 10, 10, 15, Yellow), 0);  // ink may overhang a pixel
    // The second call draws on the same surface and adds to the same record, so the ink is counted
    // before it. The first three expected entries belong to function 1, the last two to function
    // 3.
    s.FunktionsNummer = 3;
    Achsenbeschriftung(z, axesViewOf(s));
    const struct {
        int x, y, mode;
        const char* text;
    } expected[] = {{813, 380, 9, "horiz. Entfernung in m"}, {10, 10, 3, "Höhe"}, {10, 30, 3, "in m"},
                    {813, 312, 9, "x"},                      {73, 6, 9, "f(x)"}};
    const auto& got = z.recordedTexts();
    ASSERT_EQ(got.size(), 5u);
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].x, expected[i].x);
        EXPECT_EQ(got[i].y, expected[i].y);
        EXPECT_EQ(got[i].mode, expected[i].mode);
        // The literals are UTF-8; read as Latin-1, the ö would become two characters.
        EXPECT_EQ(got[i].text, QString::fromUtf8(expected[i].text));
        EXPECT_EQ(got[i].fontHeight, 15);
        EXPECT_EQ(got[i].fontColor, Yellow);
    }
    EXPECT_EQ(z.penColor(), Yellow);
}
