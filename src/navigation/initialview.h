// SPDX-License-Identifier: GPL-3.0-or-later
// The initial view of each slope function.
#pragma once

#include "base/state.h"

void NormInit(ProgramState& s);
void BereichsInit(ProgramState& s);
