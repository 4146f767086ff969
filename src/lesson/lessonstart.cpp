// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/lessonstart.h"
#include "session/view.h"
#include "draw/palette.h"

#include <QCoreApplication>

#include "session/session.h"
#include "draw/coordsystem.h"
#include "lesson/choice.h"
#include "navigation/initialview.h"
#include "math/ownfunction.h"
#include "math/numbers.h"
#include "scene/geometry.h"
#include "scene/skier.h"

namespace {

using namespace color;

// The commands a lesson enables, in this order; ButFahren waits for the
// first take-over.
constexpr Control lessonControls[] = {
    Control::LabelGiban,         Control::ButLinks,
    Control::ButRechts,          Control::ButPunkteZusammen,
    Control::ButPunkteAuseinander, Control::ButZoomen,
    Control::ButZurueckzoomen,   Control::ButTalwedler,
    Control::ButVerlaengerung,   Control::ButZentrieren,
    Control::ButRunden,          Control::ButAusgangsposition,
    Control::ButSpiegeln,        Control::ButFunktionWaehlen,
    Control::ButHilfe,           Control::EditSteigung,
    Control::ButSteigungPruefen,
};

// giban holds the untranslated source text, since these objects are compile-time constants made
// before any translator is loaded. It is translated at each use.
struct Lesson {
    bool momentan;
    int funktion;
    const char* giban;
    Control radio;
};

// QT_TRANSLATE_NOOP only marks the text for extraction. Its context "Lesson" must match the one
// given to translate(), or the lookup finds nothing.
constexpr Lesson lesson1{false, 1, QT_TRANSLATE_NOOP("Lesson", "Gib die Durchschnitts-Steigung an:"), Control::Fu1};
constexpr Lesson lesson2{true, 2, QT_TRANSLATE_NOOP("Lesson", "Gib die Momentan-Steigung an:"), Control::Fu2};

void leaveStartPhase(Session& c, const Lesson& l)
{
    focusKeys(c);
    c.ui.setVisible(Control::StartPanel, false);
    c.ui.setVisible(Control::LabelTitel, true);
    for (Control k : lessonControls)
        c.ui.setEnabled(k, true);
    c.s.Momentanmodus = l.momentan;
    // l.funktion is only the lesson's preference. startFunction decides, so later steps read
    // c.s.FunktionsNummer instead.
    c.s.FunktionsNummer = startFunction(c, l.funktion);
    c.ui.setCaption(Control::LabelGiban, QCoreApplication::translate("Lesson", l.giban));
    c.ZeichenFlaeche1.clear();
}

void resetRecords(Session& c)
{
    ProgramState& s = c.s;
    s.TalwedlerSichtbar = true;
    s.ComputerRechnet = false;
    // Clearing the counts is enough to forget the solutions: readers such as copySolutions go only
    // as far as the count, so old entries are not reached.
    s.LoesungenAnzahl.fill(0);
    s.GrenzeProXo = 4;
    s.GrenzeGuthaben = 6;
    s.Guthaben = 0;
    s.LaengeX = 0;
    s.LaengeXo = 0;
    s.SchrittStufe = 7;
    s.lessonStarted = true;
    c.ui.addLine(Control::ListBox1, QString::number(s.SchrittStufe));
}

void placePlotWindow(Session& c)
{
    ProgramState& s = c.s;
    // Takes the surface's current size along with the state, in which leaveStartPhase has already
    // set the function number.
    placeLessonPlot(s, c.ZeichenFlaeche1.width(), c.ZeichenFlaeche1.height());
    c.ui.addLine(Control::ListBox1, QCoreApplication::translate("Lesson", "Graf") + QString::number(s.FunktionsNummer));
}

void setInitialView(Session& c)
{
    ProgramState& s = c.s;
    BereichsInit(s);
    TalwedlerInit(s);
    c.ui.addLine(Control::ListBox1, QCoreApplication::translate("Lesson", "GeschT1 ") + generalNumberText(s.Xo));
    // Relies on resetRecords having set SchrittStufe, the index into the table.
    s.Schrittweite = Schrittweiten[s.SchrittStufe];
    // X is derived from the other two: Xo = 1 with DeltaX = 0.5 gives X = 1.5. It comes after
    // TalwedlerInit so that it uses the values valid after that call.
    s.X = s.Xo + s.DeltaX;
    BereichsInit(s);
    s.VerlaengerungSichtbar = true;
    c.ui.setVisible(Control::ZeichenFlaeche1, true);
    c.ui.setVisible(Control::Zeichenflaeche2, false);
}

void drawFirstPicture(Session& c)
{
    ProgramState& s = c.s;
    c.ZeichenFlaeche1.dsettextstyle(15, 0, Yellow);
    BereichsInit(s);
    drawPicture(c);
    c.ui.surfaceChanged();
}

// One lesson per run: the start panel never comes back.
void startLesson(Session& c, const Lesson& l)
{
    // A second click on either start button does nothing, so a running lesson keeps its records.
    if (lessonRunning(c))
        return;
    // The order matters: the function number is set first, then the records with the step level,
    // then the plot window and the view built on them, and drawing comes last.
    leaveStartPhase(c, l);
    resetRecords(c);
    placePlotWindow(c);
    setInitialView(c);
    drawFirstPicture(c);
    focusKeys(c);
    c.ui.addLine(Control::ListBoxTaste, QCoreApplication::translate("Lesson", "Start"));
    // If startFunction kept the preferred number, the lesson's own button is checked, for lesson 2
    // Fu2; any other result checks Fu6.
    c.ui.setChecked(c.s.FunktionsNummer == l.funktion ? l.radio : Control::Fu6, true);
    if (l.momentan)
        FuClick(c, c.s.FunktionsNummer);
}

}  // namespace

// Changes only the mode and the prompt. Records, function and view stay, so openLesson can call it
// on a running lesson.
void setLessonKind(Session& c, bool momentan)
{
    const Lesson& l = momentan ? lesson2 : lesson1;
    c.s.Momentanmodus = l.momentan;
    c.ui.setCaption(Control::LabelGiban, QCoreApplication::translate("Lesson", l.giban));
}

void ButStart1Click(Session& c)
{
    startLesson(c, lesson1);
}

void ButStart2Click(Session& c)
{
    startLesson(c, lesson2);
}
