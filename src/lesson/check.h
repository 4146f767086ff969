// SPDX-License-Identifier: GPL-3.0-or-later
// The slope check and its scoring.
#pragma once

#include "core/state.h"

struct Core;

void ButSteigungPruefenClick(Core& c);
void StatusPruefen(ProgramState& s);
