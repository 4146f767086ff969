// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/valuepanel.h"

#include <QCoreApplication>

#include "draw/surface.h"
#include "math/numbers.h"
#include "math/trace.h"
#include "draw/palette.h"
#include "scene/textplaces.h"

#include <algorithm>
#include <functional>

using namespace color;

namespace {

constexpr int SlopeLineLimit = 30;   // lesson 2 slope line, characters
constexpr int RightColumnLimit = 250;  // slope text width that hides the right column

QString lesson1Slope(const ProgramState& s, const PictureValues& pv)
{
    if (slopeValueShown(s, pv.PunkteGleich)) return st(1, 8, pv.slope);
    return pv.PunkteGleich && !s.ComputerRechnet ? "??" : "?";
}

// The slope label with the points at the given decimals, unpadded: the
// shorter forms of the own function's panel.
QString shortLabel(const ProgramState& s, bool PunkteGleich, int decimals)
{
    if (PunkteGleich) return "f ' (" + st(1, decimals, s.Xo) + ") = ";
    return "m (" + st(1, decimals, s.Xo) + "," + st(1, decimals, s.X) + ") = ";
}

// Each number of a panel line at ever fewer decimals, from the designed
// form, as long as every number stays close to its value.
QStringList shorterForms(const QString& designed, int from, const std::function<QString(int)>& at,
                         const std::function<bool(int)>& close)
{
    QStringList forms{designed};
    for (int d = from; d >= 1 && close(d); --d) {
        const QString t = at(d);
        if (forms.back() != t) forms << t;
    }
    return forms;
}

// "m (1.5,2)": with a decimal comma on paper the pair is parted by ";".
QString pairParted(const QString& label, const Surface& z)
{
    if (z.decimalPoint() != QLatin1Char(','))
        return label;
    return QString(label).replace(QLatin1Char(','), QLatin1Char(';'));
}

void lesson1(const ProgramState& s, PictureValues& pv, const Surface& z)
{
    QString first = "Xo  = " + st_laenge(pv.LaengeXo, 1, 4, s.Xo);
    if (!pv.PunkteGleich) first += " ; X  = " + st_laenge(pv.LaengeX, 1, 4, s.X);
    const auto firstAt = [&](int d) {
        QString t = "Xo  = " + st(1, d, s.Xo);
        if (!pv.PunkteGleich) t += " ; X  = " + st(1, d, s.X);
        return t;
    };
    const auto pointsClose = [&](int d) { return formIsClose(s.Xo, d) && (pv.PunkteGleich || formIsClose(s.X, d)); };
    pv.texts->place(shorterForms(first, 3, firstAt, pointsClose), {{95, 85, 1}});
    const QString label = pairParted(Steigungsbeschriftung(s, pv.PunkteGleich, pv.LaengeXo, pv.LaengeX), z);
    const bool shown = slopeValueShown(s, pv.PunkteGleich);
    const QString value = lesson1Slope(s, pv);
    const auto lineAt = [&](int d) {
        return pairParted(shortLabel(s, pv.PunkteGleich, std::min(d, 4)), z) + (shown ? st(1, d, pv.slope) : value);
    };
    const auto lineClose = [&](int d) {
        return pointsClose(std::min(d, 4)) && (!shown || formIsClose(pv.slope, d));
    };
    pv.texts->place(shorterForms(label + value, 6, lineAt, lineClose), {{95, 100, 3}});
}

void lesson2(const ProgramState& s, PictureValues& pv, Surface& z)
{
    const QString first = "Xo  = " + st_laenge(pv.LaengeXo, 1, 4, s.Xo);
    const auto firstAt = [&](int d) { return "Xo  = " + st(1, d, s.Xo); };
    const auto xoClose = [&](int d) { return formIsClose(s.Xo, d); };
    pv.texts->place(shorterForms(first, 3, firstAt, xoClose), {{95, 85, 1}});
    QString line = Steigungsbeschriftung(s, pv.PunkteGleich, pv.LaengeXo, pv.LaengeX);
    const bool shown = slopeValueShown(s, pv.PunkteGleich);
    if (shown) {
        line += st(1, 6, pv.slope);
        pv.PunktGeloest = true;
    } else {
        line += "?";
    }
    line = line.left(SlopeLineLimit);
    pv.Textbreite = z.textWidth(line);
    const auto lineAt = [&](int d) {
        return shortLabel(s, pv.PunkteGleich, std::min(d, 4)) + (shown ? st(1, d, pv.slope) : "?");
    };
    const auto lineClose = [&](int d) {
        return xoClose(std::min(d, 4)) && (!shown || formIsClose(pv.slope, d));
    };
    pv.texts->place(shorterForms(line, 5, lineAt, lineClose), {{95, PanelBottom, 1}});
    if (s.ComputerRechnet) pv.traceMark = traceIndex(s, s.Xo);
}

void rightColumn(const ProgramState& s, const PictureValues& pv, Surface& z)
{
    z.setPenColor(Yellow);
    z.dsettextstyle(20, 0, Yellow);
    // The own function's panel keeps its texts apart instead.
    if (!pv.texts->active() && pv.Textbreite >= RightColumnLimit) return;
    if (s.Momentanmodus) {
        pv.texts->place(QCoreApplication::translate("ValuePanel", "Buckelpiste"), {{650, 90, 1}});
    } else {
        const int level = std::clamp(s.SchrittStufe, 0, static_cast<int>(Schrittweiten.size()) - 1);
        pv.texts->place(QCoreApplication::translate("ValuePanel", "Schrittweite : ") + st(1, 6, Schrittweiten[level]),
                        {{650, 90, 1}});
    }
    pv.texts->place(QCoreApplication::translate("ValuePanel", "Guthaben     : ") + QString::number(s.Guthaben),
                    {{650, PanelBottom, 1}});
}

}  // namespace

QString Steigungsbeschriftung(const ProgramState& s, bool PunkteGleich, int& LaengeXo, int& LaengeX)
{
    if (PunkteGleich) return "f ' (" + st_laenge(LaengeXo, 1, 6, s.Xo) + ") = ";
    QString t = "m (" + st_laenge(LaengeXo, 1, 6, s.Xo);
    t += "," + st_laenge(LaengeX, 1, 6, s.X) + ") = ";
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

void Wertanzeige(Surface& z, const ProgramState& s, PictureValues& pv)
{
    // Drawn on its own, the panel puts its texts where designed.
    TextPlaces designed(z, QRect(), false);
    if (!pv.texts) pv.texts = &designed;
    pv.PunktGeloest = false;
    pv.Textbreite = 0;
    // The own function's right column goes first: it is short and fixed,
    // the points and the slope can give way with fewer decimals.
    if (pv.texts->active()) rightColumn(s, pv, z);
    z.dsettextstyle(20, 0, Yellow);
    if (s.Momentanmodus) {
        lesson2(s, pv, z);
    } else {
        lesson1(s, pv, z);
    }
    if (!pv.texts->active()) rightColumn(s, pv, z);
    if (pv.texts == &designed) pv.texts = nullptr;
}
