// SPDX-License-Identifier: GPL-3.0-or-later
// The slope check and its scoring.
#pragma once

struct Core;

void ButSteigungPruefenClick(Core& c);
