// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the two points, mirroring, centring, rounding, initial view.
#pragma once

#include "core/state.h"

struct Core;

void NachLinks(Core& c);
void NachRechts(Core& c);
void PunkteZusammen(Core& c);
void PunkteAuseinander(Core& c);
void ButSpiegelnClick(Core& c);
void Zentriere(ProgramState& s);
// Why the rounded points cannot be taken (nothing changed then), or Keiner.
SchrittHinweisArt Runde(ProgramState& s);
void Ausgangsposition(ProgramState& s);
