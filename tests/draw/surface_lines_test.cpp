// SPDX-License-Identifier: GPL-3.0-or-later
// Lines and boxes on the surface: end pixels, extents, clipping far out.
#include "draw/surface.h"

#include <QImage>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Draws single shapes on a Surface at its default size of 833 x 706 and reads the pixels back, so
// the expected values are exact positions and counts in pure colours. Probing pixels just inside
// and just outside an edge fixes where a shape ends, and counting one colour over the whole image
// catches strays that the probes miss. Far-out coordinates go up to the limits of int and have to
// give the same geometry as near ones.
constexpr QRgb Red = 0xFFFF0000, Blue = 0xFF0000FF, Green = 0xFF00FF00;

struct Line {
    int x1, y1, x2, y2;
};

// Distance of the pixel (x, y) from the infinite line through l.
long double distance(const Line& l, int x, int y)
{
    // The cast comes before the subtraction because INT_MAX - INT_MIN does not fit an int; here it
    // gives 4294967295. A line of zero length would divide zero by zero, so callers pass lines
    // with two different ends.
    const long double dx = (long double)l.x2 - l.x1, dy = (long double)l.y2 - l.y1;
    return std::fabs((x - (long double)l.x1) * dy - (y - (long double)l.y1) * dx) /
           std::sqrt(dx * dx + dy * dy);
}

int countColor(const Surface& s, QRgb c)
{
    const QImage& img = s.image();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == c;
    return n;
}

} // namespace

TEST(SurfaceLine, OnePixelLineLeavesOutItsEndPixel)
{
    // Both directions, both major axes, diagonals and uneven slopes. {50, 60, 47, 70} goes 3
    // across and 10 down, so it must set 10 pixels.
    const Line cases[] = {{10, 10, 20, 10}, {20, 10, 10, 10}, {5, 5, 5, 15},
                          {30, 40, 40, 30}, {0, 0, 9, 3}, {50, 60, 47, 70}};
    for (const Line& l : cases) {
        // A fresh surface for each case, so that the colour count belongs to one line alone.
        Surface s;
        s.setPenColor(Red);
        s.dline(l.x1, l.y1, l.x2, l.y2);
        SCOPED_TRACE(testing::Message() << l.x1 << "," << l.y1 << " -> " << l.x2 << "," << l.y2);
        EXPECT_EQ(s.pixel(l.x1, l.y1), Red);
        EXPECT_EQ(s.pixel(l.x2, l.y2), color::Background);
        // One pixel per step along the longer axis, end excluded.
        EXPECT_EQ(countColor(s, Red), std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1)));
        EXPECT_EQ(s.position(), QPoint(l.x2, l.y2));
    }
}

TEST(SurfaceLine, ZeroLengthLineSetsNothing)
{
    Surface s;
    s.setPenColor(Red);
    // Start and end are the same pixel, and the end is left out, so nothing remains to draw,
    // whether by dline or by lineTo to the current position.
    s.dline(40, 40, 40, 40);
    s.moveTo(7, 8);
    s.lineTo(7, 8);
    EXPECT_EQ(countColor(s, Red), 0);
    EXPECT_EQ(s.position(), QPoint(7, 8));
}

TEST(SurfaceLine, LineToContinuesFromCurrentPosition)
{
    Surface s;
    s.setPenColor(Red);
    s.moveTo(10, 10);
    s.lineTo(20, 10);
    // The first line leaves out (20, 10) as its end and the second sets it as its start. A chain
    // of lineTo calls therefore has no gap at its corners and lacks only its very last point.
    s.lineTo(20, 20);
    EXPECT_EQ(s.pixel(19, 10), Red);
    EXPECT_EQ(s.pixel(20, 10), Red);  // start of the second line
    EXPECT_EQ(s.pixel(20, 19), Red);
    EXPECT_EQ(s.pixel(20, 20), color::Background);
}

// Far-out and extreme coordinates: only pixels of the true line appear inside,
// one per column (or row) that the line crosses.
TEST(SurfaceLine, FarOutLinesDrawOnlyTheTrueLineInside)
{
    // Each line crosses the surface although its ends lie far outside. The fifth runs along x + y
    // = 999, so it enters the picture at column 294 on the bottom row, 705. The fourth moves one
    // column over some two thousand million rows and so stays at column 400 in view.
    const Line cases[] = {{INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                          {INT_MAX, 300, INT_MIN, 200},
                          {-1000000000, 5, 2000000000, 700},
                          {400, 300, 401, INT_MAX},
                          {INT_MIN + 1000, INT_MAX, INT_MAX, INT_MIN + 1000},
                          {-5000, -3000, 9000, 6000},
                          {100, -2147483000, 700, 2147483000}};
    for (const Line& l : cases) {
        Surface s;
        s.setPenColor(Red);
        s.dline(l.x1, l.y1, l.x2, l.y2);
        SCOPED_TRACE(testing::Message() << l.x1 << "," << l.y1 << " -> " << l.x2 << "," << l.y2);
        const QImage& img = s.image();
        // The longer axis decides whether columns or rows are counted; an exact diagonal counts as
        // x-major, and either choice would do there.
        const bool xMajor = std::fabs((long double)l.x2 - l.x1) >= std::fabs((long double)l.y2 - l.y1);
        std::vector<int> perLine(xMajor ? img.width() : img.height(), 0);
        int total = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == Red) {
                    // The pixel nearest to the line is at most half a pixel off across the major
                    // axis, and its perpendicular distance is no larger. 0.75 leaves a little room
                    // for rounding in the clipping.
                    EXPECT_LE(distance(l, x, y), 0.75L) << x << "," << y;
                    ++perLine[xMajor ? x : y];
                    ++total;
                }
        // Without this an empty picture would pass, since the other checks only limit what is
        // drawn.
        EXPECT_GT(total, 0);
        for (int n : perLine)
            EXPECT_LE(n, 1);
    }
}

TEST(SurfaceLine, LineEntirelyOutsideDrawsNothing)
{
    Surface s;
    s.setPenColor(Red);
    // The line rises only to row -1, just above the picture. Row 706 and column 833 below are
    // likewise the first ones outside.
    s.dline(-10, -10, INT_MAX, -1);
    s.dline(INT_MIN, 706, INT_MAX, 706);
    s.dline(833, INT_MIN, 833, INT_MAX);
    s.dsetlinestyle(0, 3, 0);
    // The 3-pixel pen covers rows -11 to -9 here, so its width does not reach the picture either.
    s.dline(-10, -10, INT_MAX, -10);
    EXPECT_EQ(countColor(s, Red), 0);
}

TEST(SurfaceLine, WideLineIsCentredWithRoundEnds)
{
    Surface s;
    s.setPenColor(Red);
    s.dsetlinestyle(0, 3, 1.0);
    EXPECT_EQ(s.penWidth(), 3);
    s.dline(20, 30, 60, 30);
    s.dline(100, 20, 100, 80);
    // A width of 3 takes one pixel on either side of the line: rows 29 to 31, and for the vertical
    // line columns 99 to 101.
    for (int y : {29, 30, 31})
        EXPECT_EQ(s.pixel(40, y), Red) << y;
    EXPECT_EQ(s.pixel(40, 28), color::Background);
    EXPECT_EQ(s.pixel(40, 32), color::Background);
    for (int x : {99, 100, 101})
        EXPECT_EQ(s.pixel(x, 50), Red) << x;
    EXPECT_EQ(s.pixel(98, 50), color::Background);
    EXPECT_EQ(s.pixel(102, 50), color::Background);
    // Rounded ends reach one pixel past the end points on the axis, not the corners.
    EXPECT_EQ(s.pixel(61, 30), Red);
    EXPECT_EQ(s.pixel(19, 30), Red);
    EXPECT_EQ(s.pixel(62, 30), color::Background);
    EXPECT_EQ(s.pixel(18, 28), color::Background);
    EXPECT_EQ(s.position(), QPoint(100, 80));
}

TEST(SurfaceLine, WideLineFarOutStaysOnItsPath)
{
    Surface s;
    s.setPenColor(Red);
    s.dsetlinestyle(0, 3, 1.0);
    s.dline(INT_MIN, 300, INT_MAX, 300);
    EXPECT_EQ(s.pixel(0, 300), Red);
    EXPECT_EQ(s.pixel(832, 301), Red);
    EXPECT_EQ(s.pixel(400, 302), color::Background);
    // Rows 299 to 301 over all 833 columns. The round ends lie far outside, so neither a missing
    // column nor a stray pixel can hide in the count.
    EXPECT_EQ(countColor(s, Red), 3 * 833);
}

TEST(SurfaceBox, KastenCoversSmallerToLargerCornerMinusOne)
{
    // The same two corners in all four orders; each has to give the box of pixels 0 to 9, with row
    // 10 and column 10 left free.
    const Line corners[] = {{0, 0, 10, 10}, {10, 10, 0, 0}, {10, 0, 0, 10}, {0, 10, 10, 0}};
    for (const Line& c : corners) {
        Surface s;
        s.setPenColor(Red);
        s.Kasten(c.x1, c.y1, c.x2, c.y2, Blue);
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " / " << c.x2 << "," << c.y2);
        // Kasten keeps its colour as the surface's fill colour, unlike rectangle, which only uses
        // the one already set.
        EXPECT_EQ(s.fillColor(), Blue);
        for (int i = 0; i <= 9; ++i) {
            EXPECT_EQ(s.pixel(i, 0), Red);
            EXPECT_EQ(s.pixel(i, 9), Red);
            EXPECT_EQ(s.pixel(0, i), Red);
            EXPECT_EQ(s.pixel(9, i), Red);
            EXPECT_EQ(s.pixel(i, 10), color::Background);
            EXPECT_EQ(s.pixel(10, i), color::Background);
        }
        // The box is 10 pixels wide and high, and the outline takes one on every side, which
        // leaves 8 x 8 for the fill.
        EXPECT_EQ(countColor(s, Blue), 8 * 8);
        EXPECT_EQ(s.pixel(1, 1), Blue);
        EXPECT_EQ(s.pixel(8, 8), Blue);
    }
}

TEST(SurfaceBox, RectangleUsesFillColourWithoutChangingIt)
{
    Surface s;
    s.setPenColor(Red);
    s.setFillColor(Green);
    // The larger corner comes first: the box covers columns 90 to 99 and rows 190 to 199.
    s.rectangle(100, 200, 90, 190);
    EXPECT_EQ(s.fillColor(), Green);
    EXPECT_EQ(s.pixel(90, 190), Red);
    EXPECT_EQ(s.pixel(99, 199), Red);
    EXPECT_EQ(s.pixel(95, 195), Green);
    EXPECT_EQ(s.pixel(100, 195), color::Background);
    EXPECT_EQ(s.pixel(95, 200), color::Background);
}

TEST(SurfaceBox, BoxesReachingFarOutAreClipped)
{
    Surface s;
    s.setPenColor(Red);
    s.Kasten(INT_MIN, INT_MIN, INT_MAX, INT_MAX, Blue);
    // The outline lies wholly out of view, so every pixel of the surface is fill.
    EXPECT_EQ(countColor(s, Blue), 833 * 706);
    s.Kasten(INT_MIN, 10, 20, 20, Green);
    EXPECT_EQ(s.pixel(0, 10), Red);
    EXPECT_EQ(s.pixel(19, 15), Red);
    // The left edge is far outside, so column 0 shows the inside of the box and not an outline
    // drawn along the border of the picture. Column 20 still holds the blue of the first box.
    EXPECT_EQ(s.pixel(0, 15), Green);
    EXPECT_EQ(s.pixel(20, 15), Blue);
}

TEST(SurfaceBox, WidePenOutlineIsCentredOnTheBoxEdge)
{
    Surface s;
    s.setPenColor(Red);
    s.dsetlinestyle(0, 3, 0);
    s.Kasten(10, 10, 30, 30, Blue);
    // The left edge pixel is column 10, so the pen covers 9 to 11. The right one is column 29, the
    // corner minus one, and the pen covers 28 to 30.
    EXPECT_EQ(s.pixel(9, 20), Red);
    EXPECT_EQ(s.pixel(11, 20), Red);
    EXPECT_EQ(s.pixel(12, 20), Blue);
    EXPECT_EQ(s.pixel(8, 20), color::Background);
    EXPECT_EQ(s.pixel(30, 20), Red);
    EXPECT_EQ(s.pixel(31, 20), color::Background);
}

TEST(SurfaceShape, EllipseFollowsTheBoxRule)
{
    Surface s;
    s.setPenColor(Red);
    s.setFillColor(Blue);
    s.ellipse(30, 20, 10, 10);  // columns 10..29, rows 10..19
    EXPECT_EQ(s.pixel(10, 15), Red);
    EXPECT_EQ(s.pixel(29, 15), Red);
    EXPECT_EQ(s.pixel(20, 10), Red);
    EXPECT_EQ(s.pixel(20, 19), Red);
    EXPECT_EQ(s.pixel(9, 15), color::Background);
    EXPECT_EQ(s.pixel(30, 15), color::Background);
    EXPECT_EQ(s.pixel(20, 9), color::Background);
    EXPECT_EQ(s.pixel(20, 20), color::Background);
    EXPECT_EQ(s.pixel(20, 15), Blue);
    EXPECT_EQ(s.pixel(10, 10), color::Background);  // corner of the box
}

TEST(SurfaceShape, PolygonFillsAlternately)
{
    Surface s;
    s.setPenColor(Red);
    s.setFillColor(Blue);
    // A pentagram: the tips are inside once, the centre twice.
    const double cx = 200, cy = 200, r = 150;
    std::vector<QPoint> star;
    for (int i = 0; i < 5; ++i) {
        // Steps of 144 degrees from the top join every second corner, so the edges cross and
        // enclose the centre twice. star[0] is (200, 50).
        const double a = -M_PI / 2 + i * 4 * M_PI / 5;
        star.emplace_back(int(std::lround(cx + r * std::cos(a))), int(std::lround(cy + r * std::sin(a))));
    }
    s.polygon(star);
    // This tells the alternating rule from one that fills whatever is enclosed at all, which would
    // make the centre blue.
    EXPECT_EQ(s.pixel(200, 200), color::Background);
    EXPECT_EQ(s.pixel(200, 100), Blue);  // upper tip
    EXPECT_EQ(s.pixel(200, 49), color::Background);
    EXPECT_EQ(s.pixel(star[0].x(), star[0].y()), Red);
}

TEST(SurfaceShape, PolygonWithFarOutCornersFillsTheVisiblePart)
{
    Surface s;
    s.setPenColor(Red);
    s.setFillColor(Blue);
    // Two edges are in view: 733 pixels on row 100 and 606 on column 100, sharing a corner, 1338
    // in all. An outline along even one clip border would add about 600 or more and break the
    // limit of 1800 below.
    s.polygon({QPoint(100, 100), QPoint(2000000000, 100), QPoint(100, 2000000000)});
    EXPECT_EQ(s.pixel(500, 500), Blue);
    EXPECT_EQ(s.pixel(832, 705), Blue);
    EXPECT_EQ(s.pixel(100, 400), Red);
    EXPECT_EQ(s.pixel(400, 100), Red);
    EXPECT_EQ(s.pixel(99, 400), color::Background);
    EXPECT_EQ(s.pixel(400, 99), color::Background);
    // Edges along the clip border stay out of sight.
    EXPECT_EQ(countColor(s, Red) < 2 * 900, true);
}

TEST(SurfaceState, ClearResetsFontAndFillButKeepsPen)
{
    Surface s;
    EXPECT_EQ(s.penColor(), 0xFF000000);
    EXPECT_EQ(s.penWidth(), 1);
    // Pen, font and fill are all changed first, the fill by Kasten, so that the checks after clear
    // can tell a reset value from a kept one.
    s.setPenColor(Green);
    s.dsetlinestyle(0, 3, 0);
    s.dsettextstyle(20, 0, Red);
    s.Kasten(0, 0, 100, 100, Blue);
    s.clear();
    EXPECT_EQ(s.pixel(50, 50), color::Background);
    EXPECT_EQ(s.pixel(0, 0), color::Background);
    EXPECT_EQ(s.fillColor(), color::Background);
    EXPECT_EQ(s.fontHeight(), WindowFontHeight);
    EXPECT_EQ(s.fontColor(), color::WindowText);
    EXPECT_EQ(s.penColor(), Green);
    EXPECT_EQ(s.penWidth(), 3);
}

TEST(SurfaceState, ImageHandedOutDoesNotChangeWithLaterDrawing)
{
    Surface s;
    s.setPenColor(Red);
    s.dline(0, 0, 10, 0);
    // The picture is held across later drawing, so the surface must not paint into pixel data it
    // shares with it. Both a thin and a wide line are tried.
    const QImage before = s.image();
    s.dline(0, 5, 10, 5);
    s.dsetlinestyle(0, 3, 0);
    s.dline(0, 20, 10, 20);
    EXPECT_EQ(before.pixel(5, 5), color::Background);
    EXPECT_EQ(before.pixel(5, 20), color::Background);
    EXPECT_EQ(s.pixel(5, 5), Red);
    EXPECT_EQ(s.pixel(5, 20), Red);
    // A copied surface has its own picture: clearing the source leaves the copy's line in place.
    const Surface copy = s;
    s.clear();
    EXPECT_EQ(copy.pixel(5, 20), Red);
}

// A line clip leaves the line's own pixels inside the rectangle and none
// outside it, thin and wide, at design scale 1 and 1.5; lifting it draws
// the whole line again.
TEST(SurfaceLine, LineClipKeepsTheLinesPixelsInsideTheRectangleOnly)
{
    const QRect clip(50, 30, 100, 60);  // logical 50..149 x 30..89
    for (double k : {1.0, 1.5}) {
        for (int width : {1, 3}) {
            SCOPED_TRACE(testing::Message() << "k " << k << " width " << width);
            Surface whole, clipped;
            for (Surface* s : {&whole, &clipped}) {
                s->setScale(k);
                s->setPenColor(Red);
                s->dsetlinestyle(0, width, 1.0);
            }
            whole.dline(20, 10, 300, 150);
            clipped.setLineClip(clip);
            clipped.dline(20, 10, 300, 150);
            const QImage& a = whole.image();
            const QImage& b = clipped.image();
            int inside = 0;
            for (int y = 0; y < b.height(); ++y)
                for (int x = 0; x < b.width(); ++x) {
                    // A device pixel belongs to the clip by its centre. At k = 1.5 pixel 75 maps
                    // to 50.33 and is inside, pixel 74 maps to 49.67 and is outside.
                    const QPointF logical((x + 0.5) / k, (y + 0.5) / k);
                    const bool in = logical.x() >= clip.left() && logical.x() < clip.right() + 1
                                    && logical.y() >= clip.top() && logical.y() < clip.bottom() + 1;
                    if (b.pixel(x, y) == Red) {
                        EXPECT_TRUE(in) << x << "," << y;
                        // Clipping must not shift the line: a clipped pixel has to be one of the
                        // whole line's. The branch below checks the reverse, that no pixel inside
                        // the clip is lost.
                        EXPECT_EQ(a.pixel(x, y), Red) << x << "," << y;
                        ++inside;
                    } else if (in) {
                        EXPECT_NE(a.pixel(x, y), Red) << x << "," << y;
                    }
                }
            EXPECT_GT(inside, 50);
            // An empty rectangle lifts the clip. The pixels already there are part of the same
            // line, so drawing over them must end at the whole line's count.
            clipped.setLineClip(QRect());
            clipped.dline(20, 10, 300, 150);
            EXPECT_EQ(countColor(clipped, Red), countColor(whole, Red));
        }
    }
}
