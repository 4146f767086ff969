// SPDX-License-Identifier: GPL-3.0-or-later
// Where the own function's curve does something worth seeing: its zeros,
// extrema, inflection points, poles and the ends of its domain.
#pragma once

#include <vector>

struct OwnFunction;

// Places of such features in from..to, found on an even grid of `samples`
// steps, ascending; each is accurate to about one grid step. The extrema
// alone, ascending, go to extrema when given.
std::vector<double> shapeFeatures(const OwnFunction& fn, double from, double to, int samples = 2000,
                                  std::vector<double>* extrema = nullptr);
