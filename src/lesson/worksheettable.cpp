// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/worksheettable.h"

#include "math/functions.h"
#include "math/numbers.h"
#include "scene/functionlabel.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// Eight significant digits are plenty on paper.
QString slopeText(long double m)
{
    // A pole or a gap prints as a dash, which stays distinct from the blank of an unsolved slope.
    if (!std::isfinite(m))
        return QStringLiteral("–");
    // The detour through text does the rounding: 0.123456789 becomes 0.12345679 before it is
    // formatted.
    return generalNumberText(QString::number(static_cast<double>(m), 'g', 8).toDouble());
}

// The Δx of the rows: the present one and a decimal ladder below it, with
// every Δx already solved at this Xo.
std::vector<long double> secantSteps(const ProgramState& s, std::vector<long double>& solved)
{
    const int f = s.FunktionsNummer;
    // The range test on f stands in the loop condition so that it runs before f indexes the
    // arrays. Entries count from 1.
    for (int i = 1; f >= 1 && f <= OwnFunctionNumber && i <= s.LoesungenAnzahl[f]; ++i) {
        const LoesungsEintrag& e = s.Loesungen[f][i];
        // Xo must match exactly. Values also count from 1, so element 0 is skipped; a later
        // matching entry replaces an earlier one.
        if (e.Xo == static_cast<long double>(s.Xo))
            solved.assign(e.Werte.begin() + 1, e.Werte.begin() + 1 + e.Anzahl);
    }
    long double d = static_cast<long double>(s.X) - s.Xo;
    // With both points at the same place the ladder would be all zeros, so it starts from DeltaX
    // instead.
    if (d == 0)
        d = s.DeltaX;
    std::vector<long double> steps = solved;
    // For d = 2 the ladder is 2, 1, 0.4, 0.2, 0.1, 0.02, 0.002. Zero steps are dropped because
    // secantTable divides by them.
    for (long double q : {1.0L, 0.5L, 0.2L, 0.1L, 0.05L, 0.01L, 0.001L})
        if (d * q != 0)
            steps.push_back(d * q);
    // Larger steps come first, and of two equal sizes the positive one. This puts equal values
    // side by side, as std::unique needs.
    std::sort(steps.begin(), steps.end(),
              [](long double a, long double b) { return std::fabs(a) > std::fabs(b) || (std::fabs(a) == std::fabs(b) && a > b); });
    steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
    return steps;
}

WorksheetTable secantTable(const ProgramState& s, bool solutions)
{
    WorksheetTable t;
    t.headings = {QCoreApplication::translate("Worksheet", "X"), QCoreApplication::translate("Worksheet", "Δx"), QCoreApplication::translate("Worksheet", "Steigung m")};
    std::vector<long double> solved;
    const long double fo = Zuweisung(s, 1, s.Xo);
    for (long double dx : secantSteps(s, solved)) {
        const long double x = static_cast<long double>(s.Xo) + dx;
        // Exact comparison is enough here, since the solved steps went into the list unchanged.
        const bool known = std::find(solved.begin(), solved.end(), dx) != solved.end();
        // The slope is computed afresh from the function; a null string leaves the cell blank for
        // the student.
        const QString m = solutions || known ? slopeText((Zuweisung(s, 1, x) - fo) / dx) : QString();
        t.rows.push_back({generalNumberText(static_cast<double>(x)), generalNumberText(static_cast<double>(dx)), m});
    }
    return t;
}

WorksheetTable traceTable(const ProgramState& s, bool solutions)
{
    WorksheetTable t;
    t.headings = {QCoreApplication::translate("Worksheet", "x"), QCoreApplication::translate("Worksheet", "f'(x)")};
    // AbleitungsAnzahl is itself the last index used, so a value of 8 gives nine rows.
    for (int k = 0; k <= s.AbleitungsAnzahl && k <= MaxAbleitungsIndex; ++k) {
        const AbleitungsPunkt& p = s.AbleitungsFeld[k];
        // Blank means not yet marked; the dash means the slope is shown but has no value there.
        const QString m = !(solutions || p.Markiert) ? QString()
                          : p.Definiert             ? slopeText(p.Ableitung)
                                                    : QStringLiteral("–");
        t.rows.push_back({generalNumberText(p.Stelle), m});
    }
    return t;
}

}  // namespace

WorksheetTable worksheetTable(const ProgramState& s, bool solutions)
{
    return s.Momentanmodus ? traceTable(s, solutions) : secantTable(s, solutions);
}

QString worksheetFormula(const ProgramState& s)
{
    const int n = s.FunktionsNummer;
    // Without a typed function in place, even its number falls through to formulaLine.
    if (n == OwnFunctionNumber && s.Eigene)
        return QStringLiteral("f(x) = ") + ownFormula(s);
    return formulaLine(n);
}

QString worksheetLesson(const ProgramState& s)
{
    return s.Momentanmodus ? QCoreApplication::translate("Worksheet", "Lektion 2: Momentan-Steigung") : QCoreApplication::translate("Worksheet", "Lektion 1: Durchschnitts-Steigung");
}
