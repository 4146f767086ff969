// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/extension.h"

#include <QCoreApplication>

#include "draw/surface.h"
#include "math/functions.h"
#include "scene/functionlabel.h"
#include "math/numbers.h"
#include "draw/palette.h"
#include "scene/pixels.h"
#include "scene/textplaces.h"

#include <cmath>

using namespace color;

namespace {

// Only the right end's exit edge is recorded, because writeName puts the line's name near that end
// and picks the anchor from it.
enum class Side { Top, Bottom, Right };

struct VisibleLine {
    // Stays false when no line can be drawn; the coordinates below count only when it is true.
    bool exists = false;
    // World coordinates, not pixels: xa, ya is the left end and xe, ye the right end.
    double xa = 0, ya = 0, xe = 0, ye = 0;
    Side side = Side::Right;
};

// Where y = m x + b crosses a horizontal window edge; no crossing for a
// horizontal line.
bool crossing(long double m, long double b, double edge, double& x)
{
    if (m == 0) return false;
    x = static_cast<double>((edge - b) / m);
    // A slope close to zero can push the quotient beyond the range of double; such a crossing
    // counts as none.
    return std::isfinite(x);
}

// Clips the line to the world window: the left end enters through the left,
// bottom or top edge, the right end leaves through the right, bottom or top.
VisibleLine clip(const ProgramState& s, long double m, long double b)
{
    VisibleLine l;
    if (!std::isfinite(m) || !std::isfinite(b)) return l;
    // With a window of 0..10 both ways, m = 2 and b = -4, the value here is -4, so the line enters
    // at the bottom at x = 2. At XMax it is 16, so it leaves through the top at x = 7.
    const long double va = m * s.XMin + b;
    bool ok = true;
    if (va < s.YMin) {
        ok = crossing(m, b, s.YMin, l.xa) && ok;
        l.ya = s.YMin;
    } else if (va > s.YMax) {
        ok = crossing(m, b, s.YMax, l.xa) && ok;
        l.ya = s.YMax;
    } else {
        l.xa = s.XMin;
        l.ya = static_cast<double>(va);
    }
    const long double ve = m * s.XMax + b;
    if (ve < s.YMin) {
        ok = crossing(m, b, s.YMin, l.xe) && ok;
        l.ye = s.YMin;
        l.side = Side::Bottom;
    } else if (ve > s.YMax) {
        ok = crossing(m, b, s.YMax, l.xe) && ok;
        l.ye = s.YMax;
        l.side = Side::Top;
    } else {
        l.xe = s.XMax;
        l.ye = static_cast<double>(ve);
        l.side = Side::Right;
    }
    l.exists = ok && std::isfinite(l.ya) && std::isfinite(l.ye);
    return l;
}

void writeName(Surface& z, const ProgramState& s, const PictureValues& pv, const VisibleLine& l, long double m,
               long double b)
{
    double xt = l.xe;
    // A line that reaches the right edge gets its name at 83 % of the window's width instead: for
    // x from -2 to 8 that is 6.3.
    if (gleich(s.XMax, l.xe))
        xt = static_cast<double>(s.XMin + 0.83L * (static_cast<long double>(s.XMax) - s.XMin));
    z.dsettextstyle(15, 0, Yellow);
    // The name is written only to the right of Xo; otherwise the line stays unnamed.
    if (!(xt > s.Xo)) return;
    const QString name = pv.PunkteGleich ? QCoreApplication::translate("Extension", "Tangente") : QCoreApplication::translate("Extension", "Sekante");
    const int px = scenepx::nx(s, xt);
    // Worked out from the line's equation, not taken from ye, since xt may have moved away from
    // xe.
    const int py = scenepx::ny(s, m * xt + b);
    TextAnchor at{px, py, 3};
    if (l.side == Side::Top) at = {px, py, 7};
    if (l.side == Side::Bottom) at = {px, py - 8, 7};
    pv.texts->place(name, {at});
}

// The line with the picture's slope through the point at Xo, clipped.
VisibleLine lineThroughXo(const ProgramState& s, double slope, double& m, double& b)
{
    m = slope;
    // Chosen so that the line meets the curve at Xo: f(2) = 3 with slope 0.5 gives b = 2.
    b = static_cast<double>(Zuweisung(s, 1, s.Xo) - static_cast<long double>(m) * s.Xo);
    return clip(s, m, b);
}

}  // namespace

QLine extensionLine(const ProgramState& s, double slope)
{
    double m = 0, b = 0;
    const VisibleLine l = lineThroughXo(s, slope, m, b);
    if (!l.exists) return {};
    return QLine(scenepx::nx(s, l.xa), scenepx::ny(s, l.ya), scenepx::nx(s, l.xe), scenepx::ny(s, l.ye));
}

void Verlaengerung(Surface& z, const ProgramState& s, const PictureValues& given)
{
    // Drawn on its own, the layer puts its texts where designed.
    TextPlaces designed(z, QRect(), false);
    // The copy can be given the local TextPlaces when the caller brought none; that pointer must
    // not outlive this call.
    PictureValues pv = given;
    if (!pv.texts) pv.texts = &designed;
    z.setPenColor(Orange);
    double m = 0, b = 0;
    const VisibleLine l = lineThroughXo(s, pv.slope, m, b);
    if (l.exists) {
        z.dline(scenepx::nx(s, l.xa), scenepx::ny(s, l.ya), scenepx::nx(s, l.xe),
                scenepx::ny(s, l.ye));
        writeName(z, s, pv, l, m, b);
    } else {
        z.dsettextstyle(15, 0, Yellow);
    }

    z.dsettextstyle(20, 0, Yellow);
    // Without active placement the label of either kind of function goes to a fixed place. With
    // it, only the own label is drawn here, using the formula and place already chosen in pv.
    if (!pv.texts->active())
        Funktionsbeschriftung(z, s, 300, 120, 1);
    else if (pv.ownLabelShown)
        drawOwnLabel(z, pv.ownLabelFormula, pv.ownLabelX, pv.ownLabelY, 1);
    z.setPenColor(Yellow);
    z.dsettextstyle(15, 0, Yellow);
}
