// SPDX-License-Identifier: GPL-3.0-or-later
// The whole picture of a lesson.
#pragma once

#include "base/state.h"
#include "math/slope.h"
#include "scene/geometry.h"

#include <QString>

class TextPlaces;

// Values one picture computes and its layers share.
struct PictureValues {
    bool PunkteGleich = false;
    // The slope the picture shows (slopeShown).
    double slope = 0;
    // The widths the value panel keeps for Xo and X, from the state's
    // LaengeXo and LaengeX; they only grow, so the texts stay put.
    int LaengeX = 0, LaengeXo = 0;
    // The trace entry this picture counts as solved (the computer shows the
    // slope at Xo in lesson 2), or -1.
    int traceMark = -1;
    bool PunktGeloest = false;
    int Textbreite = 0;
    bool AbleitungZeigen = false;
    // Where the picture's texts go; keeps the own function's texts apart.
    TextPlaces* texts = nullptr;
    // The own function's formula label, placed before the panel: shown, its
    // formula (perhaps cut) and the bottom left of its formula line.
    bool ownLabelShown = false;
    QString ownLabelFormula;
    int ownLabelX = 300, ownLabelY = 120;
    // Where the layers drew their parts.
    PictureGeometry geometry;
};

// Draws the picture of s onto z and says where its parts are and what it
// leaves for the state: the panel's widths, a solved trace entry, the step
// note shown (keepPicture takes them into the state).
PictureGeometry GeschwindigkeitEinzeichnen(Surface& z, const ProgramState& s, bool RandLoeschen);
