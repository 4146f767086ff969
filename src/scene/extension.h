// SPDX-License-Identifier: GPL-3.0-or-later
// The secant or tangent through the skis, its name and the formula label.
#pragma once

#include "base/state.h"
#include "scene/scene.h"

void Verlaengerung(ProgramState& s, const PictureValues& pv);
