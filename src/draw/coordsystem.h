// SPDX-License-Identifier: GPL-3.0-or-later
// The static part of every picture: frame, axes, ticks, labels, grid, titles.
#pragma once

#include "base/state.h"

#include <QRgb>

void KoordinatenSystem(ProgramState& s, QRgb Farbe, bool RandLoeschen);
void Raster(ProgramState& s);
void Achsenbeschriftung(ProgramState& s);
