// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/slope.h"

#include "math/functions.h"

#include <cmath>

namespace {

constexpr double PunktAbstand = 1E-7;

}  // namespace

bool punkteGleich(const ProgramState& s)
{
    // X is widened before the subtraction, so the difference is not first rounded to double. The
    // comparison is strict.
    return std::fabs(static_cast<long double>(s.X) - s.Xo) <
           static_cast<long double>(PunktAbstand);
}

namespace {

double slopeOf(const SlopeFunction& fn, const ProgramState& s)
{
    // Equal points differ by 0, which is below PunktAbstand, so they leave here and dx is never
    // zero in the division below.
    if (punkteGleich(s)) return static_cast<double>(fn.value(2, s.Xo));
    const long double dy = fn.value(1, s.X) - fn.value(1, s.Xo);
    const long double dx = static_cast<long double>(s.X) - s.Xo;
    return static_cast<double>(dy / dx);
}

}  // namespace

double slopeShown(const ProgramState& s)
{
    return slopeOf(SlopeFunction::of(s), s);
}

double slopeJudged(const ProgramState& s)
{
    return slopeOf(SlopeFunction::shown(s), s);
}
