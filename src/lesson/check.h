// SPDX-License-Identifier: GPL-3.0-or-later
// The slope check and its scoring.
#pragma once

#include "base/state.h"

#include <QStringList>

struct Session;

void ButSteigungPruefenClick(Session& c);
// "Bisherige Lösungen:" and one line per solved point of the current
// function, as the check lists them after a right answer.
QStringList solutionsListing(const ProgramState& s);
