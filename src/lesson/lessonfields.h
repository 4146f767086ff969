// SPDX-License-Identifier: GPL-3.0-or-later
// The checking reader behind readLesson: every field, its type and range.
#pragma once

#include "lesson/lessonfile.h"

LessonReading readLessonFields(const QByteArray& bytes);
