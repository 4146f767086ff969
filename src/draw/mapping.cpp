// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/mapping.h"

#include <cmath>

namespace {

// Pixel values are clamped to +-500,000,000. That is far enough out that a
// line from inside the surface towards a clamped point runs within about a
// thousandth of a pixel of the true line across the surface, and small
// enough that callers may add offsets, or even sum four such values, without
// leaving the 32-bit range. NaN maps to the positive limit: far outside.
constexpr long double PixelLimit = 500000000.0L;

// Nearest integer, halves to even, as std::nearbyint does, but without its
// slow saving of the floating-point environment: adding and taking away 2^63
// leaves a 64-bit mantissa no fraction bits, so the sum is rounded in the
// default mode. Needs |v| < 2^62.
long double roundHalfEven(long double v)
{
    constexpr long double Shift = 9223372036854775808.0L;  // 2^63
    const long double t = v >= 0 ? v + Shift : v - Shift;
    return v >= 0 ? t - Shift : t + Shift;
}

int roundToPixel(long double v)
{
    if (std::isnan(v) || v >= PixelLimit)
        return int(PixelLimit);
    if (v <= -PixelLimit)
        return -int(PixelLimit);
    return int(roundHalfEven(v));
}

} // namespace

int shareToPixel(int size, long double share)
{
    return roundToPixel(size * share);
}

int PlotMapping::pixelX(long double x) const
{
    return roundToPixel((x - XMin) * (long double)FaktorX + VerschiebungX);
}

int PlotMapping::pixelY(long double y) const
{
    return roundToPixel((long double)BildHoehe - (y - YMin) * (long double)FaktorY - VerschiebungY);
}

long double PlotMapping::worldX(double px) const
{
    return XMin + ((long double)px - VerschiebungX) / FaktorX;
}

long double PlotMapping::worldY(double py) const
{
    return YMin + ((long double)BildHoehe - VerschiebungY - py) / FaktorY;
}
