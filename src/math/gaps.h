// SPDX-License-Identifier: GPL-3.0-or-later
// Where the own function has no value between two places: poles, gaps and
// single holes such as (x^2-1)/(x-1) at 1. A secant across one means nothing.
#pragma once

#include "math/ownfunction.h"

#include <vector>

// x as the picture shows it: the noise of repeated steps (0.9999999999999999
// for 1) dropped beyond the eighth decimal.
double shownPlace(double x);

// f has a value everywhere from a to b (either order). height is the
// picture's height in y: values far beyond what the samples span show a pole.
bool definedBetween(const OwnFunction& fn, double a, double b, double height);

// The last place with a value between a (which has one) and b (which has
// none), to the last bits: where the curve of sqrt(4-x^2) meets the axis.
double domainEnd(const OwnFunction& fn, double a, double b);

// Where the values jump between a and b: the pole the bisection narrows
// to, or NaN when the jump stays within a few heights (a step, as of floor).
double poleBetween(const OwnFunction& fn, double a, double fa, double b, double fb, double height);

// A single place without value between equal values on both sides, such
// as 1 for (x^2-1)/(x-1); y is the value the curve passes there.
struct Hole {
    double x, y;
};
// The holes at the round places of a..b (where typed holes sit).
std::vector<Hole> holesBetween(const OwnFunction& fn, double a, double b, double height);
