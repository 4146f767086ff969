// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/fillqueue.h"

#include <algorithm>

namespace {

DeviceRect intersection(const DeviceRect& a, const DeviceRect& b)
{
    const DeviceRect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom)};
    return r.empty() ? DeviceRect{} : r;
}

bool contains(const DeviceRect& outer, const DeviceRect& r)
{
    return r.left >= outer.left && r.right <= outer.right && r.top >= outer.top && r.bottom <= outer.bottom;
}

bool sameRect(const DeviceRect& a, const DeviceRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool intersects(const DeviceRect& a, const DeviceRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void fill(const PixelBuffer& buf, const DeviceRect& r, QRgb c)
{
    fillBox(buf, r.left, r.top, r.right, r.bottom, c);
}

} // namespace

void FillQueue::add(DeviceRect outer, DeviceRect inner, QRgb rim, QRgb fillColor, int width, int height)
{
    Box b{intersection(outer, {0, 0, width, height}), {}, rim, fillColor, true};
    if (b.outer.empty())
        return;
    b.inner = intersection(inner, b.outer);
    // One colour throughout: kept as an empty inside.
    if (b.inner.empty())
        b.fill = b.rim;
    else if (sameRect(b.inner, b.outer))
        b = {b.outer, {}, b.fill, b.fill, true};
    // What the new box covers is never seen of the boxes before it.
    boxes_.erase(std::remove_if(boxes_.begin(), boxes_.end(),
                                [&](const Box& e) { return contains(b.outer, e.outer); }),
                 boxes_.end());
    // The inside needs no writing if the newest box that touches it holds it
    // in its own inside, of the same colour. That box's inside has its colour
    // even when it was not written itself: then the box it relied on is still
    // queued, or a later box covering both touches this inside first.
    const DeviceRect& inside = b.inner.empty() ? b.outer : b.inner;
    for (auto e = boxes_.rbegin(); e != boxes_.rend(); ++e) {
        if (!intersects(e->outer, inside))
            continue;
        const DeviceRect& theirs = e->inner.empty() ? e->outer : e->inner;
        b.fillInner = !(e->fill == b.fill && contains(theirs, inside));
        break;
    }
    if (!b.fillInner && b.inner.empty())
        return;  // a solid box on the same colour: nothing changes
    boxes_.push_back(b);
}

void FillQueue::write(const PixelBuffer& buf)
{
    for (const Box& b : boxes_) {
        if (b.inner.empty()) {  // solid boxes that change nothing were never queued
            fill(buf, b.outer, b.fill);
            continue;
        }
        const DeviceRect& o = b.outer;
        const DeviceRect& i = b.inner;
        fill(buf, {o.left, o.top, o.right, i.top}, b.rim);
        fill(buf, {o.left, i.bottom, o.right, o.bottom}, b.rim);
        fill(buf, {o.left, i.top, i.left, i.bottom}, b.rim);
        fill(buf, {i.right, i.top, o.right, i.bottom}, b.rim);
        if (b.fillInner)
            fill(buf, i, b.fill);
    }
    boxes_.clear();
}
