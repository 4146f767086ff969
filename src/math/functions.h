// SPDX-License-Identifier: GPL-3.0-or-later
// The five slope functions, their derivatives and formula labels.
#pragma once

#include "core/state.h"

class Surface;

// Curve 1 (f) or 2 (f') of the current function at x.
long double Zuweisung(const ProgramState& s, int Kurve, long double x);
// Heading, exponent line and formula line of function Nummer; nothing for
// numbers outside 1..5.
void Funktionsbeschriftung(Surface& z, int Nummer, int x, int y, int Modus);
