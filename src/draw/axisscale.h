// SPDX-License-Identifier: GPL-3.0-or-later
// Tick spacing and label decimals for the current world window.
#pragma once

#include "base/state.h"

#include <array>

// Candidate tick spacings and range thresholds, indices 1..37 (0 unused).
extern const std::array<double, 38> Skalenschritte;
extern const std::array<double, 38> Bereichsgrenzen;

void AutoSkal(ProgramState& s);
