// SPDX-License-Identifier: GPL-3.0-or-later
// Function choice, help and ride.
#pragma once

#include <QString>

struct Session;

void ButFunktionAuswaehlenClick(Session& c);
// The function a lesson starts on: its own, or the own function when the
// command line gave one and it was accepted.
int startFunction(const Session& c, int lessonFunction);
void FuClick(Session& c, int nummer);  // Fu1Click .. Fu6Click
// A click into one of the own function's boxes: keys are typing now.
void EditFormelClick(Session& c);
// Typing into f(x), von or bis picks "Eigene Funktion".
void EditFormelChanged(Session& c);
// "Abbrechen" or Escape: the panel closes and its choice is as it was.
void ButAbbrechenClick(Session& c);
// The command line's formula and range: in the boxes, its radio checked,
// and the lessons start with it when it is accepted.
void preselectOwnFunction(Session& c, const QString& formula, const QString& von = QString(),
                          const QString& bis = QString());
void ButFuClick(Session& c);
void ButHilfeClick(Session& c);
void ButHilfeZurueckClick(Session& c);
void ButFahrenClick(Session& c);
