// SPDX-License-Identifier: GPL-3.0-or-later
// The skier figure.
#pragma once

#include "base/state.h"
#include "scene/geometry.h"

extern const std::array<BildPunkt, FigurPunktAnzahl> FigurPunkte;

void TalwedlerInit(ProgramState& s);
// The direction (+1 or -1) the figure was last prepared for; it can differ
// from Fahrtrichtung until the next TalwedlerInit.
double figureFacing(const ProgramState& s);
void Talwedler(ProgramState& s, double x0, double y0, double m, double groesse);
// Slope as drawn: the own function's axes have their own unit lengths.
double drawnSlope(const ProgramState& s, double m);

// The size the figure has in a lesson's first picture.
inline constexpr double SkierStartSize = 0.65;
// Pixels the figure of this size reaches out from the point under its
// skis, whichever way it leans: its farthest template point.
double skierReach(double size);
// Pixels the figure of this size reaches below the point under its skis
// while it leans on a drawn slope of at most `steepest` (pixels up per
// pixel across), facing either way.
double skierDepth(double size, double steepest);
// The size the figure is drawn at: zooming in enlarges it, but the own
// function's figure reaches at most LargestSkierShare of the plot's height
// from its point, so the texts keep room beside it.
inline constexpr double LargestSkierShare = 0.15;
double drawnSkierSize(const ProgramState& s);
// Body, pole and skis of the figure the last Talwedler drew.
SkierShape skierShape(const ProgramState& s);
