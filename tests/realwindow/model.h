// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson that the window runs, replayed on the core alone with a
// recording UI: its state gives the mapping (NormX, NormY) and the values
// from which the tests compute where the picture must show what.
#pragma once

#include "session/session.h"
#include "recorder.h"

#include <QList>
#include <QPoint>

struct Model {
    explicit Model(int lesson);
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;

    const ProgramState& s() const { return core.s; }
    // Curve 1 of the current function.
    long double f(long double x) const;
    // Surface pixel of a world point.
    QPoint pixel(long double x, long double y) const;
    QPoint curvePixel(long double x) const { return pixel(x, f(x)); }
    bool inView(long double y) const { return y >= s().YMin && y <= s().YMax; }
    // Surface pixel of a point of the skier's template (figure units, x
    // towards its front, y up) for the present skier: mirrored by the
    // direction it faces, turned to the slope of the triangle, scaled.
    QPoint skierPixel(double tx, double ty) const;
    // The slope of the present triangle: secant, or tangent when the points meet.
    long double slope() const;
    // Surface columns and rows of the lesson-1 grid lines.
    QList<int> gridColumns() const;
    QList<int> gridRows() const;

    RecorderUi ui;
    Session core{ui};
};

// Template points well inside the skier's body: the head's centre and a
// point of the crouching torso.
inline constexpr QPoint SkierHead(10, 65);
inline constexpr QPoint SkierTorso(2, 15);
