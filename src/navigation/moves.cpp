// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/moves.h"

#include "session/core.h"
#include "session/status.h"
#include "math/functions.h"
#include "navigation/initialview.h"
#include "math/numbers.h"
#include "math/owntexts.h"
#include "draw/axisscale.h"
#include "navigation/zoom.h"

#include <cmath>

namespace {

// The verdict of the last check belongs to the place it was given for.
void clearVerdict(Core& c)
{
    c.ui.setCaption(Control::Erfolgsmeldung1, QString());
    c.ui.setCaption(Control::Erfolgsmeldung2, QString());
}

// Both points keep values of f and f' (only the own function has places
// without); otherwise the command does nothing and says why.
bool placesDefined(Core& c, double xo, double x)
{
    if (usableAt(c.s, xo) && usableAt(c.s, x))
        return true;
    c.ui.showMessage(owntext::pointUndefined());
    return false;
}

bool canGoLeft(const ProgramState& s) { return s.Xo > s.XMin && s.X > s.XMin; }
bool canGoRight(const ProgramState& s) { return s.Xo < s.XMax && s.X < s.XMax; }

}  // namespace

void NachLinks(Core& c)
{
    ProgramState& s = c.s;
    if (!canGoLeft(s) || !placesDefined(c, s.Xo - s.Schrittweite, s.X - s.Schrittweite))
        return;
    clearVerdict(c);
    s.Xo -= s.Schrittweite;
    s.X -= s.Schrittweite;
    StatusPruefen(s);
    redraw(c);
}

void NachRechts(Core& c)
{
    ProgramState& s = c.s;
    if (!canGoRight(s) || !placesDefined(c, s.Xo + s.Schrittweite, s.X + s.Schrittweite))
        return;
    clearVerdict(c);
    s.Xo += s.Schrittweite;
    s.X += s.Schrittweite;
    StatusPruefen(s);
    redraw(c);
}

namespace {

struct SecondPoint {
    double X;
    double DeltaX;
};

SecondPoint closer(const ProgramState& s)
{
    SecondPoint p{s.X, s.DeltaX};
    if (p.X > s.Xo) {
        p.DeltaX -= s.Schrittweite;
        p.X = s.Xo + p.DeltaX;
    }
    // Deliberately not "else": with DeltaX not a multiple of the step the
    // first test can put X on the left, and then this one applies too.
    if (p.X < s.Xo) {
        p.DeltaX -= s.Schrittweite;
        p.X = s.Xo - p.DeltaX;
    }
    return p;
}

SecondPoint apart(const ProgramState& s)
{
    SecondPoint p{s.X, s.DeltaX};
    if (p.X > s.Xo || (p.X == s.Xo && !s.Gespiegelt)) {
        p.DeltaX += s.Schrittweite;
        p.X = s.Xo + p.DeltaX;
    }
    if (p.X < s.Xo || (p.X == s.Xo && s.Gespiegelt)) {
        p.DeltaX += s.Schrittweite;
        p.X = s.Xo - p.DeltaX;
    }
    return p;
}

}  // namespace

void PunkteZusammen(Core& c)
{
    ProgramState& s = c.s;
    if (!canGoLeft(s))
        return;
    const SecondPoint p = closer(s);
    if (!placesDefined(c, s.Xo, p.X))
        return;
    clearVerdict(c);
    s.X = p.X;
    s.DeltaX = p.DeltaX;
    redraw(c);
    VergroessernMoeglich(c);
}

void PunkteAuseinander(Core& c)
{
    ProgramState& s = c.s;
    if (!canGoRight(s))
        return;
    const SecondPoint p = apart(s);
    if (!placesDefined(c, s.Xo, p.X))
        return;
    clearVerdict(c);
    s.X = p.X;
    s.DeltaX = p.DeltaX;
    redraw(c);
    VergroessernMoeglich(c);
}

void ButSpiegelnClick(Core& c)
{
    if (!lessonRunning(c))
        return;
    ProgramState& s = c.s;
    if (!placesDefined(c, s.Xo, s.Xo - (s.X - s.Xo)))
        return;
    s.X = s.Xo - (s.X - s.Xo);
    s.Gespiegelt = !s.Gespiegelt;
    redraw(c);
    focusKeys(c);
}

void Zentriere(ProgramState& s)
{
    const double w = s.XMax - s.XMin;
    const double h = s.YMax - s.YMin;
    const double ymin = static_cast<double>(Zuweisung(s, 1, s.Xo) - h / 2.0L);
    const double ymax = static_cast<double>(Zuweisung(s, 1, s.Xo) + h / 2.0L);
    // Around a huge value the window's height may vanish in rounding.
    if (!(ymin < ymax) || !std::isfinite(ymax - ymin))
        return;
    s.XMin = s.Xo - w / 2;
    s.XMax = s.Xo + w / 2;
    s.YMin = ymin;
    s.YMax = ymax;
    AutoSkal(s);
}

bool Runde(ProgramState& s)
{
    const double xo = dropLastDecimal(s.Xo);
    const double x = dropLastDecimal(s.X);
    if (!usableAt(s, xo) || !usableAt(s, x))
        return false;
    s.Xo = xo;
    s.X = x;
    return true;
}

void Ausgangsposition(ProgramState& s)
{
    BereichsInit(s);
}
