// SPDX-License-Identifier: GPL-3.0-or-later
// The slope the picture shows: the secant's through Xo and X, or the
// tangent's at Xo when the two points count as one. The picture, the
// check, the sentences and the sheet all take it from here, so a check
// never depends on whether a picture was drawn.
#pragma once

#include "base/state.h"

// The two points count as one (tangent instead of secant) when |X - Xo| is
// below the double 1E-7; a difference of exactly that double is two points.
bool punkteGleich(const ProgramState& s);

// f'(Xo) for a tangent, (f(X) - f(Xo)) / (X - Xo) for a secant, in extended
// precision and rounded once to double.
double slopeShown(const ProgramState& s);
// The slope an answer is judged against: slopeShown, of the function still
// on the screen while a radio button chose another without OK
// (SlopeFunction::shown). The same whether or not a picture was drawn
// since the points moved.
double slopeJudged(const ProgramState& s);
