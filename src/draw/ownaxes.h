// SPDX-License-Identifier: GPL-3.0-or-later
// Tick spacing of the own function's axes: each axis its own 1-2-5 spacing,
// as fine as its labels allow without touching, for any window.
#pragma once

#include "draw/axisscale.h"

#include <QString>

AxisScale ownAutoSkal(const AxisWindow& s);

// The smallest 1, 2 or 5 times a power of ten that is at least v (v > 0),
// where v may exceed it by the share `slack`. Every round spacing of the
// own function's picture, its axes' and its grid's, is one of these.
double niceAtLeast(double v, double slack = 0);

// A tick label for spacing `step`: fixed point, or a mantissa and a power of
// ten ("1.5E9", "2E-7") where the fixed form would run past seven characters.
QString compactTickLabel(long double v, double step);
