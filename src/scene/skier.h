// SPDX-License-Identifier: GPL-3.0-or-later
// The skier figure.
#pragma once

#include "base/state.h"

extern const std::array<BildPunkt, FigurPunktAnzahl> FigurPunkte;

void TalwedlerInit(ProgramState& s);
// The direction (+1 or -1) the figure was last prepared for; it can differ
// from Fahrtrichtung until the next TalwedlerInit.
double figureFacing(const ProgramState& s);
void Talwedler(ProgramState& s, double x0, double y0, double m, double groesse);
