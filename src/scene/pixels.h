// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel arithmetic of the scene kept free of integer overflow: rounded
// coordinates are held well inside the int range, so adding the few
// pixel offsets the layers use can never overflow.
#pragma once

#include "base/state.h"
#include "scene/plotview.h"

#include <cmath>

namespace scenepx {

// Far off the surface in every direction, yet small enough that sums of a
// few such values still fit an int.
inline constexpr int Limit = 100'000'000;

inline int clampPixel(long long v)
{
    if (v > Limit) return Limit;
    if (v < -Limit) return -Limit;
    return static_cast<int>(v);
}

// Round half to even; NaN lands far off the surface so nothing shows.
inline int roundPixel(long double v)
{
    if (std::isnan(v)) return -Limit;
    if (v >= Limit) return Limit;
    if (v <= -Limit) return -Limit;
    return static_cast<int>(std::nearbyint(v));
}

inline int nx(const ProgramState& s, long double x) { return clampPixel(NormX(s, x)); }
inline int ny(const ProgramState& s, long double y) { return clampPixel(NormY(s, y)); }

// Integer midpoint of two pixels, halves to the even neighbour.
inline int midPixel(int a, int b)
{
    return roundPixel((static_cast<long double>(a) + b) / 2);
}

}  // namespace scenepx
