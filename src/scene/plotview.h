// SPDX-License-Identifier: GPL-3.0-or-later
// The state's view as the drawing takes it: the mapping between the world
// window and the plot window, and everything the axes are drawn from. Each
// is worked out anew from the state, so nothing drawn before decides it.
#pragma once

#include "base/state.h"
#include "draw/axisscale.h"
#include "draw/coordsystem.h"
#include "draw/mapping.h"

PlotMapping plotMapping(const ProgramState& s);
// The pixel of a world place in the state's view.
int NormX(const ProgramState& s, long double x);
int NormY(const ProgramState& s, long double y);

AxisWindow axisWindowOf(const ProgramState& s);
AxesView axesViewOf(const ProgramState& s);
