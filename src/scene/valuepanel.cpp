// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/valuepanel.h"

#include <QCoreApplication>

#include "draw/surface.h"
#include "math/numbers.h"
#include "math/trace.h"
#include "scene/colors.h"

#include <algorithm>

using namespace scenecolor;

namespace {

constexpr int SlopeLineLimit = 30;   // lesson 2 slope line, characters
constexpr int RightColumnLimit = 250;  // slope text width that hides the right column

QString lesson1Slope(const ProgramState& s, const PictureValues& pv)
{
    if (slopeValueShown(s, pv.PunkteGleich)) return st(1, 8, s.SteigungGerechnet);
    return pv.PunkteGleich && !s.ComputerRechnet ? "??" : "?";
}

void lesson1(ProgramState& s, PictureValues& pv, Surface& z)
{
    QString first = "Xo  = " + st_laenge(s.LaengeXo, 1, 4, s.Xo);
    if (!pv.PunkteGleich) first += " ; X  = " + st_laenge(s.LaengeX, 1, 4, s.X);
    z.textxy(95, 85, 1, first);
    const QString label = Steigungsbeschriftung(s, pv.PunkteGleich);
    z.textxy(95, 100, 3, label + lesson1Slope(s, pv));
}

void lesson2(ProgramState& s, PictureValues& pv, Surface& z)
{
    z.textxy(95, 85, 1, "Xo  = " + st_laenge(s.LaengeXo, 1, 4, s.Xo));
    QString line = Steigungsbeschriftung(s, pv.PunkteGleich);
    if (slopeValueShown(s, pv.PunkteGleich)) {
        line += st(1, 6, s.SteigungGerechnet);
        pv.PunktGeloest = true;
    } else {
        line += "?";
    }
    line = line.left(SlopeLineLimit);
    pv.Textbreite = z.textWidth(line);
    z.textxy(95, 120, 1, line);
    if (s.ComputerRechnet) markTrace(s, s.Xo);
}

void rightColumn(const ProgramState& s, const PictureValues& pv, Surface& z)
{
    z.setPenColor(Yellow);
    z.dsettextstyle(20, 0, Yellow);
    if (pv.Textbreite >= RightColumnLimit) return;
    if (s.Momentanmodus) {
        z.textxy(650, 90, 1, QCoreApplication::translate("ValuePanel", "Buckelpiste"));
    } else {
        const int level = std::clamp(s.SchrittStufe, 0, static_cast<int>(Schrittweiten.size()) - 1);
        z.textxy(650, 90, 1, QCoreApplication::translate("ValuePanel", "Schrittweite : ") + st(1, 6, Schrittweiten[level]));
    }
    z.textxy(650, 120, 1, QCoreApplication::translate("ValuePanel", "Guthaben     : ") + QString::number(s.Guthaben));
}

}  // namespace

QString Steigungsbeschriftung(ProgramState& s, bool PunkteGleich)
{
    if (PunkteGleich) return "f ' (" + st_laenge(s.LaengeXo, 1, 6, s.Xo) + ") = ";
    QString t = "m (" + st_laenge(s.LaengeXo, 1, 6, s.Xo);
    t += "," + st_laenge(s.LaengeX, 1, 6, s.X) + ") = ";
    return t;
}

// The same walk as the slope check uses to find its entry and value, so the
// panel shows a value exactly when the check has stored it.
bool pairRecorded(const ProgramState& s, long double P, long double v)
{
    const int F = s.FunktionsNummer;
    if (F < 1 || F >= static_cast<int>(s.Loesungen.size())) return false;
    const auto& list = s.Loesungen[F];
    const int n = std::clamp(s.LoesungenAnzahl[F], 0, MaxLoesungen);
    int i = 1;
    while (i <= n && list[i].Xo < P) ++i;
    if (i > n || list[i].Xo != P) return false;
    const LoesungsEintrag& e = list[i];
    const int count = std::clamp(e.Anzahl, 0, MaxWerte);
    int j = 1;
    while (j <= count && e.Werte[j] < v) ++j;
    return j <= count && e.Werte[j] == v;
}

bool slopeValueShown(const ProgramState& s, bool PunkteGleich)
{
    if (s.Momentanmodus) return s.ComputerRechnet || pairRecorded(s, s.Xo, s.Xo);
    if (PunkteGleich) return false;
    return s.ComputerRechnet || pairRecorded(s, s.Xo, static_cast<long double>(s.X) - s.Xo);
}

void Wertanzeige(ProgramState& s, PictureValues& pv)
{
    Surface& z = *s.AktiveZeichenflaeche;
    pv.PunktGeloest = false;
    pv.Textbreite = 0;
    if (s.Momentanmodus) {
        lesson2(s, pv, z);
    } else {
        lesson1(s, pv, z);
    }
    rightColumn(s, pv, z);
}
