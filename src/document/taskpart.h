// SPDX-License-Identifier: GPL-3.0-or-later
// The task part of a lesson file ("aufgabe") and the student's work on it
// ("arbeit"): read with every inner field checked, and written back. Both
// are optional; a file without them is a plain lesson.
#pragma once

#include "document/fieldreader.h"
#include "document/lessonfile.h"

inline constexpr int MaxAskedSlopes = 50;

void readTaskPart(FieldReader& r, const ObjectFields& top, const char* key, ProgramState& v);
// Needs the task read before it.
void readWorkPart(FieldReader& r, const ObjectFields& top, const char* key, ProgramState& v);

// Undefined when the state has no task, so the key is left out.
QJsonValue taskPart(const ProgramState& s);
// Undefined until the work has a name: a task as handed out has none.
QJsonValue workPart(const ProgramState& s);
