// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the two points, mirroring, centring, rounding, initial view.
#pragma once

#include "base/state.h"

struct Session;

void NachLinks(Session& c);
void NachRechts(Session& c);
void PunkteZusammen(Session& c);
void PunkteAuseinander(Session& c);
// X to the other side of Xo, or the reason it cannot go there.
void Spiegeln(Session& c);
void Zentriere(ProgramState& s);
// Why the rounded points cannot be taken (nothing changed then), or Keiner.
SchrittHinweisArt Runde(ProgramState& s);
void Ausgangsposition(ProgramState& s);
