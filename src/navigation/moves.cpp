// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/moves.h"
#include "session/view.h"

#include "session/session.h"
#include "session/status.h"
#include "math/functions.h"
#include "navigation/initialview.h"
#include "math/numbers.h"
#include "draw/axisscale.h"
#include "navigation/zoom.h"

#include <cmath>

namespace {

// The verdict of the last check belongs to the place it was given for.
void clearVerdict(Session& c)
{
    c.ui.setCaption(Control::Erfolgsmeldung1, QString());
    c.ui.setCaption(Control::Erfolgsmeldung2, QString());
}

// A refused step changes nothing; the picture says why, without a dialog
// that a student would have to close at every key press.
void refuse(Session& c, SchrittHinweisArt why)
{
    c.s.SchrittHinweis = why;
    redraw(c);
}

bool canGoLeft(const ProgramState& s) { return s.Xo > s.XMin && s.X > s.XMin; }
bool canGoRight(const ProgramState& s) { return s.Xo < s.XMax && s.X < s.XMax; }

// Both points one step; a single place without value or slope on the way
// (a kink, a hole, a pole) is stepped over, so the other branch is reached.
void shiftBoth(Session& c, double step)
{
    ProgramState& s = c.s;
    double xo = s.Xo + step;
    double x = s.X + step;
    const SchrittHinweisArt why = pointsTrouble(s, xo, x);
    if (why != SchrittHinweisArt::Keiner) {
        xo += step;
        x += step;
        if (pointsTrouble(s, xo, x) != SchrittHinweisArt::Keiner) {
            refuse(c, why);
            return;
        }
    }
    clearVerdict(c);
    s.Xo = xo;
    s.X = x;
    StatusPruefen(s);
    redraw(c);
}

}  // namespace

void NachLinks(Session& c)
{
    if (canGoLeft(c.s))
        shiftBoth(c, -c.s.Schrittweite);
}

void NachRechts(Session& c)
{
    if (canGoRight(c.s))
        shiftBoth(c, c.s.Schrittweite);
}

namespace {

struct SecondPoint {
    double X;
    double DeltaX;
};

SecondPoint closer(const ProgramState& s, SecondPoint p)
{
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

SecondPoint apart(const ProgramState& s, SecondPoint p)
{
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

// X one distance step; a single place without value or slope is stepped
// over as by the moves of both points.
void moveSecond(Session& c, SecondPoint (*next)(const ProgramState&, SecondPoint))
{
    ProgramState& s = c.s;
    SecondPoint p = next(s, {s.X, s.DeltaX});
    const SchrittHinweisArt why = pointsTrouble(s, s.Xo, p.X);
    if (why != SchrittHinweisArt::Keiner) {
        p = next(s, p);
        if (pointsTrouble(s, s.Xo, p.X) != SchrittHinweisArt::Keiner) {
            refuse(c, why);
            return;
        }
    }
    clearVerdict(c);
    s.X = p.X;
    s.DeltaX = p.DeltaX;
    redraw(c);
    VergroessernMoeglich(c);
}

}  // namespace

void PunkteZusammen(Session& c)
{
    if (canGoLeft(c.s))
        moveSecond(c, closer);
}

void PunkteAuseinander(Session& c)
{
    if (canGoRight(c.s))
        moveSecond(c, apart);
}

void Spiegeln(Session& c)
{
    ProgramState& s = c.s;
    const double mirrored = s.Xo - (s.X - s.Xo);
    const SchrittHinweisArt why = pointsTrouble(s, s.Xo, mirrored);
    if (why != SchrittHinweisArt::Keiner) {
        refuse(c, why);
    } else {
        s.X = mirrored;
        s.Gespiegelt = !s.Gespiegelt;
        redraw(c);
    }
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

SchrittHinweisArt Runde(ProgramState& s)
{
    const double xo = dropLastDecimal(s.Xo);
    const double x = dropLastDecimal(s.X);
    const SchrittHinweisArt why = pointsTrouble(s, xo, x);
    if (why != SchrittHinweisArt::Keiner)
        return why;
    s.Xo = xo;
    s.X = x;
    return why;
}

void Ausgangsposition(ProgramState& s)
{
    BereichsInit(s);
}
