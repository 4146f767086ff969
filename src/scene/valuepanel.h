// SPDX-License-Identifier: GPL-3.0-or-later
// The texts at the top of the plot window: points, slope, step, credit.
#pragma once

#include "base/state.h"
#include "scene/scene.h"

#include <QString>

// The panel's last line ends on this row of the picture.
inline constexpr int PanelBottom = 120;

QString Steigungsbeschriftung(const ProgramState& s, bool PunkteGleich, int& LaengeXo, int& LaengeX);
// Whether the slope check has recorded the pair (P, v) for the current function.
bool pairRecorded(const ProgramState& s, long double P, long double v);
// Whether the panel shows the slope's value (not "?" or "??"): the
// computer gives it, or the student has solved this pair.
bool slopeValueShown(const ProgramState& s, bool PunkteGleich);
void Wertanzeige(Surface& z, const ProgramState& s, PictureValues& pv);
