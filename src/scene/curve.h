#pragma once

#include "core/state.h"

// The slope curve in green across the world window.
void Zeichnen(ProgramState& s);
