// SPDX-License-Identifier: GPL-3.0-or-later
// The surface at a scale factor of 2 (a high-density screen) against the
// same drawing at scale 1.
#include "draw/surface.h"

#include "lesson_fixture.h"

#include <QRect>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr QRgb Pen = 0xFF0000FF;
constexpr QRgb Fill = 0xFF00FF00;
constexpr QRgb Black = 0xFF000000;

// Nearest-neighbour enlargement: what a merely scaled-up picture would be.
QImage upscaled(const QImage& img, int k)
{
    QImage out(img.width() * k, img.height() * k, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.setPixel(x, y, img.pixel(x / k, y / k));
    return out;
}

// Logical blocks whose k x k device pixels are not all one colour.
int mixedBlocks(const QImage& img, int k, QRect logical)
{
    int n = 0;
    for (int y = logical.top(); y <= logical.bottom(); ++y)
        for (int x = logical.left(); x <= logical.right(); ++x) {
            const QRgb first = img.pixel(x * k, y * k);
            bool mixed = false;
            for (int dy = 0; dy < k && !mixed; ++dy)
                for (int dx = 0; dx < k && !mixed; ++dx)
                    mixed = img.pixel(x * k + dx, y * k + dy) != first;
            n += mixed;
        }
    return n;
}

struct Pair {
    Surface one;
    Surface two;
    Pair() { two.setScale(2); }
    void draw(const std::function<void(Surface&)>& f)
    {
        f(one);
        f(two);
    }
};

}  // namespace

TEST(SurfaceScale, SizeRatioAndLogicalQueries)
{
    Surface z;
    z.setPenColor(Pen);
    z.setScale(2);
    EXPECT_EQ(z.scale(), 2);
    EXPECT_EQ(z.width(), 833);
    EXPECT_EQ(z.height(), 706);
    EXPECT_EQ(z.image().size(), QSize(1666, 1412));
    EXPECT_EQ(z.image().devicePixelRatio(), 2.0);
    EXPECT_EQ(z.image().deviceIndependentSize(), QSizeF(833, 706));
    EXPECT_EQ(z.penColor(), Pen);  // the drawing state survives
    z.Kasten(100, 50, 103, 53, Fill);
    EXPECT_EQ(z.pixel(100, 50), Pen);
    EXPECT_EQ(z.pixel(101, 51), Fill);
    EXPECT_EQ(z.image().pixel(203, 103), Fill);
    EXPECT_EQ(z.pixel(103, 50), color::Background);
    z.setScale(9);
    EXPECT_EQ(z.scale(), 4);
    z.setScale(1);
    EXPECT_EQ(z.image().size(), QSize(833, 706));
    EXPECT_EQ(z.image().devicePixelRatio(), 1.0);
}

// The image is made only when something draws or reads it; until then the
// surface is blank, and what a reader gets is the window background at the
// size the scale gives, whether a clear came before or not.
TEST(SurfaceScale, TheImageIsMadeOnlyWhenNeeded)
{
    for (double k : {1.0, 0.8, 1.12, 1.5, 2.5}) {
        SCOPED_TRACE(k);
        Surface z;
        z.setScale(k);
        EXPECT_TRUE(z.isBlank());
        z.clear();
        EXPECT_TRUE(z.isBlank());  // a clear in the window background makes nothing
        const QSize device = z.deviceSize();
        EXPECT_EQ(device, QSize(int(std::lround(833 * k)), int(std::lround(706 * k))));
        const QImage blank = z.image();
        EXPECT_FALSE(z.isBlank());
        EXPECT_EQ(blank.size(), device);
        EXPECT_EQ(blank.devicePixelRatio(), k);
        for (QPoint p : {QPoint(0, 0), QPoint(device.width() - 1, device.height() - 1), QPoint(device.width() / 3, 17)})
            EXPECT_EQ(blank.pixel(p), color::Background);
        // Drawn on: no longer blank; a new scale starts blank again.
        Surface d;
        d.setScale(k);
        d.Kasten(100, 50, 110, 60, Fill);
        EXPECT_FALSE(d.isBlank());
        EXPECT_EQ(d.pixel(105, 55), Fill);
        d.clear();
        EXPECT_FALSE(d.isBlank());
        EXPECT_EQ(d.pixel(105, 55), color::Background);
        d.setScale(k == 1.0 ? 2.0 : 1.0);
        EXPECT_TRUE(d.isBlank());
        EXPECT_EQ(d.pixel(105, 55), color::Background);
    }
    // On paper the ground is white: that clear has to be written.
    Surface paper;
    paper.setPalette(Palette::Print);
    paper.clear();
    EXPECT_FALSE(paper.isBlank());
    EXPECT_EQ(paper.pixel(400, 300), inPalette(color::Background, Palette::Print));
    // Boxes queued before a clear are covered by it, image made or not.
    Surface covered;
    covered.Kasten(10, 10, 20, 20, Fill);
    covered.clear();
    EXPECT_TRUE(covered.isBlank());
    EXPECT_EQ(covered.pixel(15, 15), color::Background);
}

// Boxes and axis-parallel thin lines cover exactly the blocks of the pixels
// they cover at scale 1, in every direction and at the image's edges.
TEST(SurfaceScale, BoxesAndAxisParallelLinesAreExactBlocks)
{
    struct Case {
        const char* what;
        std::function<void(Surface&)> draw;
    };
    const Case cases[] = {
        {"box", [](Surface& z) { z.Kasten(10, 20, 200, 120, Fill); }},
        {"box reversed corners", [](Surface& z) { z.Kasten(200, 120, 10, 20, Fill); }},
        {"box pen 3", [](Surface& z) { z.dsetlinestyle(0, 3, 0); z.Kasten(30, 40, 90, 70, Fill); }},
        {"box over the edge", [](Surface& z) { z.Kasten(-5, 690, 850, 720, Fill); }},
        {"rectangle", [](Surface& z) { z.setFillColor(Fill); z.rectangle(5, 5, 6, 50); }},
        {"line right", [](Surface& z) { z.dline(5, 50, 300, 50); }},
        {"line left", [](Surface& z) { z.dline(300, 60, 5, 60); }},
        {"line down", [](Surface& z) { z.dline(40, 10, 40, 400); }},
        {"line up", [](Surface& z) { z.dline(50, 400, 50, 10); }},
        {"line through the edge", [](Surface& z) { z.dline(-100, 705, 2000, 705); }},
        {"axis-parallel polygon", [](Surface& z) {
             z.setFillColor(Fill);
             z.polygon({{400, 300}, {480, 300}, {480, 350}, {400, 350}});
         }},
    };
    for (const Case& c : cases) {
        Pair p;
        p.draw([&](Surface& z) { z.setPenColor(Pen); c.draw(z); });
        EXPECT_TRUE(p.two.image() == upscaled(p.one.image(), 2)) << c.what;
    }
}

TEST(SurfaceScale, SlantedThinLineIsTwoDevicePixelsThickWithFinerSteps)
{
    struct Case {
        QPoint a, b;
    };
    for (const Case& c : {Case{{10, 10}, {60, 35}}, Case{{60, 35}, {10, 10}}, Case{{20, 5}, {33, 80}},
                          Case{{33, 80}, {20, 5}}}) {
        Surface z;
        z.setScale(2);
        z.setPenColor(Pen);
        z.dline(c.a.x(), c.a.y(), c.b.x(), c.b.y());
        const QImage img = z.image();
        SCOPED_TRACE(testing::Message() << c.a.x() << "," << c.a.y() << " -> " << c.b.x() << "," << c.b.y());
        // Major and minor coordinates of the ends.
        const bool xMajor = std::abs(c.b.x() - c.a.x()) >= std::abs(c.b.y() - c.a.y());
        const int a1 = xMajor ? c.a.x() : c.a.y(), b1 = xMajor ? c.a.y() : c.a.x();
        const int a2 = xMajor ? c.b.x() : c.b.y(), b2 = xMajor ? c.b.y() : c.b.x();
        // Device columns (for x-major) from the start block up to the end
        // block, which is left out.
        const bool back = a2 < a1;
        const int first = back ? 2 * a1 + 1 : 2 * a1, last = back ? 2 * a2 + 2 : 2 * a2 - 1;
        const double slope = double(b2 - b1) / (a2 - a1);
        for (int m = std::min(first, last) - 3; m <= std::max(first, last) + 3; ++m) {
            std::vector<int> at;
            const int across = xMajor ? img.height() : img.width();
            for (int n = 0; n < across; ++n)
                if ((xMajor ? img.pixel(m, n) : img.pixel(n, m)) == Pen) at.push_back(n);
            if (m < std::min(first, last) || m > std::max(first, last)) {
                EXPECT_TRUE(at.empty()) << m;
                continue;
            }
            // Two adjacent pen pixels, centred near the line through the
            // blocks' centres.
            ASSERT_EQ(at.size(), 2u) << m;
            EXPECT_EQ(at[1], at[0] + 1) << m;
            const double ideal = 2 * b1 + 0.5 + (m - (2 * a1 + 0.5)) * slope;
            EXPECT_LE(std::fabs(at[0] + 0.5 - ideal), 1.0) << m;
        }
        // Steps at device resolution: some blocks are only half covered.
        EXPECT_GT(mixedBlocks(img, 2, QRect(0, 0, 100, 100)), 10);
    }
}

TEST(SurfaceScale, WideLineIsTwiceAsThick)
{
    for (int w : {2, 3}) {
        Pair p;
        p.draw([&](Surface& z) {
            z.setPenColor(Pen);
            z.dsetlinestyle(0, w, 0);
            z.dline(100, 200, 300, 200);
            z.dline(500, 100, 500, 300);
        });
        const QImage one = p.one.image(), two = p.two.image();
        auto run = [](const QImage& img, int x0, int y0, int dx, int dy, int n) {
            int count = 0;
            for (int i = 0; i < n; ++i) count += img.pixel(x0 + i * dx, y0 + i * dy) == Pen;
            return count;
        };
        EXPECT_EQ(run(one, 200, 190, 0, 1, 20), w);
        EXPECT_EQ(run(two, 400, 380, 0, 1, 40), 2 * w);
        EXPECT_EQ(run(one, 490, 150, 1, 0, 20), w);
        EXPECT_EQ(run(two, 980, 300, 1, 0, 40), 2 * w);
        // Across the middle the band covers the blocks of the logical band.
        for (int y = 380; y < 420; ++y)
            EXPECT_EQ(two.pixel(400, y) == Pen, one.pixel(200, y / 2) == Pen) << "w " << w << " y " << y;
    }
}

TEST(SurfaceScale, EllipseFillsTheScaledBoxAndTouchesItsSides)
{
    Pair p;
    p.draw([](Surface& z) {
        z.setPenColor(Pen);
        z.setFillColor(Fill);
        z.ellipse(100, 100, 161, 141);
    });
    const QImage two = p.two.image();
    // Touches the device box 200..321 x 200..281 and stays inside.
    EXPECT_EQ(two.pixel(260, 200), Pen);
    EXPECT_EQ(two.pixel(260, 281), Pen);
    EXPECT_EQ(two.pixel(200, 240), Pen);
    EXPECT_EQ(two.pixel(321, 240), Pen);
    for (QPoint q : {QPoint(260, 199), QPoint(260, 282), QPoint(199, 240), QPoint(322, 240)})
        EXPECT_EQ(two.pixel(q), color::Background) << q.x() << "," << q.y();
    EXPECT_EQ(two.pixel(260, 240), Fill);
    EXPECT_EQ(two.pixel(205, 205), color::Background);  // outside the corner
}

// A text keeps its logical cell and record; its glyphs are drawn at twice
// the size from the outlines, not enlarged from a small rendering.
TEST(SurfaceScale, TextKeepsItsCellAndIsDrawnAtDeviceResolution)
{
    Pair p;
    const QString t = QStringLiteral("Verlauf der Skipiste : 0,02 x");
    p.draw([&](Surface& z) {
        z.setRecording(true);
        z.setFillColor(Black);
        z.dsettextstyle(20, 0, 0xFFFFFF00);
        z.textxy(100, 200, 1, t);
    });
    EXPECT_EQ(p.one.textWidth(t), p.two.textWidth(t));
    EXPECT_EQ(p.one.position(), p.two.position());
    ASSERT_EQ(p.two.recordedTexts().size(), 1u);
    EXPECT_EQ(p.two.recordedTexts()[0].text, t);
    const int W = p.one.textWidth(t);
    const QImage one = p.one.image(), two = p.two.image();
    auto inkBox = [](const QImage& img, QRect r) {
        QRect ink;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixel(x, y) != Black) ink |= QRect(x, y, 1, 1);
        return ink;
    };
    // The cell (rows 180..199) is black around the ink.
    const QRect ink1 = inkBox(one, QRect(100, 180, W, 20));
    const QRect ink2 = inkBox(two, QRect(200, 360, 2 * W, 40));
    ASSERT_FALSE(ink1.isEmpty());
    ASSERT_FALSE(ink2.isEmpty());
    EXPECT_EQ(two.pixel(199, 370), color::Background);
    EXPECT_EQ(two.pixel(200, 360), Black);
    EXPECT_EQ(two.pixel(200 + 2 * W - 1, 399), Black);
    // Twice the ink, to a device pixel or two of hinting.
    EXPECT_NEAR(ink2.left(), 2 * ink1.left(), 2);
    EXPECT_NEAR(ink2.right(), 2 * ink1.right() + 1, 3);
    EXPECT_NEAR(ink2.top(), 2 * ink1.top(), 3);
    EXPECT_NEAR(ink2.bottom(), 2 * ink1.bottom() + 1, 3);
    // Finer than blocks: many logical pixels of the text hold several colours.
    EXPECT_GT(mixedBlocks(two, 2, QRect(100, 180, W, 20)), W);
    EXPECT_FALSE(two.copy(200, 360, 2 * W, 40) == upscaled(one, 2).copy(200, 360, 2 * W, 40));
}

// A lesson's whole picture: the same picture at scale 2, finer, with the same
// texts.
TEST(SurfaceScale, LessonPictureAtScaleTwo)
{
    LessonCore one(1), two(1);
    two.c.ZeichenFlaeche1.setScale(2);
    for (LessonCore* l : {&one, &two}) {
        l->c.ZeichenFlaeche1.setRecording(true);
        redraw(l->c);
    }
    const Surface& a = one.c.ZeichenFlaeche1;
    const Surface& b = two.c.ZeichenFlaeche1;
    ASSERT_EQ(a.recordedTexts().size(), b.recordedTexts().size());
    for (size_t i = 0; i < a.recordedTexts().size(); ++i) {
        EXPECT_EQ(a.recordedTexts()[i].text, b.recordedTexts()[i].text);
        EXPECT_EQ(a.recordedTexts()[i].x, b.recordedTexts()[i].x);
    }
    const QImage big = upscaled(a.image(), 2), img = b.image();
    long same = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) same += img.pixel(x, y) == big.pixel(x, y);
    const double share = double(same) / (double(img.width()) * img.height());
    EXPECT_GT(share, 0.97);
    EXPECT_LT(share, 1.0);
    // Boxes are exact: the plot window's black area meets the surface's face
    // in the same blocks.
    const ProgramState& s = two.s();
    for (int y : {s.FensterOben - 1, s.FensterOben})
        EXPECT_TRUE(img.copy(0, 2 * y, img.width(), 2) == big.copy(0, 2 * y, img.width(), 2)) << y;
}
