// SPDX-License-Identifier: GPL-3.0-or-later
// Work on the picture itself: which point a press takes, where the pointer
// asks it to go, and the command keys' sequence that takes it there. Every
// rule is in design pixels of the picture; the window divides pointer
// positions by its design scale first.
#pragma once

#include "base/state.h"

#include <QPointF>
#include <QString>

struct Session;

enum class DragPoint { None, Skier, Second };

// A press within this many design pixels of a point takes it; a finger
// covers about that much.
inline constexpr double HitRadius = 24;
// Around the arrows and plumb lines that mark Xo and X on the axis.
inline constexpr double MarkerHalfWidth = 12;

// The point a press at this design place takes: the skier (its figure, its
// curve point, its arrow) or, in lesson 1, the second point X (its curve
// point, the triangle's corner below or above it, its arrow). The nearer one
// wins; None before a lesson and away from both.
// The shapes are those of the last picture drawn.
DragPoint hitTest(const Session& c, QPointF design);

// Design x of the column the point stands in.
double pointColumn(const Session& c, DragPoint p);

struct DragOutcome {
    int steps = 0;         // commands that moved the point
    bool refused = false;  // a command refused its step: the drag ends
    // Why: a place without value on the way, or Keiner for the window's edge.
    SchrittHinweisArt why = SchrittHinweisArt::Keiner;
};

// Takes the point towards the place on its step grid nearest to the design
// column, one "Talwedler nach rechts/links" or "Punktabstand
// vergrößern/verkleinern" at a time, each logged as its key logs it. Stops
// at the first step the command refuses.
DragOutcome dragTo(Session& c, DragPoint p, double designX);

// One wheel notch or pinch level: +1 is "Zoomen", -1 "Zurückzoomen", logged
// and run as their keys.
void zoomNotch(Session& c, int direction);

// What a drag says when a command refused its step without a word: the
// gap it met, or the window's edge.
QString refusedStepNote(const DragOutcome& out);

// Wheel angles (in eighths of a degree) to whole notches; a fine wheel's
// small turns add up.
class NotchCounter {
public:
    // Signed notches completed by this turn: positive away from the user.
    int add(int angleDelta);
    void reset() { rest_ = 0; }

private:
    int rest_ = 0;
};

// Two fingers' distance to zoom levels: one level per doubling (in) or
// halving (out) since the last level.
class PinchLevels {
public:
    void start(double distance) { base_ = distance; }
    // Signed levels reached by this distance: positive when spread.
    int update(double distance);

private:
    double base_ = 0;
};
