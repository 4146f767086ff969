// SPDX-License-Identifier: GPL-3.0-or-later
#include "ear/curvesound.h"

#include "math/functions.h"
#include "ear/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Turns a curve into three seconds of stereo sound. functionPoints samples f over the visible
// range and tracedPoints collects the student's derivative points; both give points in rising x,
// which curveSamples needs because it looks heights up by binary search. For each frame it takes
// the height at that x, maps it to a pitch within the view and adds noise, click and pan. NaN
// stands for a missing value throughout and comes out as silence.
constexpr double Level = 0.25;
constexpr double NoiseLevel = 0.06;
constexpr int FunctionPointCount = 400;

// The height at x, linear between neighbouring points; NaN where either
// neighbour has no value or x is outside them.
double heightAt(const std::vector<CurvePoint>& points, double x)
{
    const auto right = std::lower_bound(points.begin(), points.end(), x,
                                        [](const CurvePoint& p, double v) { return p.x < v; });
    if (right == points.end())
        return NAN;
    // An exact hit returns that point's own height, even beside a gap. Left of the first point
    // there is no neighbour, and returning here keeps right - 1 valid below.
    if (right->x == x || right == points.begin())
        return right->x == x ? right->y : NAN;
    const CurvePoint& a = *(right - 1);
    const double t = (x - a.x) / (right->x - a.x);
    return a.y + t * (right->y - a.y);
}

// A fixed noise: the same curve always sounds the same.
float noise(unsigned& seed)
{
    // Unsigned arithmetic wraps, so the overflow is well defined. The shift drops the low 8 bits
    // and the rest is scaled to -1 up to just under 1.
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>((seed >> 8) / double(1u << 24) * 2 - 1);
}

}  // namespace

double curvePitch(double y, const CurveView& view)
{
    const double span = view.yMax - view.yMin;
    // A view without height would divide by zero; the middle, 200 * 2^1.5 or about 566 Hz, is used
    // instead.
    const double p = span > 0 ? std::clamp((y - view.yMin) / span, 0.0, 1.0) : 0.5;
    return 200 * std::exp2(3 * p);
}

std::vector<float> curveSamples(const std::vector<CurvePoint>& points, const CurveView& view, double mark)
{
    const int frames = static_cast<int>(CurveSeconds * SoundRate);
    std::vector<float> out(2 * static_cast<std::size_t>(frames));
    const double span = view.xMax - view.xMin;
    // -1 means no click, for a mark outside the view, a NaN mark or an empty range.
    const int markAt = span > 0 && mark >= view.xMin && mark <= view.xMax
        ? static_cast<int>((mark - view.xMin) / span * (frames - 1)) : -1;
    const int clickFrames = SoundRate / 200;
    double phase = 0;
    unsigned seed = 1;
    for (int i = 0; i < frames; ++i) {
        const double along = double(i) / (frames - 1);
        const double y = heightAt(points, view.xMin + along * span);
        double v = 0;
        if (std::isfinite(y)) {
            // The phase is summed frame by frame rather than computed from the time, so a changing
            // pitch bends the wave without a jump.
            phase += curvePitch(y, view) / SoundRate;
            phase -= std::floor(phase);
            v = Level * std::sin(2 * std::numbers::pi * phase);
            if (y < 0)
                v += NoiseLevel * noise(seed);
        }
        if (markAt >= 0 && i >= markAt && i < markAt + clickFrames)
            v += 0.5 * (1 - double(i - markAt) / clickFrames);
        // Equal power from left to right.
        const double angle = along * std::numbers::pi / 2;
        out[2 * i] = static_cast<float>(v * std::cos(angle));
        out[2 * i + 1] = static_cast<float>(v * std::sin(angle));
    }
    return out;
}

std::vector<CurvePoint> functionPoints(const ProgramState& s)
{
    std::vector<CurvePoint> points;
    points.reserve(FunctionPointCount + 1);
    for (int i = 0; i <= FunctionPointCount; ++i) {
        const double x = s.XMin + (s.XMax - s.XMin) * i / FunctionPointCount;
        points.push_back({x, static_cast<double>(Zuweisung(s, 1, x))});
    }
    return points;
}

std::vector<CurvePoint> tracedPoints(const ProgramState& s)
{
    std::vector<CurvePoint> points;
    for (int i = 0; i <= std::min(s.AbleitungsAnzahl, MaxAbleitungsIndex); ++i) {
        const AbleitungsPunkt& p = s.AbleitungsFeld[i];
        // A point without a derivative is kept as NaN instead of dropped; otherwise the sound
        // would bridge the gap from its neighbours.
        if (p.Markiert)
            points.push_back({p.Stelle, p.Definiert ? p.Ableitung : NAN});
    }
    std::sort(points.begin(), points.end(), [](const CurvePoint& a, const CurvePoint& b) { return a.x < b.x; });
    return points;
}

CurveView viewOf(const ProgramState& s)
{
    return {s.XMin, s.XMax, s.YMin, s.YMax};
}
