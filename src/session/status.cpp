// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/status.h"

bool validFunction(const ProgramState& s)
{
    const int f = s.FunktionsNummer;
    return (f >= 1 && f <= 5) || (f == OwnFunctionNumber && s.Eigene);
}

int findPoint(const ProgramState& s, int f, long double xo)
{
    const int n = s.LoesungenAnzahl[f];
    int i = 1;
    while (i <= n && s.Loesungen[f][i].Xo < xo)
        ++i;
    return i;
}

void StatusPruefen(ProgramState& s)
{
    const int f = s.FunktionsNummer;
    if (!validFunction(s)) {
        s.ComputerRechnet = false;
        return;
    }
    if (s.Momentanmodus) {
        s.ComputerRechnet = s.LoesungenAnzahl[f] >= s.GrenzeProXo;
        return;
    }
    const int i = findPoint(s, f, s.Xo);
    s.ComputerRechnet = i <= s.LoesungenAnzahl[f] && s.Loesungen[f][i].Xo == s.Xo
        && s.Loesungen[f][i].Anzahl >= s.GrenzeProXo;
}
