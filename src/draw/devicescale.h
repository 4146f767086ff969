// SPDX-License-Identifier: GPL-3.0-or-later
// The one rule that turns design coordinates into device pixels at a scale
// k (the window's design scale times the screen's pixel ratio): a design
// coordinate v becomes the device edge floor(v k + 1/2). Design pixel v then
// covers the device pixels edge(v) .. edge(v + 1) - 1, so neighbouring
// blocks tile the device without gaps or overlaps, and at a whole k every
// block is exactly k x k.
#pragma once

#include <algorithm>
#include <cmath>

inline long long deviceEdge(long long v, double k)
{
    return k == 1.0 ? v : static_cast<long long>(std::floor(static_cast<double>(v) * k + 0.5));
}

// Width in device pixels of something `w` design pixels wide that must stay
// one solid run (a line, an outline): k w rounded, at least one pixel.
inline int deviceWidth(int w, double k)
{
    return std::max(1, static_cast<int>(std::lround(std::max(w, 1) * k)));
}
