// SPDX-License-Identifier: GPL-3.0-or-later
// The first view of the own function: an x range from its shape (or the
// range typed for it), a y range from its values with room for the texts at
// the top, a zoom level and a starting point away from trouble.
#pragma once

#include "scene/geometry.h"
#include "texts/ownreading.h"

#include <QLocale>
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
// The picture is the one the view will be drawn in, not drawn yet.
std::optional<OwnView> ownView(const OwnFunction& fn, bool momentan,
                               const PictureGeometry& picture = plannedGeometry());

// The x range the first view shows when none was typed.
struct XRange {
    double from, to;
};
XRange shapeRange(const OwnFunction& fn);

// The one rule that accepts a teacher's own function, asked by the function
// panel, the command line, lesson files and anything else that brings a
// formula: it must be readable, its range good, and it must have a first
// view, that is a usable start point (f and f' defined) in that range. A
// function only when accepted; otherwise the problem, and its message in
// the application's language.
OwnFunctionReading acceptOwnFunction(const QString& formula, const QString& von, const QString& bis,
                                     const QLocale& locale = QLocale());
