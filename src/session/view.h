// SPDX-License-Identifier: GPL-3.0-or-later
// The view part of the state, set from the picture's own rules: the
// lesson's plot window, the axes' scale and the skier's figure. The
// picture only reads what these leave.
#pragma once

#include "base/state.h"

// The picture's size and its plot window (FensterLinks ...) for a lesson
// picture of that size.
void placeLessonPlot(ProgramState& s, int width, int height);
// The axes' spacings and label decimals for the present window.
void AutoSkal(ProgramState& s);
// The figure turned to face Fahrtrichtung (Blickrichtung).
void TalwedlerInit(ProgramState& s);
