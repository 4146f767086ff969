// SPDX-License-Identifier: GPL-3.0-or-later
// Function choice, help and ride.
#pragma once

#include <QString>

struct Core;

void ButFunktionAuswaehlenClick(Core& c);
void FuClick(Core& c, int nummer);  // Fu1Click .. Fu6Click
// A click into one of the own function's boxes: keys are typing now.
void EditFormelClick(Core& c);
// Typing into f(x), von or bis picks "Eigene Funktion".
void EditFormelChanged(Core& c);
// "Abbrechen" or Escape: the panel closes and its choice is as it was.
void ButAbbrechenClick(Core& c);
// The command line's formula and range: in the boxes, its radio checked,
// and the lessons start with it when it is accepted.
void preselectOwnFunction(Core& c, const QString& formula, const QString& von = QString(),
                          const QString& bis = QString());
void ButFuClick(Core& c);
void ButHilfeClick(Core& c);
void ButHilfeZurueckClick(Core& c);
void ButFahrenClick(Core& c);
