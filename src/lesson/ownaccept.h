// SPDX-License-Identifier: GPL-3.0-or-later
// The own function of a lesson file, read by the same rule as the function
// panel and the command line. The only use of that rule for files.
#pragma once

#include "lesson/lessonfile.h"

// Empty when the function is usable in that lesson (own.function is set
// then); otherwise the panel's message.
QString acceptOwnFunction(LessonOwnFunction& own, bool momentan);
// The file's form of a function read in this program's locale.
LessonOwnFunction ownFunctionForFile(const OwnFunction& fn);
