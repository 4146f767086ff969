// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/functions.h"

#include "math/gaps.h"
#include "math/ownfunction.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr int BuiltInCount = 5;
constexpr long double Tolerance = 1E-4L;

// The constants are extended literals: the whole evaluation is extended.
long double builtInValue(int number, bool f, long double x)
{
    switch (number) {
    case 1:
        return f ? x * x / 50 : x / 25;
    case 2:
        return f ? -0.2L * x * x * x + 0.585L * x * x + 0.5L : -0.6L * x * x + 1.17L * x;
    case 3:
        return f ? 0.6L * x * x * x * x * x - x * x * x : 3 * x * x * x * x - 3 * x * x;
    case 4:
        return f ? x * x * x : 3 * x * x;
    case 5:
        if (f)
            return x * x - 4.3L * x - 0.1L * std::fabs(x - 2) + 1.6L;
        // The kink at 2 takes the right-hand slope.
        return x >= 2 ? 2 * x - 4.3L - 0.1L : 2 * x - 4.3L + 0.1L;
    default:
        return 0;
    }
}

// Bisects towards the steeper half: a pole shows as a value far outside
// what the two ends span, a gap as no value.
bool ownJoins(const OwnFunction& fn, double a, double fa, double b, double fb, double height, int depth)
{
    const double m = a + (b - a) / 2;
    const double fm = fn.f(m);
    // With ends at 1 and 2 and a height of 10, middle values from -9 to 12 pass.
    if (!std::isfinite(fm) || fm < std::min(fa, fb) - height || fm > std::max(fa, fb) + height)
        return false;
    const double left = std::fabs(fm - fa);
    const double right = std::fabs(fb - fm);
    // Running out of depth counts as joined. Starting from 12, the last piece is 1/4096 of the
    // interval.
    if (depth == 0 || std::max(left, right) < height / 4)
        return true;
    // Only one half is followed, which limits a check to 13 evaluations of f.
    return left >= right ? ownJoins(fn, a, fa, m, fm, height, depth - 1)
                         : ownJoins(fn, m, fm, b, fb, height, depth - 1);
}

// Strictly closer than the tolerance. Answer and slope are doubles, so a
// typed value exactly 0.0001 away lands a few units of their last place on
// either side of it; such a difference counts as the tolerance itself and is
// not close, whichever way the rounding went.
bool closeEnough(long double answer, long double slope)
{
    const long double diff = std::fabs(answer - slope);
    const long double scale = std::max({1.0L, std::fabs(answer), std::fabs(slope)});
    const long double slack =
        std::min(4 * static_cast<long double>(DBL_EPSILON) * scale, Tolerance / 2);
    return diff < Tolerance && Tolerance - diff > slack;
}

// Right to 4 significant digits, or within the tolerance, whichever is
// looser. The half unit of the fourth digit itself still counts.
bool closeToFourDigits(long double answer, long double slope)
{
    long double allowed = Tolerance;
    if (std::isfinite(slope) && slope != 0) {
        const long double magnitude = std::floor(std::log10(std::fabs(slope)));
        allowed = std::max(allowed, 0.5L * std::pow(10.0L, magnitude - 3));
    }
    const long double scale = std::max({1.0L, std::fabs(answer), std::fabs(slope)});
    return std::fabs(answer - slope) <= allowed + 4 * static_cast<long double>(DBL_EPSILON) * scale;
}

}  // namespace

SlopeFunction SlopeFunction::numbered(int number, const ProgramState& s)
{
    SlopeFunction fn;
    if (number >= 1 && number <= BuiltInCount)
        fn.builtIn_ = number;
    else if (number == OwnFunctionNumber)
        fn.typed_ = s.Eigene.get();
    return fn;
}

SlopeFunction SlopeFunction::of(const ProgramState& s)
{
    return numbered(s.FunktionsNummer, s);
}

SlopeFunction SlopeFunction::shown(const ProgramState& s)
{
    return numbered(s.shownFunction != 0 ? s.shownFunction : s.FunktionsNummer, s);
}

long double SlopeFunction::value(int Kurve, long double x) const
{
    if (Kurve != 1 && Kurve != 2)
        return 0;
    if (typed_) {
        const double at = static_cast<double>(x);
        return Kurve == 1 ? typed_->f(at) : typed_->slope(at);
    }
    return builtInValue(builtIn_, Kurve == 1, x);
}

bool SlopeFunction::hasValueAt(long double x) const
{
    return !typed_ || std::isfinite(typed_->f(static_cast<double>(x)));
}

bool SlopeFunction::usableAt(long double x) const
{
    if (!typed_)
        return true;
    const double at = static_cast<double>(x);
    const double shown = shownPlace(at);
    return typed_->usableAt(at) && (shown == at || typed_->usableAt(shown));
}

bool SlopeFunction::definedBetween(long double a, long double b, double height) const
{
    return !typed_ || ::definedBetween(*typed_, static_cast<double>(a), static_cast<double>(b), height);
}

bool SlopeFunction::joins(double a, double fa, double b, double fb, double height) const
{
    return !typed_ || ownJoins(*typed_, a, fa, b, fb, height, 12);
}

QString SlopeFunction::formulaText() const
{
    return typed_ && typed_->formula ? typed_->formula->text() : QString();
}

bool SlopeFunction::accepts(long double answer, long double slope) const
{
    return typed_ ? closeToFourDigits(answer, slope) : closeEnough(answer, slope);
}

long double Zuweisung(const ProgramState& s, int Kurve, long double x)
{
    return SlopeFunction::of(s).value(Kurve, x);
}

bool hasValueAt(const ProgramState& s, long double x)
{
    return SlopeFunction::of(s).hasValueAt(x);
}

bool usableAt(const ProgramState& s, long double x)
{
    return SlopeFunction::of(s).usableAt(x);
}

bool secantDefined(const ProgramState& s, long double a, long double b)
{
    return SlopeFunction::of(s).definedBetween(a, b, s.YMax - s.YMin);
}

bool Stetig(const ProgramState& s, double a, double fa, double b, double fb, double height)
{
    return SlopeFunction::of(s).joins(a, fa, b, fb, height);
}

SchrittHinweisArt pointsTrouble(const ProgramState& s, double xo, double x)
{
    // The points come first, because secantDefined also fails at an end without a value and the
    // hint would then wrongly name a gap between them.
    if (!usableAt(s, xo) || !usableAt(s, x))
        return SchrittHinweisArt::StelleUndefiniert;
    if (!secantDefined(s, xo, x))
        return SchrittHinweisArt::LueckeDazwischen;
    return SchrittHinweisArt::Keiner;
}

QString ownFormula(const ProgramState& s)
{
    return SlopeFunction::of(s).formulaText();
}
