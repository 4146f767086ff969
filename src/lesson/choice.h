// SPDX-License-Identifier: GPL-3.0-or-later
// Function choice, help and ride.
#pragma once

#include <QString>

struct Core;

void ButFunktionAuswaehlenClick(Core& c);
void FuClick(Core& c, int nummer);  // Fu1Click .. Fu6Click
// A click into one of the own function's boxes: keys are typing now.
void EditFormelClick(Core& c);
// The command line's formula: in the box, its radio checked, and the
// lessons start with it when it can be read.
void preselectOwnFunction(Core& c, const QString& formula);
void ButFuClick(Core& c);
void ButHilfeClick(Core& c);
void ButHilfeZurueckClick(Core& c);
void ButFahrenClick(Core& c);
