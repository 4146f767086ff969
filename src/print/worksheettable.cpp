// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/worksheettable.h"

#include "math/formulatext.h"
#include "math/functions.h"
#include "math/numbers.h"
#include "math/ownfunction.h"
#include "scene/functionlabel.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Eight significant digits are plenty on paper.
QString slopeText(long double m)
{
    if (!std::isfinite(m))
        return QStringLiteral("–");
    return generalNumberText(QString::number(static_cast<double>(m), 'g', 8).toDouble());
}

// The decimal v stands for: the shortest one within a few units in the last
// place of scale, the largest value v was computed from (steps of 0,1 add
// up to 0,8000000000000007).
long double plainDecimal(long double v, long double scale)
{
    if (v == 0 || !std::isfinite(v))
        return v;
    const long double near = 64 * std::numeric_limits<double>::epsilon() * std::max(std::fabs(scale), std::fabs(v));
    for (int digits = 1; digits < 17; ++digits) {
        const long double d = QString::number(static_cast<double>(v), 'g', digits).toDouble();
        if (std::fabs(d - v) <= near)
            return d;
    }
    return v;
}

struct Rung {
    long double dx;
    bool solved;
};

// The Δx of the rows: the present one and a decimal ladder below it, with
// every Δx already solved at this Xo, each as the decimal it stands for.
std::vector<Rung> secantSteps(const ProgramState& s)
{
    const long double xo = s.Xo;
    const auto plainStep = [&](long double dx) { return plainDecimal(dx, std::max(std::fabs(xo), std::fabs(xo + dx))); };
    std::vector<Rung> steps;
    const int f = s.FunktionsNummer;
    for (int i = 1; f >= 1 && f <= FunctionCount && i <= s.LoesungenAnzahl[f]; ++i) {
        const LoesungsEintrag& e = s.Loesungen[f][i];
        if (e.Xo == xo)
            for (int k = 1; k <= e.Anzahl; ++k)
                steps.push_back({plainStep(e.Werte[k]), true});
    }
    long double d = static_cast<long double>(s.X) - xo;
    if (d == 0)
        d = s.DeltaX;
    d = plainStep(d);
    for (long double q : {1.0L, 0.5L, 0.2L, 0.1L, 0.05L, 0.01L, 0.001L})
        if (d * q != 0)
            steps.push_back({plainDecimal(d * q, d), false});
    // Widest first; of equal rungs the solved one stays.
    std::stable_sort(steps.begin(), steps.end(), [](const Rung& a, const Rung& b) {
        return std::fabs(a.dx) > std::fabs(b.dx) || (std::fabs(a.dx) == std::fabs(b.dx) && a.dx > b.dx);
    });
    steps.erase(std::unique(steps.begin(), steps.end(), [](const Rung& a, const Rung& b) { return a.dx == b.dx; }),
                steps.end());
    return steps;
}

WorksheetTable secantTable(const ProgramState& s, bool solutions)
{
    WorksheetTable t;
    t.headings = {QCoreApplication::translate("Worksheet", "X"), QCoreApplication::translate("Worksheet", "Δx"), QCoreApplication::translate("Worksheet", "Steigung m")};
    const long double xo = plainDecimal(s.Xo, s.Xo);
    const long double fo = Zuweisung(s, 1, xo);
    for (const Rung& r : secantSteps(s)) {
        const long double x = plainDecimal(xo + r.dx, std::max(std::fabs(xo), std::fabs(xo + r.dx)));
        const QString m = solutions || r.solved ? slopeText((Zuweisung(s, 1, x) - fo) / r.dx) : QString();
        t.rows.push_back({generalNumberText(static_cast<double>(x)), generalNumberText(static_cast<double>(r.dx)), m});
    }
    return t;
}

// A sheet a class can fill: at most this many rows of the trace.
constexpr int MaxTraceRows = 25;

// Every n-th place of the trace's grid (the trace lies on multiples of
// the step), the solved ones always.
std::vector<int> traceRowsEvery(const ProgramState& s, long long n)
{
    std::vector<int> rows;
    for (int k = 0; k <= s.AbleitungsAnzahl && k <= MaxAbleitungsIndex; ++k) {
        const AbleitungsPunkt& p = s.AbleitungsFeld[k];
        const long long i = std::llround(p.Stelle / s.Schrittweite);
        if (p.Markiert || i % n == 0)
            rows.push_back(k);
    }
    return rows;
}

// The trace's places on the sheet: all of a short trace; of a longer one
// the solved places and every place on the finest 1-2-5 grid that keeps
// the rows within MaxTraceRows.
std::vector<int> traceRows(const ProgramState& s)
{
    const int count = std::min(s.AbleitungsAnzahl, MaxAbleitungsIndex) + 1;
    if (count <= MaxTraceRows || !(s.Schrittweite > 0))
        return traceRowsEvery(s, 1);
    std::vector<int> rows;
    for (long double decade = std::pow(10.0L, std::floor(std::log10(static_cast<long double>(s.Schrittweite))));; decade *= 10)
        for (int lead : {1, 2, 5}) {
            if (lead * decade > count * static_cast<long double>(s.Schrittweite))
                return traceRowsEvery(s, count);
            const long double n = std::round(lead * decade / s.Schrittweite);
            if (n < 1 || std::fabs(n * s.Schrittweite - lead * decade) > 1e-9L * lead * decade)
                continue;
            rows = traceRowsEvery(s, static_cast<long long>(n));
            if (rows.size() <= MaxTraceRows)
                return rows;
        }
}

WorksheetTable traceTable(const ProgramState& s, bool solutions)
{
    WorksheetTable t;
    t.headings = {QCoreApplication::translate("Worksheet", "x"), QCoreApplication::translate("Worksheet", "f'(x)")};
    for (int k : traceRows(s)) {
        const AbleitungsPunkt& p = s.AbleitungsFeld[k];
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
    const SlopeFunction fn = SlopeFunction::of(s);
    if (fn.typed() && fn.typed()->formula) {
        const Formula& f = *fn.typed()->formula;
        return QStringLiteral("f(x) = ") + formulaAsMathematics(f.text(), f.decimalPoint(), QLocale().decimalPoint().at(0));
    }
    return formulaLine(fn.builtInNumber());
}

QString worksheetLesson(const ProgramState& s)
{
    return s.Momentanmodus ? QCoreApplication::translate("Worksheet", "Lektion 2: Momentan-Steigung") : QCoreApplication::translate("Worksheet", "Lektion 1: Durchschnitts-Steigung");
}
