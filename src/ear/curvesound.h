// SPDX-License-Identifier: GPL-3.0-or-later
// A curve played as sound: from left to right in about three seconds, its
// height as pitch, its place as stereo pan.
#pragma once

#include "base/state.h"

#include <vector>

struct CurvePoint {
    double x = 0;
    double y = 0;  // NaN: no value there
};

struct CurveView {
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
};

inline constexpr double CurveSeconds = 3.0;

// Pitch of a height: 200 Hz at the view's bottom, 1600 Hz at its top, three
// octaves evenly in between; outside the view it stays at the nearer end.
double curvePitch(double y, const CurveView& view);

// Interleaved stereo samples (left, right) of the curve: the x range in
// CurveSeconds, pitch by y (linear between the points), pan from left to
// right with x, a soft noise added where y < 0, silence where y has no
// value, and a click where x passes `mark` (the skier), if it is inside.
std::vector<float> curveSamples(const std::vector<CurvePoint>& points, const CurveView& view, double mark);

// f over the visible x range, 400 points; the view of the picture.
std::vector<CurvePoint> functionPoints(const ProgramState& s);
// The derivative's points the student has traced in lesson 2.
std::vector<CurvePoint> tracedPoints(const ProgramState& s);
CurveView viewOf(const ProgramState& s);
