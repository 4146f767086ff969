// SPDX-License-Identifier: GPL-3.0-or-later
// Where the skier of the own function starts.
#pragma once

#include "navigation/ownview.h"

struct OwnFunction;

// Sets Xo and DeltaX of v (whose window and step level are set): the step
// point nearest the middle where f and f' have values, the drawn slope is
// moderate, no pole, gap or kink is near, and skier and value panel stand
// inside the frame. Failing that, the nearest point with value and slope,
// without the second point when it has none. False when there is no such.
bool chooseStart(const OwnFunction& fn, OwnView& v, double delta, PlotSize plot);
