// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson file's fields, one table: each key with its kind, range and
// the place in ProgramState where its value lives. Writing, reading with
// every field checked (the first bad one named), and opening all go
// through that table.
#pragma once

#include "document/lessonfile.h"

// The lesson as the file holds it.
LessonFile lessonFromState(const ProgramState& s);
QByteArray writeLesson(const LessonFile& lesson);
// Checks the JSON and every field, the own function through the one rule
// that accepts own functions. The bytes are a file's within the size limit
// (readLessonFile); a running lesson is never touched.
LessonReading readLesson(const QByteArray& bytes);
// Every field of the file into s, at its place.
void takeLessonFields(const LessonFile& lesson, ProgramState& s);
