// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/ownfunction.h"

#include "math/derivative.h"
#include "math/numbers.h"
#include "math/owntexts.h"

#include <cmath>

namespace {

// Wider ranges leave the step widths of the zoom levels behind.
constexpr double MaxRangeWidth = 1e6;
// Narrower ones leave too few steps of the finest zoom level.
constexpr double MinRangeWidth = 1e-2;

bool readBound(const QString& text, owntext::RangeField field, const QLocale& locale, double& out,
               QString& message)
{
    if (text.trimmed().isEmpty())
        return true;
    const std::optional<double> v = readNumber(text, locale);
    if (!v || !std::isfinite(*v)) {
        message = owntext::badRangeNumber(field);
        return false;
    }
    out = *v;
    return true;
}

bool hasValueSomewhere(const OwnFunction& fn)
{
    const double from = fn.rangeGiven ? fn.from : -ShapeSearchReach;
    const double to = fn.rangeGiven ? fn.to : ShapeSearchReach;
    for (int i = 0; i <= RangeSamples; ++i) {
        const double x = from + (to - from) * i / RangeSamples;
        if (std::isfinite(fn.f(x)))
            return true;
    }
    return false;
}

}  // namespace

double OwnFunction::f(double x) const
{
    const double y = formula ? formula->value(x) : std::nan("");
    return std::fabs(y) <= MaxOwnValue ? y : std::nan("");
}

long double OwnFunction::slope(double x) const
{
    const NumericDerivative d = numericDerivative([this](double v) { return f(v); }, x);
    return d.defined ? d.value : std::nanl("");
}

bool OwnFunction::usableAt(double x) const
{
    return std::isfinite(x) && std::isfinite(slope(x));
}

OwnFunctionReading readOwnFunction(const QString& formula, const QString& von, const QString& bis,
                                   const QLocale& locale)
{
    OwnFunctionReading r;
    FormulaReading read = FormulaReading::read(formula, locale.decimalPoint().at(0));
    if (!read.formula) {
        r.message = read.message;
        return r;
    }
    auto fn = std::make_shared<OwnFunction>();
    fn->formula = read.formula;
    if (!readBound(von, owntext::RangeField::Von, locale, fn->from, r.message)
        || !readBound(bis, owntext::RangeField::Bis, locale, fn->to, r.message))
        return r;
    if (!(fn->to > fn->from)) {
        r.message = owntext::emptyRange();
        return r;
    }
    fn->rangeGiven = !von.trimmed().isEmpty() || !bis.trimmed().isEmpty();
    const double width = fn->to - fn->from;
    if (width > MaxRangeWidth || width < MinRangeWidth) {
        r.message = owntext::rangeWidthLimits(generalNumberText(MinRangeWidth, locale),
                                              generalNumberText(MaxRangeWidth, locale));
        return r;
    }
    if (std::fabs(fn->from) > MaxRangeWidth || std::fabs(fn->to) > MaxRangeWidth) {
        r.message = owntext::rangeBoundLimits(generalNumberText(-MaxRangeWidth, locale),
                                              generalNumberText(MaxRangeWidth, locale));
        return r;
    }
    if (!hasValueSomewhere(*fn)) {
        r.message = owntext::noValueInRange();
        return r;
    }
    r.function = std::move(fn);
    return r;
}
