// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/trace.h"

#include "math/functions.h"

#include <algorithm>
#include <cmath>

namespace {

// Halves to even (default rounding mode); false when the quotient is not a
// usable index at all.
bool roundIndex(long double q, long long& out)
{
    if (!std::isfinite(q) || std::fabs(q) > 1e15L)
        return false;
    out = std::llrint(q);
    return true;
}

}  // namespace

// The trace holds at most 201 entries: a wider window fills the first 201
// and stops there. AbleitungsAnzahl -1 means no valid entry (inverted window
// or unusable step).
void AbleitungsFeldSetzen(ProgramState& s)
{
    for (AbleitungsPunkt& p : s.AbleitungsFeld)
        p = AbleitungsPunkt{};
    s.AbleitungsAnzahl = -1;

    const long double step = s.Schrittweite;
    long long i0 = 0, i1 = 0;
    if (!(step > 0) || !roundIndex(s.XMin / step, i0) || !roundIndex(s.XMax / step, i1)
        || i1 < i0)
        return;

    const long long last = std::min<long long>(i1 - i0, MaxAbleitungsIndex);
    for (long long k = 0; k <= last; ++k) {
        const long double stelle = static_cast<long double>(i0 + k) * step;
        AbleitungsPunkt& p = s.AbleitungsFeld[static_cast<std::size_t>(k)];
        p.Stelle = static_cast<double>(stelle);
        const long double m = Zuweisung(s, 2, stelle);
        p.Definiert = std::isfinite(m);
        p.Ableitung = p.Definiert ? static_cast<double>(m) : 0;
        p.Markiert = false;
    }
    s.AbleitungsAnzahl = static_cast<int>(last);
}

int traceIndex(const ProgramState& s, double x)
{
    long long k = 0;
    if (!(s.Schrittweite > 0)
        || !roundIndex((static_cast<long double>(x) - s.XMin) / s.Schrittweite, k))
        return -1;
    if (k < 0 || k > MaxAbleitungsIndex)
        return -1;
    return static_cast<int>(k);
}

void markTrace(ProgramState& s, double x)
{
    const int k = traceIndex(s, x);
    if (k >= 0)
        s.AbleitungsFeld[static_cast<std::size_t>(k)].Markiert = true;
}
