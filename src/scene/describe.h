// SPDX-License-Identifier: GPL-3.0-or-later
// What the picture shows, in words, for screen readers.
#pragma once

#include "base/state.h"

#include <QString>

// The slope's formula, Xo, X (when it is a second point) and the slope as
// the value panel shows it: its value once shown to the student, "?" or "??"
// before. Numbers carry the digits of the panel with the locale's decimal
// separator. Empty before a lesson. Reads the slope of the last picture.
// For the own function it ends with the visible section of the world.
QString describePicture(const ProgramState& s);
