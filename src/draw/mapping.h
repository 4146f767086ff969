// SPDX-License-Identifier: GPL-3.0-or-later
// World coordinates to surface pixels.
#pragma once

#include "base/state.h"

void GrafikEckenInit(ProgramState& s, long double links, long double rechts, long double oben,
                     long double unten, long double rahmenLinks);
void GrafikFaktorenSetzen(ProgramState& s);
int NormX(const ProgramState& s, long double x);
int NormY(const ProgramState& s, long double y);
