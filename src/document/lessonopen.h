// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the running lesson to a file and continuing one from a file.
#pragma once

#include "document/lessonfields.h"

struct Session;

// Writes through safewrite. Empty on success, otherwise the reason.
QString saveLessonFile(const ProgramState& s, const QString& path);
// Reads and checks a file of at most MaxLessonFileBytes; the message names
// the file and the problem.
LessonReading readLessonFile(const QString& path);
// Continues the lesson of the file where it was saved, starting a lesson
// if none runs. Empty on success; otherwise nothing has changed.
QString openLesson(Session& c, const LessonFile& l);
// Both steps; the message is also shown in the window.
QString openLessonFile(Session& c, const QString& path);
