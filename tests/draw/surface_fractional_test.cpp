// SPDX-License-Identifier: GPL-3.0-or-later
// The surface at a fractional scale (a design scale times the screen's
// ratio): boxes, lines and text cells cover whole device pixels between
// snapped edges, k rounded wide, in pure colours; the finer shapes at device
// resolution. And back at k = 1 the very pixels of an unscaled surface.
#include "draw/devicescale.h"
#include "draw/surface.h"

#include "lesson_fixture.h"

#include <QRect>
#include <QSet>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr QRgb Pen = 0xFF0000FF;
constexpr QRgb Fill = 0xFF00FF00;
constexpr QRgb Black = 0xFF000000;
constexpr QRgb Yellow = 0xFFFFFF00;

int E(long long v, double k) { return int(deviceEdge(v, k)); }

// Device pixels of the colour, as one bounding box and a count.
struct Ink {
    QRect box;
    long count = 0;
};

Ink inkOf(const QImage& img, QRgb colour)
{
    Ink ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) == colour) {
                ink.box |= QRect(x, y, 1, 1);
                ++ink.count;
            }
    return ink;
}

}  // namespace

TEST(SurfaceFractional, DeviceEdgesTileTheDevice)
{
    // k = 1.5: blocks of 2, 1, 2, 1 ... pixels; whole k: k x k blocks.
    EXPECT_EQ(E(0, 1.5), 0);
    EXPECT_EQ(E(1, 1.5), 2);
    EXPECT_EQ(E(2, 1.5), 3);
    EXPECT_EQ(E(3, 1.5), 5);
    EXPECT_EQ(E(-1, 1.5), -1);
    EXPECT_EQ(E(7, 2.0), 14);
    EXPECT_EQ(E(7, 1.0), 7);
    EXPECT_EQ(deviceWidth(1, 1.5), 2);
    EXPECT_EQ(deviceWidth(1, 1.25), 1);
    EXPECT_EQ(deviceWidth(1, 0.6), 1);
    EXPECT_EQ(deviceWidth(3, 1.5), 5);

    Surface z;
    z.setPenColor(Pen);
    z.setScale(1.5);
    EXPECT_EQ(z.scale(), 1.5);
    EXPECT_EQ(z.image().size(), QSize(1250, 1059));
    EXPECT_EQ(z.image().devicePixelRatio(), 1.5);
    EXPECT_EQ(z.width(), 833);
    EXPECT_EQ(z.penColor(), Pen);
    z.setScale(0.1);
    EXPECT_EQ(z.scale(), 0.25);
}

// Each axis-parallel thin line covers exactly the device rectangle the rule
// gives, and nothing else is touched: no half-bright neighbour.
TEST(SurfaceFractional, AxisParallelLinesAreSolidRunsKRoundedWide)
{
    struct Case {
        double k;
        QPoint a, b;
    };
    const Case cases[] = {
        {1.5, {5, 51}, {300, 51}}, {1.5, {300, 51}, {5, 51}}, {1.5, {41, 10}, {41, 400}},
        {1.5, {41, 400}, {41, 10}}, {1.25, {7, 33}, {210, 33}}, {2.5, {210, 33}, {7, 33}},
        {0.6, {20, 101}, {20, 300}}, {1.75, {3, 704}, {900, 704}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "k " << c.k << " " << c.a.x() << "," << c.a.y() << " -> "
                                        << c.b.x() << "," << c.b.y());
        Surface z;
        z.setScale(c.k);
        z.setPenColor(Pen);
        z.dline(c.a.x(), c.a.y(), c.b.x(), c.b.y());
        const int n = deviceWidth(1, c.k);
        const bool horizontal = c.a.y() == c.b.y();
        const int from = horizontal ? c.a.x() : c.a.y(), to = horizontal ? c.b.x() : c.b.y();
        const int across = horizontal ? c.a.y() : c.a.x();
        // Logical pixels from..to-1 (or to+1..from): their blocks' outer edges.
        const int lo = from < to ? E(from, c.k) : E(to + 1, c.k);
        const int hi = from < to ? E(to, c.k) : E(from + 1, c.k);
        QRect want = horizontal ? QRect(QPoint(lo, E(across, c.k)), QPoint(hi - 1, E(across, c.k) + n - 1))
                                : QRect(QPoint(E(across, c.k), lo), QPoint(E(across, c.k) + n - 1, hi - 1));
        want &= z.image().rect();
        const QImage img = z.image();
        const Ink ink = inkOf(img, Pen);
        EXPECT_EQ(ink.box, want);
        EXPECT_EQ(ink.count, long(want.width()) * want.height());
        EXPECT_EQ(inkOf(img, color::Background).count, long(img.width()) * img.height() - ink.count);
    }
}

// The outline is k rounded wide on every side, the inside pure fill, the
// outer edges snapped; a 3-pixel pen reaches k rounded outside.
TEST(SurfaceFractional, BoxesHaveSnappedEdgesAndWholePixelOutlines)
{
    struct Case {
        double k;
        int pen;
    };
    for (const Case& c : {Case{1.5, 1}, Case{1.5, 3}, Case{1.25, 1}, Case{2.5, 1}}) {
        SCOPED_TRACE(testing::Message() << "k " << c.k << " pen " << c.pen);
        Surface z;
        z.setScale(c.k);
        z.setPenColor(Pen);
        z.dsetlinestyle(0, c.pen, 0);
        z.Kasten(101, 61, 11, 21, Fill);  // corners in either order
        const int w = deviceWidth(c.pen, c.k);
        const int out = int(std::llround((c.pen - 1) / 2 * c.k));
        const QRect outer(QPoint(E(11, c.k) - out, E(21, c.k) - out),
                          QPoint(E(101, c.k) + out - 1, E(61, c.k) + out - 1));
        const QRect inner = outer.adjusted(w, w, -w, -w);
        const QImage img = z.image();
        const Ink pen = inkOf(img, Pen), fill = inkOf(img, Fill);
        EXPECT_EQ(pen.box, outer);
        EXPECT_EQ(fill.box, inner);
        EXPECT_EQ(fill.count, long(inner.width()) * inner.height());
        EXPECT_EQ(pen.count, long(outer.width()) * outer.height() - fill.count);
        // The middle row crosses exactly w pen pixels on each side.
        const int y = inner.center().y();
        for (int i = 0; i < w; ++i) {
            EXPECT_EQ(img.pixel(outer.left() + i, y), Pen);
            EXPECT_EQ(img.pixel(outer.right() - i, y), Pen);
        }
        EXPECT_EQ(img.pixel(outer.left() - 1, y), color::Background);
        EXPECT_EQ(img.pixel(outer.left() + w, y), Fill);
    }
}

// Neighbouring boxes meet without gap or overlap, whatever the blocks' sizes.
TEST(SurfaceFractional, AdjacentBoxesTile)
{
    Surface z;
    z.setScale(1.5);
    for (auto [x, c] : {std::pair{10, Pen}, std::pair{11, Fill}, std::pair{12, Pen}}) {
        z.setPenColor(c);
        z.Kasten(x, 10, x + 1, 40, c);
    }
    const QImage img = z.image();
    // Columns 15, 16 | 17 | 18, 19: 2, 1 and 2 device pixels.
    const int y = E(20, 1.5);
    EXPECT_EQ(img.pixel(14, y), color::Background);
    EXPECT_EQ(img.pixel(15, y), Pen);
    EXPECT_EQ(img.pixel(16, y), Pen);
    EXPECT_EQ(img.pixel(17, y), Fill);
    EXPECT_EQ(img.pixel(18, y), Pen);
    EXPECT_EQ(img.pixel(19, y), Pen);
    EXPECT_EQ(img.pixel(20, y), color::Background);
}

// A slanted thin line: two device pixels thick across its major direction,
// pure pen colour, near the ideal line, from the start block to the end
// block (left out).
TEST(SurfaceFractional, SlantedLineIsKRoundedThickAtDeviceResolution)
{
    const double k = 1.5;
    for (auto [a, b] : {std::pair{QPoint(10, 10), QPoint(61, 35)}, std::pair{QPoint(61, 35), QPoint(10, 10)}}) {
        Surface z;
        z.setScale(k);
        z.setPenColor(Pen);
        z.dline(a.x(), a.y(), b.x(), b.y());
        const QImage img = z.image();
        const bool back = b.x() < a.x();
        const int first = back ? E(a.x() + 1, k) - 1 : E(a.x(), k);
        const int last = back ? E(b.x() + 1, k) : E(b.x(), k) - 1;
        const double slope = double(E(b.y(), k) - E(a.y(), k)) / (E(b.x(), k) - E(a.x(), k));
        for (int m = std::min(first, last) - 2; m <= std::max(first, last) + 2; ++m) {
            std::vector<int> at;
            for (int n = 0; n < img.height(); ++n) {
                const QRgb c = img.pixel(m, n);
                ASSERT_TRUE(c == Pen || c == color::Background) << m << "," << n;
                if (c == Pen)
                    at.push_back(n);
            }
            if (m < std::min(first, last) || m > std::max(first, last)) {
                EXPECT_TRUE(at.empty()) << m;
                continue;
            }
            ASSERT_EQ(at.size(), 2u) << m;
            EXPECT_EQ(at[1], at[0] + 1) << m;
            const double ideal = E(a.y(), k) + (m - E(a.x(), k)) * slope;
            EXPECT_LE(std::fabs(at[0] - ideal), 1.0) << m;
        }
    }
}

TEST(SurfaceFractional, WideLineBandAndEllipseInTheSnappedBox)
{
    const double k = 1.5;
    Surface z;
    z.setScale(k);
    z.setPenColor(Pen);
    z.dsetlinestyle(0, 3, 0);
    z.dline(100, 201, 300, 201);
    const QImage line = z.image();
    int run = 0;
    for (int y = 280; y < 330; ++y) {
        const QRgb c = line.pixel(300, y);
        ASSERT_TRUE(c == Pen || c == color::Background) << y;
        run += c == Pen;
    }
    EXPECT_EQ(run, deviceWidth(3, k));  // 5 device rows, around row 201's block

    Surface e;
    e.setScale(k);
    e.setPenColor(Pen);
    e.setFillColor(Fill);
    e.ellipse(101, 101, 161, 141);
    const QImage img = e.image();
    const QRect box(QPoint(E(101, k), E(101, k)), QPoint(E(161, k) - 1, E(141, k) - 1));
    const Ink pen = inkOf(img, Pen);
    EXPECT_EQ(pen.box, box);
    EXPECT_EQ(img.pixel(box.center()), Fill);
    EXPECT_EQ(img.pixel(box.topLeft() + QPoint(2, 2)), color::Background);
}

// The cell is filled exactly between its snapped edges; the glyphs are drawn
// at device size inside it; width, position and record stay logical.
TEST(SurfaceFractional, TextCellIsSnappedAndGlyphsAreScaled)
{
    const QString t = QStringLiteral("Verlauf der Skipiste");
    for (double k : {1.5, 0.6}) {
        SCOPED_TRACE(k);
        Surface one, z;
        z.setScale(k);
        for (Surface* s : {&one, &z}) {
            s->setRecording(true);
            s->setFillColor(Black);
            s->dsettextstyle(20, 0, Yellow);
            s->textxy(101, 201, 1, t);
        }
        EXPECT_EQ(z.textWidth(t), one.textWidth(t));
        EXPECT_EQ(z.position(), one.position());
        ASSERT_EQ(z.recordedTexts().size(), 1u);
        const int W = one.textWidth(t);
        const QRect cell(QPoint(E(101, k), E(181, k)), QPoint(E(101 + W, k) - 1, E(201, k) - 1));
        const QImage img = z.image();
        // Everything not background lies in the cell; its corners are black.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != color::Background)
                    ASSERT_TRUE(cell.contains(x, y)) << x << "," << y;
        for (QPoint c : {cell.topLeft(), cell.topRight(), cell.bottomLeft(), cell.bottomRight()})
            EXPECT_EQ(img.pixel(c), Black);
        // The ink spans about k times the width it has at k = 1.
        auto glyphs = [](const QImage& cellImage) {
            Ink ink;
            for (int y = 0; y < cellImage.height(); ++y)
                for (int x = 0; x < cellImage.width(); ++x)
                    if (cellImage.pixel(x, y) != Black) {
                        ink.box |= QRect(x, y, 1, 1);
                        ++ink.count;
                    }
            return ink;
        };
        const Ink ink = glyphs(img.copy(cell)), ink1 = glyphs(one.image().copy(101, 181, W, 20));
        ASSERT_GT(ink.count, 0);
        EXPECT_NEAR(ink.box.width(), k * ink1.box.width(), 3);
        EXPECT_NEAR(ink.box.height(), k * ink1.box.height(), 3);
    }
}

// The lesson picture at k = 1.5: the drawing's yellow frame is an unbroken
// two-pixel line on all four sides; the same texts at the same places.
TEST(SurfaceFractional, LessonPictureFrameIsUnbrokenAtOneAndAHalf)
{
    LessonCore one(1), big(1);
    big.c.ZeichenFlaeche1.setScale(1.5);
    for (LessonCore* l : {&one, &big}) {
        l->c.ZeichenFlaeche1.setRecording(true);
        redraw(l->c);
    }
    const Surface& a = one.c.ZeichenFlaeche1;
    const Surface& b = big.c.ZeichenFlaeche1;
    ASSERT_EQ(a.recordedTexts().size(), b.recordedTexts().size());
    for (size_t i = 0; i < a.recordedTexts().size(); ++i) {
        EXPECT_EQ(a.recordedTexts()[i].text, b.recordedTexts()[i].text);
        EXPECT_EQ(QPoint(a.recordedTexts()[i].x, a.recordedTexts()[i].y),
                  QPoint(b.recordedTexts()[i].x, b.recordedTexts()[i].y));
    }
    const QImage img = b.image();
    const int w = img.width(), h = img.height();
    ASSERT_EQ(QSize(w, h), QSize(1250, 1059));
    for (int x = 0; x < w; ++x)
        for (int y : {0, 1, h - 2, h - 1})
            ASSERT_EQ(img.pixel(x, y), Yellow) << x << "," << y;
    for (int y = 0; y < h; ++y)
        for (int x : {0, 1, w - 2, w - 1})
            ASSERT_EQ(img.pixel(x, y), Yellow) << x << "," << y;
    // Right inside the frame the picture goes on: not yellow there.
    EXPECT_NE(img.pixel(w / 2, 2), Yellow);
}

// Scaled and back to 1: the picture is the unscaled surface's, pixel for pixel.
TEST(SurfaceFractional, BackAtOneEveryPixelIsAsBefore)
{
    LessonCore plain(1), back(1);
    back.c.ZeichenFlaeche1.setScale(1.5);
    redraw(back.c);
    back.c.ZeichenFlaeche1.setScale(1.0);
    redraw(back.c);
    redraw(plain.c);
    EXPECT_EQ(back.c.ZeichenFlaeche1.image().devicePixelRatio(), 1.0);
    EXPECT_TRUE(back.c.ZeichenFlaeche1.image() == plain.c.ZeichenFlaeche1.image());
}
