// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/ownview.h"

#include "base/state.h"
#include "draw/ownaxes.h"
#include "math/ownfunction.h"
#include "math/ownshape.h"
#include "navigation/ownstart.h"
#include "texts/owntexts.h"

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
// More turns than this in the search range make a wave, shown with about
// WavesShown turns on each side of its middle.
constexpr std::size_t MostTurns = 6;
constexpr double WavesShown = 3;
// A featureless curve flat over more than this share of the width gets a
// narrower range, a step of this factor at a time.
constexpr double MostFlat = 0.5;
constexpr double NarrowingFactor = 0.8;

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

// Share of the values within a tenth of their span from its lower or its
// upper end, whichever has more: near one for a curve that is flat over
// most of the width and shoots up at one side.
double flatShare(const OwnFunction& fn, double from, double to)
{
    const std::vector<double> ys = finiteValues(fn, from, to);
    if (ys.size() < 2 || !(ys.back() - ys.front() > 1e-9 * std::fabs(ys.back())))
        return 0;
    const double tenth = (ys.back() - ys.front()) / 10;
    const auto low = std::lower_bound(ys.begin(), ys.end(), ys.front() + tenth) - ys.begin();
    const auto high = ys.end() - std::upper_bound(ys.begin(), ys.end(), ys.back() - tenth);
    return double(std::max(low, high)) / ys.size();
}

// -5..5, narrowed around 0 while the curve is flat over most of it, as an
// exponential is.
XRange unflattened(const OwnFunction& fn)
{
    double half = 5;
    while (2 * half * NarrowingFactor >= NarrowestShapeRange && flatShare(fn, -half, half) > MostFlat)
        half *= NarrowingFactor;
    return {-half, half};
}

// The range with its ends on a round grid, so the axis starts and ends on
// short labels.
XRange onGrid(XRange r)
{
    const double grid = niceAtLeast((r.to - r.from) / 25);
    return {std::floor(r.from / grid) * grid, std::ceil(r.to / grid) * grid};
}

// The first secant spans at most half the smallest distance between two
// turns of the curve: a quarter period of a wave.
double firstDelta(const OwnFunction& fn, const OwnView& v, double step)
{
    const double width = v.XMax - v.XMin;
    double delta = std::max(1.0, std::nearbyint(width / 6 / step)) * step;
    std::vector<double> extrema;
    shapeFeatures(fn, v.XMin, v.XMax, 2000, &extrema);
    for (std::size_t i = 1; i < extrema.size(); ++i)
        delta = std::min(delta, std::max(1.0, std::floor((extrema[i] - extrema[i - 1]) / 2 / step)) * step);
    return delta;
}

}  // namespace

XRange shapeRange(const OwnFunction& fn)
{
    std::vector<double> extrema;
    const std::vector<double> at = shapeFeatures(fn, -ShapeSearchReach, ShapeSearchReach, 2000, &extrema);
    if (at.empty())
        return onGrid(unflattened(fn));
    double lo = at.front(), hi = at.back();
    if (extrema.size() > MostTurns) {
        // A wave: about three periods (six turns) around the middle.
        const double mid = (lo + hi) / 2;
        const double half = WavesShown * (extrema.back() - extrema.front()) / (extrema.size() - 1);
        return onGrid({mid - half, mid + half});
    }
    const double pad = 0.1 * (hi - lo);
    lo -= pad;
    hi += pad;
    if (hi - lo < NarrowestShapeRange) {
        const double mid = (lo + hi) / 2;
        lo = mid - NarrowestShapeRange / 2;
        hi = mid + NarrowestShapeRange / 2;
    }
    return onGrid({lo, hi});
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
    const double delta = momentan ? 0 : firstDelta(fn, v, Schrittweiten[v.SchrittStufe]);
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

OwnFunctionReading acceptOwnFunction(const QString& formula, const QString& von, const QString& bis,
                                     const QLocale& locale)
{
    OwnFunctionReading r = readOwnFunction(formula, von, bis, locale);
    // Both lessons find a start point exactly when one with the points
    // together exists, so this answers for either.
    if (r.function && !ownView(*r.function, true)) {
        r.function.reset();
        r.problem.kind = OwnProblem::Kind::NoUsablePoint;
        r.message = owntext::message(r.problem);
    }
    return r;
}
