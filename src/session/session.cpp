// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/session.h"

#include "scene/scene.h"

#include <QCoreApplication>

namespace {

// The DOS characters 27, 26 and 24 of the captions are arrows; we show the
// Unicode arrows so every font draws them.
const QChar ArrowLeft(0x2190);
const QChar ArrowRight(0x2192);
const QChar ArrowUp(0x2191);

}  // namespace

void OnCreate(UiPort& ui)
{
    ui.setCaption(Control::Erfolgsmeldung1, QString());
    ui.setCaption(Control::Erfolgsmeldung2, QString());
    ui.setCaption(Control::Fu5, QCoreApplication::translate(
                                    "Core", "   f(x) = x  - 4.3 x - 0.1 * |x - 2| + 1.6"));
    ui.setCaption(Control::ButLinks, QCoreApplication::translate("Core", "Links , ( %1 )").arg(ArrowLeft));
    ui.setCaption(Control::ButRechts, QCoreApplication::translate("Core", "Rechts , ( %1 )").arg(ArrowRight));
    ui.setCaption(Control::ButPunkteAuseinander,
                  QCoreApplication::translate("Core", "Punkte Auseinander, ( %1 )").arg(ArrowUp));
    // The design names Page Up (Bild ↑) here although Page Down zooms out;
    // the key is part of the text so a translation can name the right one.
    ui.setCaption(Control::ButZurueckzoomen, QCoreApplication::translate("Core", "Zurückzoomen, ( Bild ↑ )"));
}

void redraw(Session& c)
{
    c.ZeichenFlaeche1.clear();
    // Before a lesson there is no view to draw; the scene needs its surface.
    if (lessonRunning(c))
        drawPicture(c);
    c.ui.surfaceChanged();
}

void drawPicture(Session& c)
{
    c.picture = GeschwindigkeitEinzeichnen(c.ZeichenFlaeche1, c.s, true);
    keepPicture(c.s, c.picture);
}

void keepPicture(ProgramState& s, const PictureGeometry& g)
{
    s.LaengeX = g.LaengeX;
    s.LaengeXo = g.LaengeXo;
    s.shownFunction = s.FunktionsNummer;
    if (g.traceMark >= 0 && g.traceMark <= MaxAbleitungsIndex)
        s.AbleitungsFeld[static_cast<std::size_t>(g.traceMark)].Markiert = true;
    // The note of a refused step is said once.
    s.SchrittHinweis = SchrittHinweisArt::Keiner;
}

void focusKeys(Session& c)
{
    c.ui.focus(Control::ListBoxTaste);
}

bool lessonRunning(const Session& c)
{
    return c.s.lessonStarted;
}
