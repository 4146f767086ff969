// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/plotview.h"
#include "math/functions.h"

// Turns the program state into the pixel mapping and the axis data that drawing takes. The factors
// are pixels per world unit, so a window 400 pixels wide over x from -2 to 2 gives 100. Single
// places and the axes share this one mapping and therefore agree. Both world ranges must be
// non-empty, since their widths are divisors.
PlotMapping plotMapping(const ProgramState& s)
{
    const double faktorX = double((long double)(s.FensterRechts - s.FensterLinks) /
                                  ((long double)s.XMax - (long double)s.XMin));
    const double faktorY = double((long double)(s.FensterUnten - s.FensterOben) /
                                  ((long double)s.YMax - (long double)s.YMin));
    return {s.XMin, s.YMin, faktorX, faktorY, s.FensterLinks, s.BildHoehe - s.FensterUnten, s.BildHoehe};
}

int NormX(const ProgramState& s, long double x)
{
    return plotMapping(s).pixelX(x);
}

int NormY(const ProgramState& s, long double y)
{
    return plotMapping(s).pixelY(y);
}

AxisWindow axisWindowOf(const ProgramState& s)
{
    return {s.XMin, s.XMax, s.YMin, s.YMax, s.FensterLinks, s.FensterRechts, s.FensterOben, s.FensterUnten};
}

AxesView axesViewOf(const ProgramState& s)
{
    AxesView v;
    // Fills only the AxisWindow part of v; the next line does the same for AxisScale.
    static_cast<AxisWindow&>(v) = axisWindowOf(s);
    static_cast<AxisScale&>(v) = {s.SkalenschrittX, s.SkalenschrittY, s.FeinschrittX, s.FeinschrittY, s.StellenX, s.StellenY};
    v.map = plotMapping(s);
    v.BildBreite = s.BildBreite;
    v.BildHoehe = s.BildHoehe;
    v.RahmenLinks = s.RahmenLinks;
    v.StrichLaenge = s.StrichLaenge;
    v.NullLinie = s.NullLinie;
    v.RasterX = s.RasterX;
    v.RasterY = s.RasterY;
    // The first slope is a real one, in metres.
    const SlopeFunction fn = SlopeFunction::of(s);
    // With neither case true, titles keeps its default.
    if (fn.builtInNumber() == 1)
        v.titles = AxesView::Titles::Metres;
    else if (fn.exists())
        v.titles = AxesView::Titles::XAndFx;
    v.compactLabels = fn.scaledPerAxis();
    return v;
}
