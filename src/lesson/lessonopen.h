// SPDX-License-Identifier: GPL-3.0-or-later
// Continuing a lesson from a file in the running Session.
#pragma once

#include "document/lessonio.h"

struct Session;

// Continues the lesson of the file where it was saved, starting a lesson
// if none runs. Empty on success; otherwise nothing has changed.
QString openLesson(Session& c, const LessonFile& l);
// Reads the file and continues its lesson; the message is also shown in
// the window.
QString openLessonFile(Session& c, const QString& path);
