// SPDX-License-Identifier: GPL-3.0-or-later
// Two program states that two ways of input left: equal in every value a
// command can change (the own function's object differs by nature and is
// left out).
#pragma once

#include "base/state.h"
#include "scene/plotview.h"
#include "scene/skier.h"

#include <gtest/gtest.h>

// Compares two states and returns at the first difference, naming it in the failure message. Plain
// fields are compared directly, while the plot mapping and the skier's points are worked out anew
// from each state. The two tables come last, entry by entry, because the second relies on the
// counts having been found equal.
inline ::testing::AssertionResult sameState(const ProgramState& a, const ProgramState& b)
{
#define SAME(field) \
    if (!(a.field == b.field)) \
        return ::testing::AssertionFailure() << #field " differs";
    SAME(Momentanmodus) SAME(FunktionsNummer) SAME(Xo) SAME(X) SAME(DeltaX) SAME(Gespiegelt)
    SAME(SchrittStufe) SAME(Schrittweite) SAME(XMin) SAME(XMax) SAME(YMin) SAME(YMax)
    SAME(SkalenschrittX) SAME(SkalenschrittY) SAME(StellenX)
    SAME(StellenY) SAME(TalwedlerSichtbar) SAME(VerlaengerungSichtbar) SAME(Fahrtrichtung)
    SAME(TalwedlerGroesse) SAME(LaengeX) SAME(LaengeXo)
    SAME(LoesungenAnzahl) SAME(Guthaben) SAME(ComputerRechnet) SAME(AbleitungsAnzahl)
#undef SAME
    if (plotMapping(a).FaktorX != plotMapping(b).FaktorX || plotMapping(a).FaktorY != plotMapping(b).FaktorY)
        return ::testing::AssertionFailure() << "mapping differs";
    if (skierPointsOf(a) != skierPointsOf(b))
        return ::testing::AssertionFailure() << "the skier's pixels differ";
    // The bound is inclusive, and entries beyond AbleitungsAnzahl are compared too, so leftovers
    // there count as a difference.
    for (int i = 0; i <= MaxAbleitungsIndex; ++i) {
        const AbleitungsPunkt &p = a.AbleitungsFeld[i], &q = b.AbleitungsFeld[i];
        if (p.Stelle != q.Stelle || p.Ableitung != q.Ableitung || p.Markiert != q.Markiert)
            return ::testing::AssertionFailure() << "AbleitungsFeld[" << i << "] differs";
    }
    // LoesungenAnzahl is already known to be equal, so a's count serves both sides. Entries start
    // at 1: with a count of 2, entries 1 and 2 are compared and the rest may differ.
    for (size_t f = 0; f < a.Loesungen.size(); ++f) {
        for (int i = 1; i <= a.LoesungenAnzahl[f]; ++i) {
            if (a.Loesungen[f][i].Xo != b.Loesungen[f][i].Xo || a.Loesungen[f][i].Anzahl != b.Loesungen[f][i].Anzahl)
                return ::testing::AssertionFailure() << "Loesungen[" << f << "][" << i << "] differs";
        }
    }
    return ::testing::AssertionSuccess();
}
