// SPDX-License-Identifier: GPL-3.0-or-later
// What the teacher fixes when saving the lesson as a task: title,
// instruction, the asked slopes, take-over and the diagnostic list.
#pragma once

#include "document/taskmaking.h"

#include <optional>

class QWidget;

// Nothing when cancelled. asked is the default list shown to edit.
std::optional<TaskSettings> askTaskSettings(QWidget* parent, const ProgramState& s);
// The asked slopes as typed ("10; 0,5; -2"); nothing if one is unreadable
// or repeated, or there are none or too many.
std::optional<std::vector<long double>> askedFromText(const QString& text);
QString askedText(const std::vector<long double>& asked);
