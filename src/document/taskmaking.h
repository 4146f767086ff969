// SPDX-License-Identifier: GPL-3.0-or-later
// Making a task from the running lesson: the asked slopes it proposes, the
// lesson as handed out, and its file.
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
