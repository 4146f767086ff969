#include "scene/describe.h"

#include "math/functions.h"
#include "math/numbers.h"
#include "scene/scene.h"
#include "scene/valuepanel.h"

#include <QLocale>

namespace {

// Spoken forms of the formula labels: "hoch" for the exponents, which a
// screen reader cannot see above the line.
constexpr const char* Formulas[6] = {
    "",
    "f(x) = 0,02 x hoch 2",
    "f(x) = -0,2 x hoch 3 + 0,585 x hoch 2 + 0,5",
    "f(x) = 0,6 x hoch 5 - x hoch 3",
    "f(x) = x hoch 3",
    "f(x) = x hoch 2 - 4,3 x - 0,1 mal Betrag von (x - 2) + 1,6",
};

// The panel's fixed-point text with the locale's decimal separator.
QString number(int Stellen, long double v)
{
    QString t = st(1, Stellen, v);
    return t.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// The typed formula as it is read aloud: "^" is spoken "hoch".
QString spokenFormula(QString typed)
{
    return typed.replace(QLatin1Char('^'), QStringLiteral(" hoch "));
}

}  // namespace

QString describePicture(const ProgramState& s)
{
    const int F = s.FunktionsNummer;
    const QString own = EigeneFormel(s);
    if ((F < 1 || F > 5) && own.isEmpty())
        return QString();
    const bool tangent = punkteGleich(s);
    const QString formula = own.isEmpty() ? QString::fromUtf8(Formulas[F])
                                          : QStringLiteral("f(x) = ") + spokenFormula(own);
    QString text = QStringLiteral("Skipiste: ") + formula + QStringLiteral(". ");
    text += QStringLiteral("Talwedler bei Xo = ") + number(4, s.Xo);
    if (!tangent)
        text += QStringLiteral(", zweiter Punkt X = ") + number(4, s.X);
    text += tangent ? QStringLiteral(". Steigung f'(Xo) = ") : QStringLiteral(". Steigung m = ");
    if (slopeValueShown(s, tangent))
        text += number(s.Momentanmodus ? 6 : 8, s.SteigungGerechnet);
    else
        text += tangent && !s.Momentanmodus && !s.ComputerRechnet ? QStringLiteral("??") : QStringLiteral("?");
    return text + QLatin1Char('.');
}
