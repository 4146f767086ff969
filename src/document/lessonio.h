// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson file on disk: the running lesson saved, a file read and checked.
#pragma once

#include "document/lessonfields.h"

// Writes through safewrite. Empty on success, otherwise the reason.
QString saveLessonFile(const ProgramState& s, const QString& path);
// Reads and checks a file of at most MaxLessonFileBytes; the message names
// the file and the problem.
LessonReading readLessonFile(const QString& path);
// The message of a file that cannot be opened: its name, then why.
QString lessonNotOpened(const QString& path, const QString& why);
