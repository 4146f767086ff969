// SPDX-License-Identifier: GPL-3.0-or-later
// The slope check and its scoring.
#pragma once

struct Session;

void ButSteigungPruefenClick(Session& c);
