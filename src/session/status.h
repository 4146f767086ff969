// SPDX-License-Identifier: GPL-3.0-or-later
// What the solutions so far say about the current place: whether the
// computer has taken over the slope there. Moves, zoom and the lessons ask.
#pragma once

#include "base/state.h"

// One of the five built-in functions, or the own one once it was read.
bool validFunction(const ProgramState& s);
// First entry (1-based) of function f whose Xo is not below xo; the count
// plus one when all are.
int findPoint(const ProgramState& s, int f, long double xo);
// Whether the computer has taken over function f: in lesson 2 once the
// function has GrenzeProXo solved places, in lesson 1 at its entry i once
// that place has GrenzeProXo solved slopes.
bool takenOver(const ProgramState& s, int f, int i);
// Anywhere, for any function: then the ride is open.
bool takenOverAnywhere(const ProgramState& s);
// Sets ComputerRechnet from the solutions of the current function and place.
void StatusPruefen(ProgramState& s);
