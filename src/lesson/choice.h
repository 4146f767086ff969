// SPDX-License-Identifier: GPL-3.0-or-later
// Function choice, help and ride.
#pragma once

struct Core;

void ButFunktionAuswaehlenClick(Core& c);
void FuClick(Core& c, int nummer);  // Fu1Click .. Fu5Click
void ButFuClick(Core& c);
void ButHilfeClick(Core& c);
void ButHilfeZurueckClick(Core& c);
void ButFahrenClick(Core& c);
