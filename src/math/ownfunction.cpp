// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/ownfunction.h"

#include "math/derivative.h"
#include "math/numbers.h"

#include <cmath>

namespace {


OwnProblem problemOf(OwnProblem::Kind kind)
{
    OwnProblem p;
    p.kind = kind;
    return p;
}

// Blank text succeeds without touching out, so the field keeps its default: "2" for von and
// nothing for bis gives 2..5, while "7" for von alone gives 7..5, which rangeProblem refuses as
// empty.
bool readBound(const QString& text, RangeField field, const QLocale& locale, double& out, OwnProblem& problem)
{
    if (text.trimmed().isEmpty())
        return true;
    const std::optional<double> v = readNumber(text, locale);
    if (!v || !std::isfinite(*v)) {
        // A number with the other decimal separator gets a hint.
        const bool otherSeparator = readNumberAnySeparator(text).has_value();
        problem = problemOf(otherSeparator ? OwnProblem::Kind::RangeDecimalSeparator : OwnProblem::Kind::BadRangeNumber);
        problem.field = field;
        problem.token = locale.decimalPoint() == QStringLiteral(",") ? QStringLiteral(".") : QStringLiteral(",");
        return false;
    }
    out = *v;
    return true;
}

// How many of the evenly spaced places of the range have a value.
int placesWithValue(const OwnFunction& fn)
{
    // Without a typed range the count runs over -10..10, not over the -5..5 that from and to still
    // hold.
    const double from = fn.rangeGiven ? fn.from : -ShapeSearchReach;
    const double to = fn.rangeGiven ? fn.to : ShapeSearchReach;
    int count = 0;
    for (int i = 0; i <= RangeSamples; ++i)
        if (std::isfinite(fn.f(from + (to - from) * i / RangeSamples)))
            ++count;
    return count;
}

bool hasValueSomewhere(const OwnFunction& fn)
{
    return placesWithValue(fn) > 0;
}

}  // namespace

bool cubeRootLeavesHalfEmpty(const OwnFunction& fn)
{
    if (!fn.formula || !QString(fn.formula->text()).remove(QLatin1Char(' ')).contains(QLatin1String("^(1/3)")))
        return false;
    // Half, give or take the places at and next to 0.
    return placesWithValue(fn) <= 0.55 * (RangeSamples + 1);
}

double OwnFunction::f(double x) const
{
    const double y = formula ? formula->value(x) : std::nan("");
    // A NaN fails this comparison too, so one test turns NaN, both infinities and values beyond
    // the cap into NaN.
    return std::fabs(y) <= MaxOwnValue ? y : std::nan("");
}

long double OwnFunction::slope(double x) const
{
    // Differentiates f rather than the formula itself, so the cap on large values holds for the
    // slope as well.
    const NumericDerivative d = numericDerivative([this](double v) { return f(v); }, x);
    return d.defined ? d.value : std::nanl("");
}

bool OwnFunction::usableAt(double x) const
{
    return std::isfinite(x) && std::isfinite(slope(x));
}

namespace {

OwnProblem rangeProblem(OwnFunction& fn, const QString& von, const QString& bis, const QLocale& locale)
{
    using Kind = OwnProblem::Kind;
    OwnProblem p;
    if (!readBound(von, RangeField::Von, locale, fn.from, p) || !readBound(bis, RangeField::Bis, locale, fn.to, p))
        return p;
    if (!(fn.to > fn.from))
        return problemOf(Kind::EmptyRange);
    // Must be set before hasValueSomewhere, which reads it through placesWithValue to choose the
    // interval it samples.
    fn.rangeGiven = !von.trimmed().isEmpty() || !bis.trimmed().isEmpty();
    if (fn.to - fn.from > MaxRangeWidth)
        return problemOf(Kind::RangeTooWide);
    // The width alone does not bound the ends: 2000000..2000001 is only 1 wide but is refused
    // here.
    if (std::fabs(fn.from) > MaxRangeWidth || std::fabs(fn.to) > MaxRangeWidth)
        return problemOf(Kind::RangeEndsTooFar);
    if (fn.to - fn.from < MinRangeWidth)
        return problemOf(Kind::RangeTooNarrow);
    // Only the sampled places count: on 0..600 they lie 1 apart, so a formula with values only
    // between 0.2 and 0.8 is refused.
    if (!hasValueSomewhere(fn))
        return problemOf(Kind::NoValueInRange);
    return p;
}

}  // namespace

OwnFunctionParse parseOwnFunction(const QString& formula, const QString& von, const QString& bis,
                                 const QLocale& locale)
{
    OwnFunctionParse r;
    const FormulaReading read = FormulaReading::read(formula, locale.decimalPoint().at(0));
    if (!read.formula) {
        r.problem = read.problem;
        return r;
    }
    auto fn = std::make_shared<OwnFunction>();
    fn->formula = read.formula;
    r.problem = rangeProblem(*fn, von, bis, locale);
    // Returning here leaves function null, so a caller gets either a function or a problem, not
    // both.
    if (r.problem)
        return r;
    r.function = std::move(fn);
    return r;
}
