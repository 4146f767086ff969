// SPDX-License-Identifier: GPL-3.0-or-later
// The slope triangle with its arrows, level lines, marks, labels and Deltas.
#pragma once

#include "base/state.h"
#include "scene/scene.h"

class Surface;

void Delta(Surface& z, int mode, int size, double x, double y);
void Delta1(Surface& z, int x, int y, int height, int width);
// Draws the triangle and the arrows and puts their shapes into
// pv.geometry.
void Steigungsdreieck(Surface& z, const ProgramState& s, PictureValues& pv);
