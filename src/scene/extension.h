// SPDX-License-Identifier: GPL-3.0-or-later
// The secant or tangent through the skis, its name and the formula label.
#pragma once

#include "base/state.h"
#include "scene/scene.h"

#include <QLine>

void Verlaengerung(Surface& z, const ProgramState& s, const PictureValues& pv);
// The secant or tangent as Verlaengerung draws it, in pixels; an empty line
// when none is drawn, for the picture's slope (slopeShown).
QLine extensionLine(const ProgramState& s, double slope);
