// SPDX-License-Identifier: GPL-3.0-or-later
// Where the skier of the own function starts.
#pragma once

#include "navigation/ownview.h"

struct OwnFunction;

// Steepest drawn slope (pixels up per pixel across) a start may have.
inline constexpr double SteepestStart = 1.5;

// Sets Xo and DeltaX of v (whose window and step level are set): the step
// point nearest the middle where f and f' have values, the drawn slope is
// moderate, no pole, gap or kink is near, and the skier stands inside the
// picture's plot window, below its value panel. Failing that, the nearest point with value and slope,
// without the second point when it has none. False when there is no such.
bool chooseStart(const OwnFunction& fn, OwnView& v, double delta, const PictureGeometry& picture);
