// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/choice.h"

#include "core/core.h"
#include "lesson/check.h"
#include "math/initialview.h"
#include "scene/scene.h"
#include "scene/skier.h"

#include <cmath>

namespace {

// The function panel and everything on it, in the order they are shown and
// hidden.
constexpr Control functionPanel[] = {
    Control::PanelGroupFu, Control::ButOK,  Control::Fu1,    Control::Fu2,    Control::Fu3,
    Control::Fu4,          Control::Fu5,    Control::Label2, Control::Label3, Control::Label4,
    Control::Label5,       Control::Label6, Control::Label7,
};

void showFunctionPanel(Core& c, bool on)
{
    for (Control k : functionPanel)
        c.ui.setVisible(k, on);
}

void frame(Core& c)
{
    GeschwindigkeitEinzeichnen(c.s, true);
    c.ui.rideFrame();
}

// Moves both points by delta, one frame after each move, while the condition
// holds. A move that no longer changes Xo ends the leg, so no leg can run on
// forever.
template <typename Condition>
void rideLeg(Core& c, double delta, Condition stillGoing)
{
    ProgramState& s = c.s;
    while (stillGoing(s)) {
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

}  // namespace

void ButFunktionAuswaehlenClick(Core& c)
{
    showFunctionPanel(c, true);
}

void FuClick(Core& c, int nummer)
{
    if (nummer >= 1 && nummer <= 5)
        c.s.FunktionsNummer = nummer;
}

void ButFuClick(Core& c)
{
    showFunctionPanel(c, false);
    if (!lessonRunning(c))
        return;
    BereichsInit(c.s);
    TalwedlerInit(c.s);
    StatusPruefen(c.s);
    redraw(c);
    focusKeys(c);
}

void ButHilfeClick(Core& c)
{
    c.ui.setVisible(Control::HilfePanel, true);
}

void ButHilfeZurueckClick(Core& c)
{
    c.ui.setVisible(Control::HilfePanel, false);
    if (!lessonRunning(c))
        return;
    redraw(c);
    focusKeys(c);
}

void ButFahrenClick(Core& c)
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
