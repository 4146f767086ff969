// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/describe.h"

#include <QCoreApplication>

#include "math/functions.h"
#include "math/slope.h"
#include "texts/owntexts.h"
#include "math/numbers.h"
#include "scene/functionlabel.h"
#include "scene/scene.h"
#include "scene/valuepanel.h"

#include <QLocale>
#include <cmath>

namespace {

// The panel's fixed-point text with the locale's decimal separator.
QString number(int Stellen, long double v)
{
    QString t = st(1, Stellen, v);
    return t.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// The typed formula as it is read aloud: "^" is spoken as a word.
QString spokenFormula(QString typed)
{
    return typed.replace(QLatin1Char('^'), owntext::spokenPower());
}

// An end of the visible section, to about a hundredth of its span.
QString sectionEnd(double v, double span)
{
    const double unit = std::pow(10.0, std::floor(std::log10(span / 100)));
    const double rounded = std::isfinite(unit) && unit > 0 ? std::nearbyint(v / unit) * unit : v;
    return generalNumberText(rounded == 0 ? 0.0 : rounded);
}

QString section(const ProgramState& s)
{
    return QCoreApplication::translate("Describe", " Ausschnitt: x von %1 bis %2, y von %3 bis %4.")
        .arg(sectionEnd(s.XMin, s.XMax - s.XMin), sectionEnd(s.XMax, s.XMax - s.XMin),
             sectionEnd(s.YMin, s.YMax - s.YMin), sectionEnd(s.YMax, s.YMax - s.YMin));
}

}  // namespace

QString describePicture(const ProgramState& s)
{
    const int F = s.FunktionsNummer;
    const QString own = ownFormula(s);
    if ((F < 1 || F > 5) && own.isEmpty())
        return QString();
    const bool tangent = punkteGleich(s);
    const QString formula = own.isEmpty() ? formulaSpoken(F)
                                          : QStringLiteral("f(x) = ") + spokenFormula(own);
    QString text = QCoreApplication::translate("Describe", "Skipiste: %1. ").arg(formula);
    text += QCoreApplication::translate("Describe", "Talwedler bei Xo = %1").arg(number(4, s.Xo));
    if (!tangent)
        text += QCoreApplication::translate("Describe", ", zweiter Punkt X = %1").arg(number(4, s.X));
    QString slope;
    if (slopeValueShown(s, tangent))
        slope = number(s.Momentanmodus ? 6 : 8, slopeShown(s));
    else
        slope = tangent && !s.Momentanmodus && !s.ComputerRechnet ? QStringLiteral("??") : QStringLiteral("?");
    text += tangent ? QCoreApplication::translate("Describe", ". Steigung f'(Xo) = %1").arg(slope)
                    : QCoreApplication::translate("Describe", ". Steigung m = %1").arg(slope);
    text += QLatin1Char('.');
    // The own function's window is chosen for it, so it is told.
    return own.isEmpty() ? text : text + section(s);
}
