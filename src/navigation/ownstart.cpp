// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/ownstart.h"

#include "base/state.h"
#include "math/ownfunction.h"

#include <algorithm>
#include <cmath>

namespace {

// Pixels the skier reaches out from the point under its skis (the figure at
// its start size), and the rows the value panel takes at the top.
constexpr double SkierReach = 45;
constexpr double SkierFoot = 20;
constexpr double PanelRows = 120;
// Steepest drawn slope (pixels up per pixel across) a start may have, and
// how much it may turn between neighbouring places near the start.
constexpr double SteepestStart = 1.5;
constexpr double LargestTurn = 0.6;
// Pixels to keep between the skier and a pole, gap or kink.
constexpr double ClearPixels = 24;
constexpr int ClearSamples = 6;
constexpr int SecantSamples = 16;

struct Frame {
    const OwnFunction& fn;
    const OwnView& v;
    double fx, fy;  // pixels per unit
    int width, height;

    double px(double x) const { return (x - v.XMin) * fx; }
    double py(double y) const { return (v.YMax - y) * fy; }
};

// f has values all the way from a to b, without a jump of a quarter of the
// picture's height between neighbouring samples (a pole).
bool unbroken(const Frame& fr, double a, double b)
{
    double last = fr.fn.f(a);
    for (int i = 1; i <= SecantSamples; ++i) {
        const double y = fr.fn.f(a + (b - a) * i / SecantSamples);
        if (!std::isfinite(y) || !std::isfinite(last) || std::fabs(fr.py(y) - fr.py(last)) > fr.height / 4.0)
            return false;
        last = y;
    }
    return true;
}

// The curve near xo is smooth, not steep, and away from poles, gaps and kinks;
// the skier's figure fits between the value panel and the frame.
bool clearStart(const Frame& fr, double xo, double step)
{
    const double y0 = fr.fn.f(xo);
    const double px = fr.px(xo), py = fr.py(y0);
    if (!(px >= SkierReach && px <= fr.width - SkierReach && py >= PanelRows && py <= fr.height - SkierFoot))
        return false;
    const long double m = fr.fn.slope(xo);
    if (!(std::fabs(m * fr.fy / fr.fx) <= SteepestStart))
        return false;
    const double h = std::max(3 * step, ClearPixels / fr.fx) / ClearSamples;
    double lastSlope = NAN;
    double last = fr.fn.f(xo - ClearSamples * h);
    for (int j = -ClearSamples + 1; j <= ClearSamples; ++j) {
        const double y = fr.fn.f(xo + j * h);
        const double drawn = (y - last) / h * fr.fy / fr.fx;
        if (!std::isfinite(drawn) || (std::isfinite(lastSlope) && std::fabs(drawn - lastSlope) > LargestTurn))
            return false;
        lastSlope = drawn;
        last = y;
    }
    return true;
}

// The second point has a value and a slope, stands inside the window, and
// the secant to it crosses no place without a value.
bool secantFine(const Frame& fr, double xo, double x, bool strict)
{
    if (x == xo)
        return true;
    if (x < fr.v.XMin || x > fr.v.XMax || !fr.fn.usableAt(x) || !unbroken(fr, xo, x))
        return false;
    const double py = fr.py(fr.fn.f(x));
    return !strict || (py >= 0 && py <= fr.height);
}

bool search(const Frame& fr, OwnView& v, double delta, bool strict)
{
    const double step = Schrittweiten[v.SchrittStufe];
    const double middle = std::nearbyint((v.XMin + v.XMax) / 2 / step) * step;
    const long long reach = std::llround((v.XMax - v.XMin) / 2 / step) + 1;
    for (long long k = 0; k <= reach; ++k) {
        for (const double xo : {middle + k * step, middle - k * step}) {
            if (xo < v.XMin || xo > v.XMax || (strict && !clearStart(fr, xo, step)))
                continue;
            if (fr.fn.usableAt(xo) && secantFine(fr, xo, xo + delta, strict)) {
                v.Xo = xo;
                v.DeltaX = delta;
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool chooseStart(const OwnFunction& fn, OwnView& v, double delta, PlotSize plot)
{
    const Frame fr{fn, v, plot.width / (v.XMax - v.XMin), plot.height / (v.YMax - v.YMin), plot.width, plot.height};
    if (delta == 0)
        return search(fr, v, 0, true) || search(fr, v, 0, false);
    // A shorter triangle where the first one would reach across a pole.
    const double step = Schrittweiten[v.SchrittStufe];
    for (double d = delta; d > 0; d = d > step ? std::max(1.0, std::nearbyint(d / 2 / step)) * step : 0)
        if (search(fr, v, d, true))
            return true;
    return search(fr, v, delta, false) || search(fr, v, 0, false);
}
