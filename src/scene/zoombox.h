// SPDX-License-Identifier: GPL-3.0-or-later
// The window a zoom will show, marked on the picture before it changes.
#pragma once

#include "draw/mapping.h"

class Surface;

// The new window, x from left to right and y from bottom to top in world
// coordinates, as a dashed box with its name, in the old picture's mapping.
void markZoomBox(Surface& z, const PlotMapping& m, double left, double right, double bottom, double top);
