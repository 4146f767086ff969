// SPDX-License-Identifier: GPL-3.0-or-later
// The first view of the own function: an x range from its shape (or the
// range typed for it), a y range from its values with room for the texts at
// the top, a zoom level and a starting point away from trouble.
#pragma once

#include <optional>

struct OwnFunction;

struct OwnView {
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    double Xo = 0, DeltaX = 0;
    int SchrittStufe = 0;
    double RasterX = 1, RasterY = 1;
    double Fahrtrichtung = 1;
};

// The plot window in pixels; the design's is 708 x 551.
struct PlotSize {
    int width = 708;
    int height = 551;
};

// Nothing when no point of the range has a value and a slope. In lesson 2
// (momentan) the points start together, as they do for the built-in ones.
std::optional<OwnView> ownView(const OwnFunction& fn, bool momentan, PlotSize plot = {});

// The x range the first view shows when none was typed.
struct XRange {
    double from, to;
};
XRange shapeRange(const OwnFunction& fn);
