// SPDX-License-Identifier: GPL-3.0-or-later
// The window's design scale k: every control at k times its designed
// geometry, fonts at k times their designed heights. Pure rules, no widgets.
#pragma once

#include "core/layout.h"

#include <QRect>
#include <QSize>

inline constexpr double MinDesignScale = 0.6;  // below this the texts get unreadable
inline constexpr double MaxDesignScale = 3.0;

// The largest k, to a hundredth, at which the controls fit into `client`,
// at least MinDesignScale and at most `ceiling`.
double fitScale(QSize client, double ceiling);

// The next zoom step above / below k (steps as desktop programs use them),
// within MinDesignScale .. MaxDesignScale.
double zoomInStep(double k);
double zoomOutStep(double k);

// A control's place within its parent at scale k: its edges snapped the
// way the drawing surface snaps its boxes.
QRect scaledGeometry(const ControlSpec& row, double k);
// A font's pixel height at scale k, at least one pixel.
int scaledPixelSize(int pixels, double k);
