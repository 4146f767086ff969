// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/state.h"

class Surface;

// The slope curve in green across the world window.
void Zeichnen(Surface& z, const ProgramState& s);
