// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/curve.h"
#include "draw/palette.h"

#include "scene/plotview.h"
#include "draw/surface.h"
#include "math/functions.h"
#include "math/gaps.h"
#include "math/ownfunction.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
using namespace color;
// Rows this far from the surface are left out without lifting the pen.
constexpr int SkipRow = 65000;
// A pole's upright line: dashes this long with gaps as long.
constexpr int Dash = 4;
// The open circle of a hole reaches this far from its place.
constexpr int HoleRadius = 3;

// What the own function's curve meets besides its samples: the ends of its
// domain, reached exactly, and its poles.
struct OwnTrack {
    const OwnFunction* fn = nullptr;
    double height = 1;
    bool gapBefore = false;      // the last sample had no value
    std::vector<double> poles;

    bool inWindow(const ProgramState& s, double y) const { return y >= s.YMin && y <= s.YMax; }

    // The end of the domain between a sample with value (ya) and one
    // without; an end where the values run away is a pole.
    double end(double a, double ya, double b)
    {
        const double e = domainEnd(*fn, a, b);
        if (std::fabs(fn->f(e)) > std::fabs(ya) + 100 * height)
            poles.push_back(e);
        return e;
    }

    // The pen goes on to the end of the domain between the last sample and x.
    void toEnd(const ProgramState& s, Surface& z, double last, double lastY, double x, bool penDown)
    {
        const double e = end(last, lastY, x);
        if (penDown && inWindow(s, fn->f(e)))
            z.lineTo(NormX(s, e), NormY(s, fn->f(e)));
    }

    // The pen starts where the domain begins between the last sample and x.
    void fromEnd(const ProgramState& s, Surface& z, double last, double x, double y)
    {
        const double e = end(x, y, last);
        if (inWindow(s, fn->f(e)))
            z.moveTo(NormX(s, e), NormY(s, fn->f(e)));
    }
};

void dashedUpright(const ProgramState& s, Surface& z, double x)
{
    const int px = NormX(s, x);
    const int top = std::min(s.FensterOben, s.FensterUnten) + 2;
    const int bottom = std::max(s.FensterOben, s.FensterUnten) - 1;
    for (int y = top; y < bottom; y += 2 * Dash)
        z.dline(px, y, px, std::min(y + Dash, bottom));
}

// A thin dashed upright line at each pole, an open circle at each hole.
void markBreaks(const ProgramState& s, Surface& z, const OwnTrack& own)
{
    int lastColumn = -SkipRow;
    for (double x : own.poles) {
        // Both sides of a pole at a sample end on the same column.
        if (x < s.XMin || x > s.XMax || std::abs(NormX(s, x) - lastColumn) <= 1)
            continue;
        lastColumn = NormX(s, x);
        dashedUpright(s, z, x);
    }
    const std::vector<Hole> holes = holesBetween(*own.fn, s.XMin, s.XMax, own.height);
    if (holes.empty())
        return;
    const QRgb fill = z.fillColor();
    z.setFillColor(Black);
    for (const Hole& h : holes) {
        if (!own.inWindow(s, h.y))
            continue;
        const int px = NormX(s, h.x), py = NormY(s, h.y);
        z.ellipse(px - HoleRadius, py - HoleRadius, px + HoleRadius + 1, py + HoleRadius + 1);
    }
    z.setFillColor(fill);
}

}  // namespace

void Zeichnen(Surface& z, const ProgramState& s)
{
    z.setPenColor(Green);
    if (s.Stuetzstellen <= 0 || !(s.XMax >= s.XMin)) return;

    OwnTrack own;
    if (const OwnFunction* typed = SlopeFunction::of(s).typed()) {
        own.fn = typed;
        own.height = s.YMax - s.YMin;
    }
    bool penLifted = true;
    double x = s.XMin;
    double lastX = x, lastY = 0;
    while (x <= s.XMax) {
        const double y = static_cast<double>(Zuweisung(s, 1, x));
        const int px = NormX(s, x);
        const int py = NormY(s, y);
        const bool gap = std::isnan(y) && !hasValueAt(s, x);
        const bool skipped = !gap && (std::isnan(y) || py >= SkipRow || py <= -SkipRow);
        // Joined to the last sample: no pole or jump between them.
        const bool joined = gap || skipped || (own.fn && (own.gapBefore || std::isnan(lastY)))
                            || Stetig(s, lastX, lastY, x, y, s.YMax - s.YMin);
        if (own.fn && !joined && x > s.XMin)
            if (const double pole = poleBetween(*own.fn, lastX, lastY, x, y, own.height); std::isfinite(pole))
                own.poles.push_back(pole);
        if (gap) {
            if (own.fn && !own.gapBefore && std::isfinite(lastY) && x > s.XMin)
                own.toEnd(s, z, lastX, lastY, x, !penLifted);
            penLifted = true;  // a gap of the own function
        } else if (skipped) {
            // neither drawn nor lifting the pen
        } else if (y < s.YMin || y > s.YMax) {
            if (own.fn && own.gapBefore && x > s.XMin) own.end(x, y, lastX);
            penLifted = true;
        } else if (penLifted || !joined) {
            z.moveTo(px, py);
            if (own.fn && own.gapBefore && x > s.XMin) {
                own.fromEnd(s, z, lastX, x, y);
                z.lineTo(px, py);
            }
            penLifted = false;
        } else {
            z.lineTo(px, py);
        }
        if (own.fn) own.gapBefore = gap;
        lastX = x;
        lastY = y;
        const long double step =
            (static_cast<long double>(s.XMax) - s.XMin) / s.Stuetzstellen;
        const double next = static_cast<double>(x + step);
        if (!(next > x)) break;  // the step vanished against x: no progress possible
        x = next;
    }
    if (own.fn) markBreaks(s, z, own);
}
