// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's plot window on the design surface, as a lesson start places
// it: the set-up the draw and scene tests share.
#pragma once

#include "session/view.h"
#include "base/state.h"
#include "scene/geometry.h"

inline void placeLessonPlot(ProgramState& s)
{
    placeLessonPlot(s, PictureWidth, PictureHeight);
}

// The world height that gives a view of this width the same scale on both
// axes in the plot window of s.
inline double sameScaleHeight(const ProgramState& s, double width)
{
    return width * (s.FensterUnten - s.FensterOben) / (s.FensterRechts - s.FensterLinks);
}
