// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson file's state held to the rules the commands keep: points where
// the function has values and no gap between them, both inside the window,
// the window and the skier at sizes the first views and the zoom give
// them. A well-formed file with a state no command could reach is refused,
// naming the field; the derivative trace's slopes are taken from the
// function.
#pragma once

#include "base/state.h"

#include <QString>

// "Feld „X“: …" for the first rule the state breaks; empty when it keeps all.
QString lessonStateProblem(const ProgramState& v);
// In lesson 2, each recorded slope of the trace that is not f' at its place
// becomes f' there (none where f' has no value): the picture and the
// solution sheet never show a slope the function does not have. A file
// saved while a radio button of the open panel already named the next
// function holds the trace of the one before.
void correctTrace(ProgramState& v);
