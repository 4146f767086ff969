// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/functions.h"

#include "math/gaps.h"
#include "math/ownfunction.h"

#include <cmath>

namespace {

const OwnFunction* own(const ProgramState& s)
{
    return s.FunktionsNummer == OwnFunctionNumber ? s.Eigene.get() : nullptr;
}

long double ownValue(const OwnFunction& fn, int Kurve, long double x)
{
    const double at = static_cast<double>(x);
    return Kurve == 1 ? fn.f(at) : fn.slope(at);
}

// Bisects towards the steeper half: a pole shows as a value far outside
// what the two ends span, a gap as no value.
bool ownJoins(const OwnFunction& fn, double a, double fa, double b, double fb, double height, int depth)
{
    const double m = a + (b - a) / 2;
    const double fm = fn.f(m);
    if (!std::isfinite(fm) || fm < std::min(fa, fb) - height || fm > std::max(fa, fb) + height)
        return false;
    const double left = std::fabs(fm - fa);
    const double right = std::fabs(fb - fm);
    if (depth == 0 || std::max(left, right) < height / 4)
        return true;
    return left >= right ? ownJoins(fn, a, fa, m, fm, height, depth - 1)
                         : ownJoins(fn, m, fm, b, fb, height, depth - 1);
}

}  // namespace

// The constants are extended literals: the whole evaluation is extended.
long double Zuweisung(const ProgramState& s, int Kurve, long double x)
{
    const bool f = Kurve == 1;
    if (Kurve != 1 && Kurve != 2)
        return 0;
    switch (s.FunktionsNummer) {
    case 1:
        return f ? x * x / 50 : x / 25;
    case 2:
        return f ? -0.2L * x * x * x + 0.585L * x * x + 0.5L : -0.6L * x * x + 1.17L * x;
    case 3:
        return f ? 0.6L * x * x * x * x * x - x * x * x : 3 * x * x * x * x - 3 * x * x;
    case 4:
        return f ? x * x * x : 3 * x * x;
    case OwnFunctionNumber:
        return s.Eigene ? ownValue(*s.Eigene, Kurve, x) : 0;
    case 5:
        if (f)
            return x * x - 4.3L * x - 0.1L * std::fabs(x - 2) + 1.6L;
        // The kink at 2 takes the right-hand slope.
        return x >= 2 ? 2 * x - 4.3L - 0.1L : 2 * x - 4.3L + 0.1L;
    default:
        return 0;
    }
}


bool hasValueAt(const ProgramState& s, long double x)
{
    const OwnFunction* fn = own(s);
    return !fn || std::isfinite(fn->f(static_cast<double>(x)));
}

bool usableAt(const ProgramState& s, long double x)
{
    const OwnFunction* fn = own(s);
    if (!fn)
        return true;
    const double at = static_cast<double>(x);
    const double shown = shownPlace(at);
    return fn->usableAt(at) && (shown == at || fn->usableAt(shown));
}

bool secantDefined(const ProgramState& s, long double a, long double b)
{
    const OwnFunction* fn = own(s);
    return !fn || definedBetween(*fn, static_cast<double>(a), static_cast<double>(b), s.YMax - s.YMin);
}

bool Stetig(const ProgramState& s, double a, double fa, double b, double fb, double height)
{
    const OwnFunction* fn = own(s);
    return !fn || ownJoins(*fn, a, fa, b, fb, height, 12);
}

SchrittHinweisArt pointsTrouble(const ProgramState& s, double xo, double x)
{
    if (!usableAt(s, xo) || !usableAt(s, x))
        return SchrittHinweisArt::StelleUndefiniert;
    if (!secantDefined(s, xo, x))
        return SchrittHinweisArt::LueckeDazwischen;
    return SchrittHinweisArt::Keiner;
}

QString ownFormula(const ProgramState& s)
{
    const OwnFunction* fn = own(s);
    return fn && fn->formula ? fn->formula->text() : QString();
}
