// SPDX-License-Identifier: GPL-3.0-or-later
// The student's work on a task: which asked slope the picture shows, tries
// counted at each check, the progress in words, and the lock on the
// function.
#pragma once

#include "base/state.h"

#include <QString>

// The asked slope the picture shows now, or -1.
int askedHere(const ProgramState& s);
// A check of a typed slope while a task is open.
void countTry(ProgramState& s, bool right);
int foundCount(const ProgramState& s);
// "3 von 8 Steigungen gefunden"; empty without a task.
QString taskProgress(const ProgramState& s);
// Title, instruction and progress on one line each; empty without a task.
QString taskSummary(const ProgramState& s);
// The task's asked slope as the overview names it ("Δx = 0,5", "x = 1").
QString askedName(const LessonTask& t, int i);

// The note when a task refuses another function.
QString functionLockedNote();
