// SPDX-License-Identifier: GPL-3.0-or-later
// Making a task from the running lesson, and the student's work on one:
// which asked slope the picture shows, tries counted at each check, the
// progress in words, and the lock on the function.
#pragma once

#include "base/state.h"

#include <QString>
#include <vector>

struct TaskSettings {
    QString title, instruction;
    std::vector<long double> asked;
    bool takeOverAllowed = true;
    bool listHidden = false;
};

// Lesson 1: the worksheet's Δx ladder at Xo. Lesson 2: the points of the
// trace already marked, otherwise n spread evenly over the window.
std::vector<long double> defaultAsked(const ProgramState& s, int n = 8);
// The running lesson as handed out: the task with a new identity, no
// solutions, no take-over, no student.
ProgramState taskState(const ProgramState& s, const TaskSettings& t);
// Writes taskState through safewrite. Empty on success, otherwise the reason.
QString saveTaskFile(const ProgramState& s, const TaskSettings& t, const QString& path);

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
