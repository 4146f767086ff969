// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/curve.h"
#include "draw/palette.h"

#include "draw/mapping.h"
#include "draw/surface.h"
#include "math/functions.h"

#include <cmath>
#include <cstdlib>

namespace {
using namespace color;
// Rows this far from the surface are left out without lifting the pen.
constexpr int SkipRow = 65000;
}  // namespace

void Zeichnen(ProgramState& s)
{
    Surface& z = *s.AktiveZeichenflaeche;
    z.setPenColor(Green);
    if (s.Stuetzstellen <= 0 || !(s.XMax >= s.XMin)) return;

    bool penLifted = true;
    double x = s.XMin;
    double lastX = x, lastY = 0;
    while (x <= s.XMax) {
        const double y = static_cast<double>(Zuweisung(s, 1, x));
        const int px = NormX(s, x);
        const int py = NormY(s, y);
        if (std::isnan(y) && !hasValueAt(s, x)) {
            penLifted = true;  // a gap of the own function
        } else if (std::isnan(y) || py >= SkipRow || py <= -SkipRow) {
            // skipped: neither drawn nor lifting the pen
        } else if (y < s.YMin || y > s.YMax) {
            penLifted = true;
        } else if (penLifted || !Stetig(s, lastX, lastY, x, y, s.YMax - s.YMin)) {
            z.moveTo(px, py);
            penLifted = false;
        } else {
            z.lineTo(px, py);
        }
        lastX = x;
        lastY = y;
        const long double step =
            (static_cast<long double>(s.XMax) - s.XMin) / s.Stuetzstellen;
        const double next = static_cast<double>(x + step);
        if (!(next > x)) break;  // the step vanished against x: no progress possible
        x = next;
    }
}
