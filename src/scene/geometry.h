// SPDX-License-Identifier: GPL-3.0-or-later
// What a picture of the lesson is, in picture (design) pixels: its plot
// window, the mapping both ways, the rows the value panel keeps, and the
// shapes of the skier, the two points, the triangle and both arrows, as the
// layers drew them. Drawing a picture yields one; whoever needs to know
// where a part of the picture is reads it instead of working it out again.
#pragma once

#include "base/state.h"
#include "draw/surface.h"
#include "scene/plotview.h"

#include <QLine>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <vector>

// The lesson's plot window as shares of the picture's width and height.
struct PlotShares {
    long double left, right, top, bottom;
};
inline constexpr PlotShares LessonPlot{0.1L, 0.95L, 0.08L, 0.86L};

// The plot window's edges, as FensterLinks .. FensterUnten hold them.
struct PlotWindow {
    int left = 0, top = 0, right = 0, bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// The plot window of a lesson picture of this size.
PlotWindow lessonPlotWindow(int width, int height);

// An arrow that marks a point's place on the x axis: its shaft from the
// head down, and the dotted plumb line from the shaft to the plot's bottom.
struct ArrowShape {
    QLine shaft;
    QLine plumb;
};

// The arrow's head lies ArrowGap below the row of the triangle's leg, and
// its shaft is ArrowLength long.
inline constexpr int ArrowGap = 10;
inline constexpr int ArrowLength = 40;

// The arrow under a point's column; plotBottom is the row the plumb line
// ends on.
ArrowShape arrowShape(int column, int legRow, int plotBottom);

// The skier as drawn: the body's outline, the pole and the skis.
struct SkierShape {
    bool shown = false;
    QPolygon body;
    QLine pole, skis;
    // The pixels body, pole and skis cover, as a rectangle.
    QRect box() const;
};

// The slope triangle: its right angle and the curve points at the ends of
// its horizontal and vertical legs.
struct TriangleShape {
    QPoint corner, horizontalEnd, verticalEnd;
};

// A falling secant with X right of Xo hangs its horizontal leg at f(X):
// the triangle's corner then stands under Xo, and Xo's arrow at that row.
bool fallingToTheRight(const ProgramState& s, double slope);
TriangleShape triangleShape(const ProgramState& s, double slope);

struct PictureGeometry {
    // False for a picture planned but not drawn yet: then only the plot
    // window, the panel's rows and the skier's size are known.
    bool drawn = false;
    PlotWindow plot;
    PlotMapping mapping;
    // The value panel's texts end on this row: a start keeps the skier
    // below it.
    int panelBottom = 0;
    // The skier's size (skierReach and skierDepth give its extent); in a
    // planned picture the size it starts with.
    double skierSize = 0;
    // The curve points of Xo and X.
    QPoint skierPoint, secondPoint;
    TriangleShape triangle;
    SkierShape skier;
    ArrowShape arrowXo, arrowX;
    // The cells of the texts the layers placed (TextPlaces); the built-in
    // functions' formula label, written by Funktionsbeschriftung, is not
    // among them.
    std::vector<QRect> texts;
    // Why the step before this picture was refused, as its note says
    // (Keiner: no note, or the edge).
    SchrittHinweisArt stepNote = SchrittHinweisArt::Keiner;
    // What the picture leaves for the state: the value panel's widths
    // (LaengeX, LaengeXo) and the trace entry it showed solved (or -1).
    int LaengeX = 0, LaengeXo = 0;
    int traceMark = -1;
};

// The geometry of the next picture of s before it is drawn: its plot
// window (the lesson's on the design surface while s has none yet), the
// panel's rows and the skier's start size.
PictureGeometry plannedGeometry(const ProgramState& s);
// The same for a lesson picture of this size.
PictureGeometry plannedGeometry(int width = PictureWidth, int height = PictureHeight);
