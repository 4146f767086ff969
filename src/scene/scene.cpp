// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/scene.h"

#include "draw/coordsystem.h"
#include "draw/palette.h"
#include "draw/surface.h"
#include "math/functions.h"
#include "scene/curve.h"
#include "scene/extension.h"
#include "scene/functionlabel.h"
#include "scene/pixels.h"
#include "scene/plotview.h"
#include "scene/skier.h"
#include "scene/textplaces.h"
#include "scene/triangle.h"
#include "scene/valuepanel.h"
#include "texts/owntexts.h"

#include <algorithm>
#include <cmath>

using namespace color;

namespace {

QRect plotFrame(const ProgramState& s);

// Lesson 2: a red-rimmed dot at (x, f'(x)) of every solved trace entry; the
// own function's dots only where they lie wholly inside the frame.
void drawTrace(const ProgramState& s, Surface& z, int alsoMarked)
{
    z.setPenColor(Red);
    const bool own = SlopeFunction::of(s).scaledPerAxis();
    const QRect frame = plotFrame(s);
    const int last = std::min(s.AbleitungsAnzahl, MaxAbleitungsIndex);
    for (int k = 0; k <= last; ++k) {
        const AbleitungsPunkt& p = s.AbleitungsFeld[k];
        if (!(p.Markiert || k == alsoMarked) || !p.Definiert) continue;
        const int px = scenepx::nx(s, p.Stelle);
        const int py = scenepx::ny(s, p.Ableitung);
        if (own && !frame.contains(QRect(px - 3, py - 3, 7, 7))) continue;
        z.ellipse(px - 2, py - 2, px + 2, py + 2);
        z.ellipse(px - 3, py - 3, px + 3, py + 3);
    }
}

// Column where the right column of the panel begins; the formula label ends
// before it.
constexpr int RightColumn = 650;

QRect plotFrame(const ProgramState& s)
{
    const QRect r = QRect(QPoint(s.FensterLinks, s.FensterOben), QPoint(s.FensterRechts, s.FensterUnten)).normalized();
    // Inside the frame's own line.
    return r.adjusted(2, 2, -2, -2);
}

// The own function's formula label gets its place before the panel's texts,
// at its designed column or, when that has no room, low in the window.
void placeOwnLabel(const ProgramState& s, Surface& z, PictureValues& pv)
{
    const QRect frame = pv.texts->frame();
    const int maxWidth = std::min(RightColumn - 10, frame.right()) - 300;
    pv.ownLabelFormula = ownLabelFitting(z, ownLabelFormula(s, z), std::max(maxWidth, 40));
    const QSize size(ownLabelWidth(z, pv.ownLabelFormula), OwnLabelHeight);
    QPoint at;
    pv.ownLabelShown = pv.texts->placeBlock(
        size, {{300, 120 - OwnLabelHeight}, {frame.left() + 4, frame.bottom() - OwnLabelHeight - 40}}, at);
    pv.ownLabelX = at.x();
    pv.ownLabelY = at.y() + OwnLabelHeight;
}

// Why the last step was refused, once, low in the window: no dialog to
// close. Drawn last, red on the ground's black (5.3:1), so no curve runs
// through it and a projector still shows it.
SchrittHinweisArt drawStepNote(const ProgramState& s, Surface& z, TextPlaces& texts)
{
    const SchrittHinweisArt why = s.SchrittHinweis;
    if (why == SchrittHinweisArt::Keiner) return why;
    const bool gap = why == SchrittHinweisArt::LueckeDazwischen;
    const QStringList note = gap ? QStringList{owntext::secantAcrossGap(), owntext::secantAcrossGapShort()}
                                 : QStringList{owntext::pointUndefined(), owntext::pointUndefinedShort()};
    const QRgb fill = z.fillColor();
    z.setFillColor(Black);
    z.dsettextstyle(15, 0, Red);
    const QRect f = texts.frame();
    texts.place(note, {{f.left() + 4, f.bottom() - 60, 1}, {f.left() + 4, f.top() + 150, 1}});
    z.dsettextstyle(15, 0, Yellow);
    z.setFillColor(fill);
    return why;
}

// The picture's frame and mapping, and its two curve points.
PictureGeometry pointsOf(const ProgramState& s)
{
    PictureGeometry g = plannedGeometry(s);
    g.drawn = true;
    g.skierSize = drawnSkierSize(s);
    g.skierPoint = QPoint(scenepx::nx(s, s.Xo), scenepx::ny(s, Zuweisung(s, 1, s.Xo)));
    g.secondPoint = QPoint(scenepx::nx(s, s.X), scenepx::ny(s, Zuweisung(s, 1, s.X)));
    return g;
}

}  // namespace

PictureGeometry GeschwindigkeitEinzeichnen(Surface& z, const ProgramState& s, bool RandLoeschen)
{
    z.startRecordGroup();
    z.Kasten(s.FensterLinks, s.FensterUnten, s.FensterRechts, s.FensterOben, Black);
    z.dsettextstyle(15, 0, Orange);
    const AxesView axes = axesViewOf(s);
    KoordinatenSystem(z, axes, Black, RandLoeschen);
    if (!s.Momentanmodus) Raster(z, axes);
    Achsenbeschriftung(z, axes);

    PictureValues pv;
    pv.LaengeX = s.LaengeX;
    pv.LaengeXo = s.LaengeXo;
    TextPlaces texts(z, plotFrame(s), SlopeFunction::of(s).scaledPerAxis());
    pv.texts = &texts;
    // The own function's points may lie far outside the view: its lines
    // (triangle, level lines, marks) end at the frame.
    if (texts.active())
        z.setLineClip(QRect(QPoint(s.FensterLinks, s.FensterOben), QPoint(s.FensterRechts, s.FensterUnten)).normalized());
    // From here on the texts of the layers, which keep apart and inside.
    z.setRecordTag(1);
    pv.PunkteGleich = punkteGleich(s);
    pv.slope = slopeShown(s);
    PictureGeometry& g = pv.geometry;
    g = pointsOf(s);

    if (s.TalwedlerSichtbar) {
        const SkierPoints points = Talwedler(z, s, g.skierPoint.x(), g.skierPoint.y(), drawnSlope(s, pv.slope), g.skierSize);
        g.skier = skierShape(s, points);
        texts.avoid(g.skier.box());
    }

    if (texts.active() && s.VerlaengerungSichtbar) texts.avoidLine(extensionLine(s, pv.slope));

    z.dsettextstyle(20, 0, Yellow);
    z.setPenColor(Yellow);
    if (texts.active() && s.VerlaengerungSichtbar) placeOwnLabel(s, z, pv);
    Wertanzeige(z, s, pv);
    pv.AbleitungZeigen = pv.PunktGeloest && pv.PunkteGleich;

    z.dsettextstyle(15, 0, Yellow);
    Steigungsdreieck(z, s, pv);

    // The line's own name sits on it.
    texts.forgetLines();
    z.setPenColor(Yellow);
    z.dsetlinestyle(0, 1, 0.5);
    if (s.VerlaengerungSichtbar) Verlaengerung(z, s, pv);
    z.setRecordTag(0);

    Zeichnen(z, s);
    if (s.Momentanmodus) drawTrace(s, z, pv.traceMark);
    z.setRecordTag(1);
    // The note keeps off the secant or tangent too, as the value texts do.
    if (texts.active() && s.VerlaengerungSichtbar) texts.avoidLine(extensionLine(s, pv.slope));
    g.stepNote = drawStepNote(s, z, texts);
    z.setRecordTag(0);
    z.setLineClip(QRect());
    g.texts = texts.placedCells();
    g.LaengeX = pv.LaengeX;
    g.LaengeXo = pv.LaengeXo;
    g.traceMark = pv.traceMark;
    return g;
}
