// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/ownview.h"

#include "core/state.h"
#include "math/ownfunction.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// About as many steps across the view as the built-in functions have.
constexpr double StepsAcross = 80;
// Zoom levels that still leave room to zoom in.
constexpr int FinestStartLevel = 20;

int startLevel(double width)
{
    const double target = width / StepsAcross;
    for (int l = 1; l < FinestStartLevel; ++l) {
        if (Schrittweiten[l] <= target)
            return l;
    }
    return FinestStartLevel;
}

// 1, 2 or 5 times a power of ten, at least v.
double niceAbove(double v)
{
    const double p = std::pow(10.0, std::floor(std::log10(v)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * p >= v)
            return m * p;
    }
    return 10 * p;
}

// Values beyond the 2nd and 98th percentile are left out, so one pole
// cannot flatten the picture; then a margin of a tenth on each side.
bool yRange(const OwnFunction& fn, OwnView& v)
{
    std::vector<double> ys;
    ys.reserve(RangeSamples + 1);
    for (int i = 0; i <= RangeSamples; ++i) {
        const double y = fn.f(v.XMin + (v.XMax - v.XMin) * i / RangeSamples);
        // Clipped far beyond any picture, so the span below stays finite.
        if (std::isfinite(y))
            ys.push_back(std::clamp(y, -MaxOwnValue, MaxOwnValue));
    }
    if (ys.empty())
        return false;
    std::sort(ys.begin(), ys.end());
    const auto at = [&ys](double q) { return ys[static_cast<std::size_t>(std::lround(q * (ys.size() - 1)))]; };
    double lo = at(0.02), hi = at(0.98);
    const double flat = 1e-9 * std::max(1.0, std::max(std::fabs(lo), std::fabs(hi)));
    if (hi - lo < flat) {
        const double half = std::max(1.0, std::fabs(lo) / 2);
        lo -= half;
        hi += half;
    }
    const double margin = (hi - lo) / 10;
    v.YMin = lo - margin;
    v.YMax = hi + margin;
    return true;
}

// The step point nearest the middle where both points have values.
bool startPoint(const OwnFunction& fn, OwnView& v, double delta)
{
    const double step = Schrittweiten[v.SchrittStufe];
    const double middle = std::nearbyint((v.XMin + v.XMax) / 2 / step) * step;
    const long long reach = std::llround((v.XMax - v.XMin) / 2 / step) + 1;
    for (long long k = 0; k <= reach; ++k) {
        for (const double xo : {middle + k * step, middle - k * step}) {
            const double x = xo + delta;
            if (xo >= v.XMin && x <= v.XMax && fn.usableAt(xo) && (delta == 0 || fn.usableAt(x))) {
                v.Xo = xo;
                v.DeltaX = delta;
                return true;
            }
        }
    }
    return false;
}

}  // namespace

std::optional<OwnView> ownView(const OwnFunction& fn, bool momentan)
{
    OwnView v;
    v.XMin = fn.from;
    v.XMax = fn.to;
    const double width = v.XMax - v.XMin;
    if (!(width > 0) || !yRange(fn, v))
        return std::nullopt;
    v.SchrittStufe = startLevel(width);
    const double step = Schrittweiten[v.SchrittStufe];
    const double delta = momentan ? 0 : std::max(1.0, std::nearbyint(width / 6 / step)) * step;
    if (!startPoint(fn, v, delta) && !startPoint(fn, v, 0))
        return std::nullopt;
    // The skier's point is always in the picture.
    const double y0 = std::clamp(fn.f(v.Xo), -MaxOwnValue, MaxOwnValue);
    const double pad = (v.YMax - v.YMin) / 10;
    v.YMin = std::min(v.YMin, y0 - pad);
    v.YMax = std::max(v.YMax, y0 + pad);
    v.RasterX = niceAbove(width / 6);
    v.RasterY = niceAbove((v.YMax - v.YMin) / 6);
    v.Fahrtrichtung = fn.slope(v.Xo) >= 0 ? 1 : -1;
    return v;
}
