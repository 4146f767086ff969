// SPDX-License-Identifier: GPL-3.0-or-later
// The slope functions (the five built-in ones and the teacher's own,
// number 6), their derivatives and formula labels. The one place that knows
// where f and f' have values.
#pragma once

#include "base/state.h"

#include <QString>

// Curve 1 (f) or 2 (f') of the current function at x. NaN where the own
// function or its derivative has no value.
long double Zuweisung(const ProgramState& s, int Kurve, long double x);
// f has a value at x; the built-in functions have one everywhere.
bool hasValueAt(const ProgramState& s, long double x);
// Both f and f' have values at x, and at x as the picture shows it: a place
// for Xo or X.
bool usableAt(const ProgramState& s, long double x);
// f has a value everywhere between a and b, so a secant from a to b means
// something. Always true for the built-in ones.
bool secantDefined(const ProgramState& s, long double a, long double b);
// No pole or gap of f between a and b, whose values fa and fb are known;
// height is the picture's height in y. Always true for the built-in ones.
bool Stetig(const ProgramState& s, double a, double fa, double b, double fb, double height);
// Why xo and x cannot be the triangle's points: one without value or
// slope, or f without value between them; Keiner when they can.
SchrittHinweisArt pointsTrouble(const ProgramState& s, double xo, double x);
// The typed formula of the own function, empty for the built-in ones.
QString ownFormula(const ProgramState& s);
