// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/view.h"

#include "math/functions.h"
#include "draw/ownaxes.h"
#include "scene/geometry.h"
#include "scene/plotview.h"
#include "scene/skier.h"

// Overwrites size, window edges and left frame together, so no edge of an earlier picture size
// stays behind.
void placeLessonPlot(ProgramState& s, int width, int height)
{
    const PlotWindow w = lessonPlotWindow(width, height);
    s.BildBreite = width;
    s.BildHoehe = height;
    s.FensterLinks = w.left;
    s.FensterRechts = w.right;
    s.FensterOben = w.top;
    s.FensterUnten = w.bottom;
    s.RahmenLinks = 0;
}

void AutoSkal(ProgramState& s)
{
    const AxisWindow w = axisWindowOf(s);
    // The inner AutoSkal is the overload that takes an AxisWindow, not a recursion. An own
    // function scaled per axis gets its steps from ownAutoSkal; both ways yield the same six
    // values for the state.
    const AxisScale a = SlopeFunction::of(s).scaledPerAxis() ? ownAutoSkal(w) : AutoSkal(w);
    s.SkalenschrittX = a.SkalenschrittX;
    s.SkalenschrittY = a.SkalenschrittY;
    s.FeinschrittX = a.FeinschrittX;
    s.FeinschrittY = a.FeinschrittY;
    s.StellenX = a.StellenX;
    s.StellenY = a.StellenY;
}

void TalwedlerInit(ProgramState& s)
{
    s.Blickrichtung = s.Fahrtrichtung;
}
