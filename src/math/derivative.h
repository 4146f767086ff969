// SPDX-License-Identifier: GPL-3.0-or-later
// Numeric derivative of a function given only by its values: central
// differences refined by Richardson extrapolation (Ridders' tableau), in
// extended precision.
#pragma once

#include <functional>

struct NumericDerivative {
    bool defined = false;
    long double value = 0;
    long double error = 0;  // the tableau's own estimate
};

// Not defined where f has no finite value at or next to x, where the two
// one-sided slopes disagree (a kink) or where the estimate does not settle.
NumericDerivative numericDerivative(const std::function<double(double)>& f, double x);
