// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/status.h"
#include "math/functions.h"

bool validFunction(const ProgramState& s)
{
    return SlopeFunction::of(s).exists();
}

// Relies on the entries 1 to n being sorted by rising Xo. With places 1, 2 and 4, xo = 3 gives 3
// and xo = 5 gives 4, one past the end, so a caller must compare the result with the count before
// reading the entry.
int findPoint(const ProgramState& s, int f, long double xo)
{
    const int n = s.LoesungenAnzahl[f];
    int i = 1;
    while (i <= n && s.Loesungen[f][i].Xo < xo)
        ++i;
    return i;
}

bool takenOver(const ProgramState& s, int f, int i)
{
    if (s.task && !s.task->takeOverAllowed)
        return false;
    if (s.Momentanmodus)
        return s.LoesungenAnzahl[f] >= s.GrenzeProXo;
    return i >= 1 && i <= s.LoesungenAnzahl[f] && i <= MaxLoesungen && s.Loesungen[f][i].Anzahl >= s.GrenzeProXo;
}

bool takenOverAnywhere(const ProgramState& s)
{
    // i starts at 0 because lesson 2 ignores the entry number; in lesson 1 takenOver turns 0 down.
    for (int f = 1; f <= FunctionCount; ++f)
        for (int i = 0; i <= s.LoesungenAnzahl[f] && i <= MaxLoesungen; ++i)
            if (takenOver(s, f, i))
                return true;
    return false;
}

void StatusPruefen(ProgramState& s)
{
    const int f = s.FunktionsNummer;
    if (!validFunction(s)) {
        s.ComputerRechnet = false;
        return;
    }
    if (s.Momentanmodus) {
        s.ComputerRechnet = takenOver(s, f, 0);
        return;
    }
    // findPoint may return a neighbour, hence the exact comparison of Xo after the bounds test.
    const int i = findPoint(s, f, s.Xo);
    s.ComputerRechnet = i <= s.LoesungenAnzahl[f] && s.Loesungen[f][i].Xo == s.Xo && takenOver(s, f, i);
}
