// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/scene.h"

#include "draw/coordsystem.h"
#include "draw/surface.h"
#include "math/functions.h"
#include "scene/colors.h"
#include "scene/curve.h"
#include "scene/extension.h"
#include "scene/pixels.h"
#include "scene/skier.h"
#include "scene/triangle.h"
#include "scene/valuepanel.h"

#include <algorithm>
#include <cmath>

using namespace scenecolor;

namespace {

constexpr double PunktAbstand = 1E-7;

double computeSlope(const ProgramState& s, bool coincide)
{
    if (coincide) return static_cast<double>(Zuweisung(s, 2, s.Xo));
    const long double dy = Zuweisung(s, 1, s.X) - Zuweisung(s, 1, s.Xo);
    const long double dx = static_cast<long double>(s.X) - s.Xo;
    return static_cast<double>(dy / dx);
}

// Lesson 2: a red-rimmed dot at (x, f'(x)) of every solved trace entry.
void drawTrace(ProgramState& s)
{
    Surface& z = *s.AktiveZeichenflaeche;
    z.setPenColor(Red);
    const int last = std::min(s.AbleitungsAnzahl, MaxAbleitungsIndex);
    for (int k = 0; k <= last; ++k) {
        const AbleitungsPunkt& p = s.AbleitungsFeld[k];
        if (!p.Markiert || !p.Definiert) continue;
        const int px = scenepx::nx(s, p.Stelle);
        const int py = scenepx::ny(s, p.Ableitung);
        z.ellipse(px - 2, py - 2, px + 2, py + 2);
        z.ellipse(px - 3, py - 3, px + 3, py + 3);
    }
}

}  // namespace

bool punkteGleich(const ProgramState& s)
{
    return std::fabs(static_cast<long double>(s.X) - s.Xo) <
           static_cast<long double>(PunktAbstand);
}

void GeschwindigkeitEinzeichnen(ProgramState& s, bool RandLoeschen)
{
    Surface& z = *s.AktiveZeichenflaeche;
    z.Kasten(s.FensterLinks, s.FensterUnten, s.FensterRechts, s.FensterOben, Black);
    z.dsettextstyle(15, 0, Orange);
    KoordinatenSystem(s, Black, RandLoeschen);
    if (!s.Momentanmodus) Raster(s);
    Achsenbeschriftung(s);

    PictureValues pv;
    pv.PunkteGleich = punkteGleich(s);
    s.SteigungGerechnet = computeSlope(s, pv.PunkteGleich);

    if (s.TalwedlerSichtbar) {
        const double x0 = scenepx::nx(s, s.Xo);
        const double y0 = scenepx::ny(s, Zuweisung(s, 1, s.Xo));
        Talwedler(s, x0, y0, drawnSlope(s, s.SteigungGerechnet), s.TalwedlerGroesse);
    }

    z.dsettextstyle(20, 0, Yellow);
    z.setPenColor(Yellow);
    Wertanzeige(s, pv);
    pv.AbleitungZeigen = pv.PunktGeloest && pv.PunkteGleich;

    z.dsettextstyle(15, 0, Yellow);
    Steigungsdreieck(s, pv);

    z.setPenColor(Yellow);
    z.dsetlinestyle(0, 1, 0.5);
    if (s.VerlaengerungSichtbar) Verlaengerung(s, pv);

    Zeichnen(s);
    if (s.Momentanmodus) drawTrace(s);
}
