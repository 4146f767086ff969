// SPDX-License-Identifier: GPL-3.0-or-later
// The derivative trace of lesson 2.
#pragma once

#include "base/state.h"

// Fills at most 201 entries; AbleitungsAnzahl -1 when the window holds none
// (inverted window, no usable step).
void AbleitungsFeldSetzen(ProgramState& s);
// The trace entry of the place x, or -1 when its index lies outside 0..200.
int traceIndex(const ProgramState& s, double x);
// Marks the trace entry of the place x as solved; no entry, nothing marked.
void markTrace(ProgramState& s, double x);
