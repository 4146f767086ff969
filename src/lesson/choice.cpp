// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/choice.h"
#include "session/view.h"

#include "lesson/check.h"
#include "lesson/taskwork.h"
#include "math/functions.h"
#include "navigation/initialview.h"
#include "navigation/ownview.h"
#include "scene/skier.h"
#include "session/session.h"
#include "session/status.h"
#include "texts/ownreading.h"
#include "texts/owntexts.h"

#include <cmath>
#include <utility>

namespace {

// The function panel and everything on it, in the order they are shown and
// hidden.
constexpr Control functionPanel[] = {
    Control::PanelGroupFu, Control::ButOK,  Control::ButAbbrechen, Control::Fu1,    Control::Fu2,    Control::Fu3,
    Control::Fu4,          Control::Fu5,    Control::Label2, Control::Label3, Control::Label4,
    Control::Label5,       Control::Label6, Control::Label7,
    Control::Fu6,          Control::LabelFormel, Control::EditFormel, Control::LabelVon,
    Control::EditVon,      Control::LabelBis,    Control::EditBis,
};

void showFunctionPanel(Session& c, bool on)
{
    for (Control k : functionPanel)
        c.ui.setVisible(k, on);
}

void frame(Session& c)
{
    drawPicture(c);
    c.ui.rideFrame();
}

// Moves both points by delta, one frame after each move, while the condition
// holds. A move that no longer changes Xo ends the leg, so no leg can run on
// forever.
template <typename Condition>
void rideLeg(Session& c, double delta, Condition stillGoing)
{
    ProgramState& s = c.s;
    // A gap of the own function ends the leg like the window's edge: at
    // either point or between them, where no secant may reach across.
    while (stillGoing(s) && pointsTrouble(s, s.Xo + delta, s.X + delta) == SchrittHinweisArt::Keiner) {
        const double before = s.Xo;
        s.Xo += delta;
        s.X += delta;
        frame(c);
        if (s.Xo == before)
            break;
    }
}

void turn(ProgramState& s, double direction)
{
    s.Fahrtrichtung = direction;
    TalwedlerInit(s);
}

// A new formula starts with no solutions and no take-over of its own.
void forgetOwnSolutions(ProgramState& s)
{
    for (LoesungsEintrag& e : s.Loesungen[OwnFunctionNumber])
        e = LoesungsEintrag{};
    s.LoesungenAnzahl[OwnFunctionNumber] = 0;
}

// The typed function becomes the current one; on any problem a message
// says what it is, nothing else changes and the formula box has the focus.
bool takeOwnFunction(Session& c)
{
    const OwnFunctionReading r = acceptOwnFunction(c.ui.caption(Control::EditFormel),
                                                   c.ui.caption(Control::EditVon),
                                                   c.ui.caption(Control::EditBis));
    if (!r.function) {
        c.ui.showMessage(r.message);
        c.ui.setKeyPreview(false);
        c.ui.focus(Control::EditFormel);
        return false;
    }
    ProgramState& s = c.s;
    if (!s.Eigene || s.Eigene->formula->text() != r.function->formula->text())
        forgetOwnSolutions(s);
    s.Eigene = r.function;
    s.FunktionsNummer = OwnFunctionNumber;
    // Taken as typed; the message offers the cube root of negative numbers.
    if (cubeRootLeavesHalfEmpty(*r.function))
        c.ui.showMessage(owntext::cubeRootOffer());
    c.ui.setKeyPreview(true);
    return true;
}

// A task fixes the function: OK keeps it as "Abbrechen" does, with a note
// when another one was picked or typed.
bool keepTaskFunction(Session& c)
{
    if (!c.s.task)
        return false;
    const PanelMemo& m = c.panelMemo;
    const bool changed = c.s.FunktionsNummer != m.FunktionsNummer || c.s.ownChosen != m.ownChosen
                         || c.ui.caption(Control::EditFormel) != m.formel || c.ui.caption(Control::EditVon) != m.von
                         || c.ui.caption(Control::EditBis) != m.bis;
    ButAbbrechenClick(c);
    if (changed)
        c.ui.showMessage(functionLockedNote());
    return true;
}

// The radio that shows a choice.
Control radioOf(int nummer, bool own)
{
    constexpr Control radios[] = {Control::Fu1, Control::Fu2, Control::Fu3, Control::Fu4, Control::Fu5};
    if (own)
        return Control::Fu6;
    return radios[nummer >= 1 && nummer <= 5 ? nummer - 1 : 0];
}

}  // namespace

void preselectOwnFunction(Session& c, const QString& formula, const QString& von, const QString& bis)
{
    c.ui.setCaption(Control::EditFormel, formula);
    c.ui.setCaption(Control::EditVon, von);
    c.ui.setCaption(Control::EditBis, bis);
    c.ui.setChecked(Control::Fu6, true);
    const OwnFunctionReading r = acceptOwnFunction(formula, von, bis);
    if (!r.function)
        return;
    c.s.Eigene = r.function;
    c.s.ownChosen = true;
    c.s.ownAtStart = true;
}

void EditFormelClick(Session& c)
{
    c.ui.setKeyPreview(false);
}

void ButFunktionAuswaehlenClick(Session& c)
{
    PanelMemo& m = c.panelMemo;
    if (!m.open) {
        m = {true, c.s.FunktionsNummer, c.s.ownChosen, c.ui.caption(Control::EditFormel),
             c.ui.caption(Control::EditVon), c.ui.caption(Control::EditBis)};
    }
    showFunctionPanel(c, true);
}

void EditFormelChanged(Session& c)
{
    c.ui.setChecked(Control::Fu6, true);
    FuClick(c, OwnFunctionNumber);
}

void ButAbbrechenClick(Session& c)
{
    PanelMemo& m = c.panelMemo;
    if (!m.open)
        return;
    c.s.FunktionsNummer = m.FunktionsNummer;
    c.s.ownChosen = m.ownChosen;
    c.ui.setCaption(Control::EditFormel, m.formel);
    c.ui.setCaption(Control::EditVon, m.von);
    c.ui.setCaption(Control::EditBis, m.bis);
    c.ui.setChecked(radioOf(m.FunktionsNummer, m.ownChosen), true);
    m.open = false;
    showFunctionPanel(c, false);
    if (!lessonRunning(c))
        return;
    c.ui.setKeyPreview(true);
    focusKeys(c);
}

int startFunction(const Session& c, int lessonFunction)
{
    return c.s.ownAtStart && c.s.Eigene ? OwnFunctionNumber : lessonFunction;
}

void FuClick(Session& c, int nummer)
{
    if (nummer >= 1 && nummer <= 5) {
        c.s.FunktionsNummer = nummer;
        c.s.ownChosen = false;
    } else if (nummer == OwnFunctionNumber) {
        // Read at OK, so a wrong formula changes nothing.
        c.s.ownChosen = true;
    }
}

void ButFuClick(Session& c)
{
    if (keepTaskFunction(c))
        return;
    if (c.s.ownChosen && !takeOwnFunction(c))
        return;
    const bool fromPanel = std::exchange(c.panelMemo.open, false);
    showFunctionPanel(c, false);
    if (!lessonRunning(c))
        return;
    BereichsInit(c.s);
    TalwedlerInit(c.s);
    StatusPruefen(c.s);
    redraw(c);
    // Leaving the panel gives the keys back, as "Abbrechen" does: the focus
    // may have passed its formula boxes, which stop them.
    if (fromPanel)
        c.ui.setKeyPreview(true);
    focusKeys(c);
}

void ButHilfeClick(Session& c)
{
    c.ui.setVisible(Control::HilfePanel, true);
}

void ButHilfeZurueckClick(Session& c)
{
    c.ui.setVisible(Control::HilfePanel, false);
    if (!lessonRunning(c))
        return;
    redraw(c);
    focusKeys(c);
}

void ButFahrenClick(Session& c)
{
    ProgramState& s = c.s;
    const double step = s.Schrittweite;
    if (!lessonRunning(c) || !std::isfinite(step) || step <= 0)
        return;
    const double start = s.Xo;
    if (s.Fahrtrichtung == 1.0) {
        rideLeg(c, -step, [](const ProgramState& p) { return p.Xo > p.XMin && p.X > p.XMin; });
        turn(s, -1.0);
        rideLeg(c, step, [start](const ProgramState& p) { return start > p.Xo; });
        turn(s, 1.0);
    } else {
        rideLeg(c, step, [](const ProgramState& p) { return p.Xo < p.XMax && p.X < p.XMax; });
        turn(s, 1.0);
        rideLeg(c, -step, [start](const ProgramState& p) { return start < p.Xo; });
        turn(s, -1.0);
    }
    redraw(c);
    focusKeys(c);
}
