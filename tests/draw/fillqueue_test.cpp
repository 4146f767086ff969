// SPDX-License-Identifier: GPL-3.0-or-later
// Queued boxes must leave exactly the pixels that writing each box at once,
// in order, leaves; and the picture's usual overdraw must not be written twice.
#include "draw/fillqueue.h"
#include "draw/surface.h"

#include <QImage>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

constexpr int W = 37, H = 23;

struct Canvas {
    std::vector<std::uint32_t> px = std::vector<std::uint32_t>(W * H, 0xFF101010);
    PixelBuffer buffer() { return {px.data(), W, W, H}; }
};

// The same box written at once: rim strips, then the inside.
void writeDirect(Canvas& c, DeviceRect o, DeviceRect i, QRgb rim, QRgb fill)
{
    const PixelBuffer b = c.buffer();
    if (i.left >= i.right || i.top >= i.bottom || i.left < o.left || i.top < o.top || i.right > o.right ||
        i.bottom > o.bottom) {
        // The queue takes the inside as its overlap with the box.
        i = {std::max(i.left, o.left), std::max(i.top, o.top), std::min(i.right, o.right),
             std::min(i.bottom, o.bottom)};
        if (i.empty()) {
            fillBox(b, o.left, o.top, o.right, o.bottom, rim);
            return;
        }
    }
    fillBox(b, o.left, o.top, o.right, i.top, rim);
    fillBox(b, o.left, i.bottom, o.right, o.bottom, rim);
    fillBox(b, o.left, i.top, i.left, i.bottom, rim);
    fillBox(b, i.right, i.top, o.right, i.bottom, rim);
    fillBox(b, i.left, i.top, i.right, i.bottom, fill);
}

} // namespace

// Random boxes in few colours, so equal colours on top of each other (the
// case the queue skips) are common; many reach past the canvas, some are
// empty or have insides wider than themselves.
TEST(FillQueue, RandomBoxesLeaveThePixelsOfDirectWriting)
{
    std::mt19937 rng(20261217);
    const QRgb colours[] = {0xFF000000, 0xFFFFFF00, 0xFF0000FF};
    auto coord = [&](int size) { return std::uniform_int_distribution<int>(-6, size + 6)(rng); };
    auto colour = [&] { return colours[std::uniform_int_distribution<int>(0, 2)(rng)]; };
    for (int round = 0; round < 20000; ++round) {
        Canvas direct, queued;
        FillQueue q;
        const int n = std::uniform_int_distribution<int>(1, 12)(rng);
        for (int k = 0; k < n; ++k) {
            DeviceRect o{coord(W), coord(H), coord(W), coord(H)};
            if (o.left > o.right) std::swap(o.left, o.right);
            if (o.top > o.bottom) std::swap(o.top, o.bottom);
            const int in = std::uniform_int_distribution<int>(0, 4)(rng);
            const DeviceRect i{o.left + in, o.top + in, o.right - in, o.bottom - in};
            const QRgb rim = colour(), fill = std::uniform_int_distribution<int>(0, 1)(rng) ? rim : colour();
            writeDirect(direct, o, i, rim, fill);
            q.add(o, i, rim, fill, W, H);
            // Now and then something else needs the pixels in between.
            if (std::uniform_int_distribution<int>(0, 7)(rng) == 0)
                q.write(queued.buffer());
        }
        q.write(queued.buffer());
        ASSERT_EQ(direct.px, queued.px) << "round " << round;
        ASSERT_TRUE(q.empty());
    }
}

// A picture's start: clear, two black boxes, the yellow-rimmed black whole
// picture, and the yellow-rimmed plot area on it. Only the last whole box
// and the plot area's rim are left to write.
TEST(FillQueue, PictureOverdrawIsDroppedBeforeWriting)
{
    constexpr QRgb Black = 0xFF000000, Yellow = 0xFFFFFF00, Grey = 0xFFF0F0F0;
    FillQueue q;
    q.add({0, 0, W, H}, {0, 0, W, H}, Grey, Grey, W, H);
    q.add({5, 3, 30, 20}, {6, 4, 29, 19}, Yellow, Black, W, H);
    q.add({1, 3, 5, 20}, {2, 4, 4, 19}, Black, Black, W, H);
    q.add({0, 0, W, H}, {1, 1, W - 1, H - 1}, Yellow, Black, W, H);
    EXPECT_EQ(q.size(), 1);
    q.add({5, 3, 30, 20}, {6, 4, 29, 19}, Yellow, Black, W, H);
    EXPECT_EQ(q.size(), 2);
    // A black box inside the black plot area changes nothing and is dropped.
    q.add({10, 8, 12, 9}, {10, 8, 12, 9}, Black, Black, W, H);
    EXPECT_EQ(q.size(), 2);

    Canvas c;
    q.write(c.buffer());
    EXPECT_EQ(c.px[0], Yellow);
    EXPECT_EQ(c.px[1 * W + 1], Black);
    EXPECT_EQ(c.px[3 * W + 5], Yellow);
    EXPECT_EQ(c.px[19 * W + 29], Yellow);
    EXPECT_EQ(c.px[10 * W + 10], Black);
}

// Boxes are queued on the surface; whoever reads or draws afterwards sees
// them, and an image handed out before keeps its own pixels.
TEST(FillQueue, SurfaceReadersAndLaterPrimitivesSeeQueuedBoxes)
{
    constexpr QRgb Red = 0xFFFF0000, Blue = 0xFF0000FF, Green = 0xFF00FF00;
    for (const double k : {1.0, 1.5}) {
        Surface s(60, 40);
        s.setScale(k);
        s.setPenColor(Red);
        s.Kasten(10, 10, 30, 20, Blue);
        const QImage before = s.image();
        s.clear();
        EXPECT_EQ(s.pixel(15, 15), color::Background) << k;
        s.Kasten(5, 5, 50, 30, Green);
        s.dline(0, 12, 60, 12);  // drawn over the queued box, not under it
        EXPECT_EQ(s.pixel(20, 12), Red) << k;
        EXPECT_EQ(s.pixel(20, 20), Green) << k;
        EXPECT_EQ(s.pixel(5, 20), Red) << k;
        s.Kasten(0, 0, 60, 40, Blue);
        const QImage& after = s.image();
        EXPECT_EQ(after.pixel(after.width() / 2, after.height() / 2), Blue) << k;
        EXPECT_EQ(before.pixel(int(15 * k), int(15 * k)), Blue) << k;
        EXPECT_EQ(before.pixel(int(10 * k), int(15 * k)), Red) << k;
        EXPECT_EQ(before.pixel(2, 2), color::Background) << k;
    }
}
