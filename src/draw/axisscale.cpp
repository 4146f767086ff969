// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/axisscale.h"

#include "math/numbers.h"

#include <cmath>

namespace {

// 1-2-5 steps from 1e-8 up; written as decimals so each is the nearest double.
constexpr std::array<double, 38> makeSteps()
{
    return {0.0,
            1e-8, 2e-8, 5e-8, 1e-7, 2e-7, 5e-7, 1e-6, 2e-6, 5e-6, 1e-5, 2e-5, 5e-5,
            1e-4, 2e-4, 5e-4, 1e-3, 2e-3, 5e-3, 1e-2, 2e-2, 5e-2, 0.1,  0.2,  0.5,
            1,    2,    5,    10,   20,   50,   100,  200,  500,  1000, 2000, 5000, 10000};
}

constexpr std::array<double, 38> makeLimits()
{
    return {0.0,
            1e-7, 2e-7, 5e-7, 1e-6, 2e-6, 5e-6, 1e-5, 2e-5, 5e-5, 1e-4, 2e-4, 5e-4,
            1e-3, 2e-3, 5e-3, 1e-2, 2e-2, 5e-2, 0.1,  0.2,  0.5,  1,    2,    5,
            10,   20,   50,   100,  200,  500,  1000, 2000, 5000, 10000, 20000, 50000, 100000};
}

constexpr int LastIndex = 37;
constexpr int LastStartIndex = 22;

// Decimals a label needs to show multiples of the spacing t.
int decimalsFor(double t)
{
    const double e = double(-std::log((long double)t) / std::log(10.0L));
    return e > 0 ? int(std::trunc(e + 0.999)) : 0;
}

// Largest index up to 22 whose threshold the range exceeds, else 1.
int startIndex(long double range)
{
    int k0 = 1;
    for (int k = 1; k <= LastStartIndex; ++k)
        if (range > Bereichsgrenzen[k])
            k0 = k;
    return k0;
}

} // namespace

const std::array<double, 38> Skalenschritte = makeSteps();
const std::array<double, 38> Bereichsgrenzen = makeLimits();

AxisScale AutoSkal(const AxisWindow& s)
{
    AxisScale r;
    const long double xRange = (long double)s.XMax - s.XMin;
    const long double yRange = (long double)s.YMax - s.YMin;
    int iX = startIndex(xRange);
    int iY = startIndex(yRange);

    // x: at most 50 characters of labels across the axis.
    for (;;) {
        r.SkalenschrittX = Skalenschritte[iX];
        r.StellenX = decimalsFor(r.SkalenschrittX);
        const int l1 = st(1, r.StellenX, s.XMin).length();
        const int l2 = st(1, r.StellenX, s.XMax).length();
        const long double w = maximum(l1, l2) + 1;
        if (!(xRange * w / r.SkalenschrittX > 50))
            break;
        if (++iX == LastIndex)
            break;
    }

    // y: labelled ticks at least 15 pixels apart.
    const int height = s.FensterUnten - s.FensterOben;
    for (;;) {
        r.SkalenschrittY = Skalenschritte[iY];
        if (!(yRange / r.SkalenschrittY * 15 > height))
            break;
        if (++iY == LastIndex)
            break;
    }

    if (r.SkalenschrittY < r.SkalenschrittX)
        r.SkalenschrittY = r.SkalenschrittX;
    if (r.SkalenschrittX < r.SkalenschrittY)
        r.SkalenschrittX = r.SkalenschrittY;
    r.StellenY = decimalsFor(r.SkalenschrittY);
    r.FeinschrittX = r.SkalenschrittX / 5;
    r.FeinschrittY = r.SkalenschrittY / 5;
    return r;
}
