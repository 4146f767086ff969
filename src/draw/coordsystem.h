// SPDX-License-Identifier: GPL-3.0-or-later
// The static part of every picture: frame, axes, ticks, labels, grid, titles.
#pragma once

#include "draw/axisscale.h"
#include "draw/mapping.h"

#include <QRgb>

class Surface;

// What the static part of one picture is drawn from: the world and plot
// windows with their scale and mapping, the surface's size, the grid.
struct AxesView : AxisWindow, AxisScale {
    PlotMapping map;
    int BildBreite = 0, BildHoehe = 0, RahmenLinks = 0;
    int StrichLaenge = 0;
    bool NullLinie = false;
    double RasterX = 0, RasterY = 0;
    // The axis titles: metres for the first slope, "x" and "f(x)" for the
    // others, none before a function is chosen.
    enum class Titles { None, Metres, XAndFx } titles = Titles::None;
    // Each tick label as short as its spacing allows ("1.5E9"), instead of
    // a fixed number of decimals.
    bool compactLabels = false;
};

void KoordinatenSystem(Surface& z, const AxesView& s, QRgb Farbe, bool RandLoeschen);
void Raster(Surface& z, const AxesView& s);
void Achsenbeschriftung(Surface& z, const AxesView& s);
