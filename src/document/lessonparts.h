// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of a lesson file that hold more than one value: the own
// function's object, the solutions and the derivative trace. Each is read
// into the file's values, every inner field checked and the first bad one
// named, and written back; their keys and order are in lessonfields' table.
#pragma once

#include "document/fieldreader.h"
#include "document/lessonfile.h"

// A number as the file writes it: its exact text.
QJsonValue numberValue(double v);
QJsonValue numberValue(long double v);

// The own function through the one acceptance rule; key is the part's.
void readOwnPart(FieldReader& r, const ObjectFields& top, const char* key, ProgramState& v,
                 std::optional<LessonOwnFunction>& own);
// own: the file has an own function, which its solutions need.
void readSolutionsPart(FieldReader& r, const ObjectFields& top, const char* key, ProgramState& v, bool own);
void readTracePart(FieldReader& r, const ObjectFields& top, const char* key, ProgramState& v);

QJsonObject ownPart(const LessonOwnFunction& own);
QJsonArray solutionsPart(const ProgramState& s);
QJsonArray tracePart(const ProgramState& s);
