// SPDX-License-Identifier: GPL-3.0-or-later
// Where the own function has no value between two places: poles, gaps and
// single holes such as (x^2-1)/(x-1) at 1. A secant across one means nothing.
#pragma once

#include "math/ownfunction.h"

// x as the picture shows it: the noise of repeated steps (0.9999999999999999
// for 1) dropped beyond the eighth decimal.
double shownPlace(double x);

// f has a value everywhere from a to b (either order). height is the
// picture's height in y: values far beyond what the samples span show a pole.
bool definedBetween(const OwnFunction& fn, double a, double b, double height);
