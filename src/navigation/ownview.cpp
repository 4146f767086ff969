// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/ownview.h"

#include "base/state.h"
#include "draw/ownaxes.h"
#include "math/ownfunction.h"
#include "math/ownshape.h"
#include "navigation/ownstart.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// About as many steps across the view as the built-in functions have.
constexpr double StepsAcross = 80;
// Zoom levels that still leave room to zoom in.
constexpr int FinestStartLevel = 20;
// Share of the y range added below the curve, and above it for the value
// panel, which covers about the top sixth of the plot window.
constexpr double FootRoom = 0.06;
constexpr double HeadRoom = 0.32;
// A shape-chosen range is at least this wide, so a lone feature has company.
constexpr double NarrowestShapeRange = 3;

int startLevel(double width)
{
    const double target = width / StepsAcross;
    for (int l = 1; l < FinestStartLevel; ++l) {
        if (Schrittweiten[l] <= target)
            return l;
    }
    return FinestStartLevel;
}

std::vector<double> finiteValues(const OwnFunction& fn, double from, double to)
{
    std::vector<double> ys;
    ys.reserve(RangeSamples + 1);
    for (int i = 0; i <= RangeSamples; ++i) {
        const double y = fn.f(from + (to - from) * i / RangeSamples);
        if (std::isfinite(y))
            ys.push_back(y);
    }
    std::sort(ys.begin(), ys.end());
    return ys;
}

// The values' range, unless a few of them run far beyond the rest, as next
// to a pole: then the middle nine tenths and half their span again.
bool yRange(const OwnFunction& fn, OwnView& v)
{
    const std::vector<double> ys = finiteValues(fn, v.XMin, v.XMax);
    if (ys.empty())
        return false;
    const auto at = [&ys](double q) { return ys[static_cast<std::size_t>(std::lround(q * (ys.size() - 1)))]; };
    double lo = ys.front(), hi = ys.back();
    const double qlo = at(0.05), qhi = at(0.95), core = qhi - qlo;
    if (hi - lo > 3 * core) {
        lo = std::max(lo, qlo - core / 2);
        hi = std::min(hi, qhi + core / 2);
    }
    const double flat = 1e-9 * std::max(1.0, std::max(std::fabs(lo), std::fabs(hi)));
    if (hi - lo < flat) {
        const double half = std::max(1.0, std::fabs(lo) / 2);
        lo -= half;
        hi += half;
    }
    // The x axis joins the picture when the curve comes near it.
    if (lo > 0 && lo < (hi - lo) / 2)
        lo = 0;
    if (hi < 0 && -hi < (hi - lo) / 2)
        hi = 0;
    v.YMin = lo - FootRoom * (hi - lo);
    v.YMax = hi + HeadRoom * (hi - lo);
    return std::isfinite(v.YMin) && std::isfinite(v.YMax) && v.YMax > v.YMin;
}

}  // namespace

XRange shapeRange(const OwnFunction& fn)
{
    const std::vector<double> at = shapeFeatures(fn, -ShapeSearchReach, ShapeSearchReach);
    if (at.empty())
        return {-5, 5};
    double lo = at.front(), hi = at.back();
    const double pad = 0.1 * (hi - lo);
    lo -= pad;
    hi += pad;
    if (hi - lo < NarrowestShapeRange) {
        const double mid = (lo + hi) / 2;
        lo = mid - NarrowestShapeRange / 2;
        hi = mid + NarrowestShapeRange / 2;
    }
    // Ends on a round grid, so the axis starts and ends on short labels.
    const double grid = niceAtLeast((hi - lo) / 25);
    return {std::floor(lo / grid) * grid, std::ceil(hi / grid) * grid};
}

std::optional<OwnView> ownView(const OwnFunction& fn, bool momentan, const PictureGeometry& picture)
{
    OwnView v;
    const XRange x = fn.rangeGiven ? XRange{fn.from, fn.to} : shapeRange(fn);
    v.XMin = x.from;
    v.XMax = x.to;
    const double width = v.XMax - v.XMin;
    if (!(width > 0) || !yRange(fn, v))
        return std::nullopt;
    v.SchrittStufe = startLevel(width);
    const double step = Schrittweiten[v.SchrittStufe];
    const double delta = momentan ? 0 : std::max(1.0, std::nearbyint(width / 6 / step)) * step;
    if (!chooseStart(fn, v, delta, picture))
        return std::nullopt;
    // The skier's point is always in the picture, also where no start away
    // from trouble was found.
    const double y0 = fn.f(v.Xo);
    if (!(y0 > v.YMin && y0 < v.YMax)) {
        const double pad = (v.YMax - v.YMin) / 10;
        v.YMin = std::min(v.YMin, y0 - pad);
        v.YMax = std::max(v.YMax, y0 + pad);
    }
    v.RasterX = niceAtLeast(width / 6);
    v.RasterY = niceAtLeast((v.YMax - v.YMin) / 6);
    v.Fahrtrichtung = fn.slope(v.Xo) >= 0 ? 1 : -1;
    return v;
}
