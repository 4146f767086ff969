// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/ownstart.h"

#include "base/state.h"
#include "math/ownfunction.h"
#include "scene/skier.h"

#include <algorithm>
#include <cmath>

namespace {

// How much the drawn slope may turn between neighbouring places near the
// start.
constexpr double LargestTurn = 0.6;
// Pixels to keep between the skier and a pole, gap or kink.
constexpr double ClearPixels = 24;
constexpr int ClearSamples = 6;
constexpr int SecantSamples = 16;

struct Frame {
    const OwnFunction& fn;
    const OwnView& v;
    const PictureGeometry& picture;
    double fx, fy;  // pixels per unit
    int width, height;
    // How far the figure reaches from its point: every way, and down while
    // it leans on a start's slope.
    double reach, depth;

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

// The figure at the point (px, py) of the plot stands inside the frame and
// below the value panel.
bool figureInside(const Frame& fr, double px, double py)
{
    const PictureGeometry& g = fr.picture;
    return px >= fr.reach && px <= fr.width - fr.reach && g.plot.top + py - fr.reach >= g.panelBottom &&
           py + fr.depth <= fr.height;
}

// The curve near xo is smooth, not steep, and away from poles, gaps and kinks;
// the skier's figure fits between the value panel and the frame.
bool clearStart(const Frame& fr, double xo, double step)
{
    const double y0 = fr.fn.f(xo);
    const double px = fr.px(xo), py = fr.py(y0);
    if (!figureInside(fr, px, py))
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

bool chooseStart(const OwnFunction& fn, OwnView& v, double delta, const PictureGeometry& picture)
{
    const int width = picture.plot.width(), height = picture.plot.height();
    const double reach = skierReach(picture.skierSize);
    const double depth = skierDepth(picture.skierSize, SteepestStart);
    const Frame fr{fn, v, picture, width / (v.XMax - v.XMin), height / (v.YMax - v.YMin), width, height, reach, depth};
    if (delta == 0)
        return search(fr, v, 0, true) || search(fr, v, 0, false);
    // A shorter triangle where the first one would reach across a pole.
    const double step = Schrittweiten[v.SchrittStufe];
    for (double d = delta; d > 0; d = d > step ? std::max(1.0, std::nearbyint(d / 2 / step)) * step : 0)
        if (search(fr, v, d, true))
            return true;
    return search(fr, v, delta, false) || search(fr, v, 0, false);
}
