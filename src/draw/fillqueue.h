// SPDX-License-Identifier: GPL-3.0-or-later
// Solid boxes waiting to be written. A picture starts by clearing the
// surface and then fills large boxes on top of each other (the plot area,
// the frame, the whole picture); at a scale of 2 each of those fills is
// several megabytes. Kept here until some other primitive needs the pixels,
// a box that a later one covers completely is never written, and a box whose
// inside already holds its colour writes only its rim. The pixels end up
// exactly as if every box had been written at once, in order.
#pragma once

#include "draw/raster.h"

#include <QRgb>
#include <vector>

// Half-open device rectangle: columns left..right-1, rows top..bottom-1.
struct DeviceRect {
    long long left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return left >= right || top >= bottom; }
};

class FillQueue {
public:
    // Queues a box of `outer` whose part inside `inner` is `fill` and the
    // rest `rim`. An empty inner makes the whole box the rim colour. Both
    // are clipped to the buffer's width x height.
    void add(DeviceRect outer, DeviceRect inner, QRgb rim, QRgb fill, int width, int height);
    // Writes what is queued into the buffer, in order, and empties the queue.
    void write(const PixelBuffer& buf);
    // Forgets what is queued (the pixels it would have covered are replaced anyway).
    void discard() { boxes_.clear(); }
    bool empty() const { return boxes_.empty(); }
    int size() const { return static_cast<int>(boxes_.size()); }
    // Adding is linear in the queue's length, so it is written out at this length.
    static constexpr int MaxQueued = 32;

private:
    struct Box {
        DeviceRect outer, inner;
        QRgb rim = 0, fill = 0;
        bool fillInner = true;
    };
    std::vector<Box> boxes_;
};
