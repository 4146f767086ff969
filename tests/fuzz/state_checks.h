// SPDX-License-Identifier: GPL-3.0-or-later
// The invariants every command keeps, as a plain check without a test
// framework: shared by the command fuzzer, the lesson file round trip and
// the libFuzzer lesson file target.
#pragma once

#include <string>

struct Session;

// Empty when every invariant of the state holds, else each broken one
// followed by "; ". The picture's texts are checked only when the drawing
// surface records them.
std::string stateViolations(const Session& c);

// The own function's last picture: its texts and the skier apart and inside
// the plot window. Empty when all hold or no own function is drawn; else
// when, followed by what broke.
std::string ownPictureViolations(const Session& c, const std::string& when);
