// SPDX-License-Identifier: GPL-3.0-or-later
#include "formula_checks.h"

#include "texts/ownreading.h"
#include "scene/functionlabel.h"
#include "navigation/ownview.h"

#include <QLocale>
#include <cmath>

namespace {

// NaN passes because it stands for a place without a value, such as a gap or a pole; only an
// infinity fails.
bool finiteOrNaN(long double v)
{
    return std::isnan(v) || std::isfinite(v);
}

std::string checkView(const OwnFunction& fn)
{
    for (bool momentan : {false, true}) {
        const std::optional<OwnView> v = ownView(fn, momentan);
        if (!v)
            continue;
        // Runs before the comparisons below, so those work on finite numbers only.
        for (double d : {v->XMin, v->XMax, v->YMin, v->YMax, v->Xo, v->DeltaX, v->RasterX, v->RasterY})
            if (!std::isfinite(d))
                return "view with NaN or inf";
        if (!(v->XMin < v->XMax) || !(v->YMin < v->YMax))
            return "empty view";
        // Both points, Xo and Xo + DeltaX, must lie in the view; one exactly on the edge still
        // passes.
        if (v->Xo < v->XMin || v->Xo + v->DeltaX > v->XMax)
            return "start point outside the view";
        if (!fn.usableAt(v->Xo) || !fn.usableAt(v->Xo + v->DeltaX))
            return "start point without value or slope";
        if (v->SchrittStufe < 1 || v->SchrittStufe > 20)
            return "start level outside 1..20";
    }
    return {};
}

}  // namespace

std::string checkFormula(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return {};
    const QLocale locale = data[0] % 2 ? QLocale(QLocale::English) : QLocale(QLocale::German);
    // The early return for size 0 keeps size - 1 from wrapping round. The cut at 400 counts bytes,
    // so it may split a UTF-8 character, which fromUtf8 then replaces.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1),
                                            static_cast<qsizetype>(std::min<std::size_t>(size - 1, 400)));
    const OwnFunctionReading r = readOwnFunction(text, QString(), QString(), locale);
    // True when both are there or both are missing: a function with a message fails just as
    // silence does.
    if (!r.function == r.message.isEmpty())
        return "a reading must give either a function or a message";
    std::size_t labelLength = 0;
    for (const LabelPiece& p : splitExponents(text))
        labelLength += static_cast<std::size_t>(p.text.size());
    if (labelLength > static_cast<std::size_t>(text.size()))
        return "label longer than the formula";
    if (!r.function)
        return {};
    // At 1e300 a formula like x^2 leaves the range of double, so f has to answer NaN there.
    for (double x : {-5.0, -1.0, -1e-3, 0.0, 1e-3, 0.5, 2.0, 5.0, 1e300, -1e300}) {
        const double y = r.function->f(x);
        if (!finiteOrNaN(y))
            return "f gives inf";
        const long double m = r.function->slope(x);
        if (!finiteOrNaN(m))
            return "f' gives inf";
        // Infinity is already ruled out, so usableAt must be false exactly where the slope is NaN.
        if (r.function->usableAt(x) != std::isfinite(m))
            return "usableAt disagrees with the slope";
    }
    return checkView(*r.function);
}
