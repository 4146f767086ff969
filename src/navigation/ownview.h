// SPDX-License-Identifier: GPL-3.0-or-later
// The first view of the own function: its range, a y range from its values,
// a zoom level and a starting point where f and f' have values.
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

// Nothing when no point of the range has a value and a slope. In lesson 2
// (momentan) the points start together, as they do for the built-in ones.
std::optional<OwnView> ownView(const OwnFunction& fn, bool momentan);
