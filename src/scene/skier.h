// SPDX-License-Identifier: GPL-3.0-or-later
// The skier figure.
#pragma once

#include "base/state.h"
#include "scene/geometry.h"

extern const std::array<BildPunkt, FigurPunktAnzahl> FigurPunkte;

// Template point i in polar form for a figure facing `direction` (+1, -1),
// the state's Blickrichtung, which can differ from Fahrtrichtung until the
// next TalwedlerInit.
PolarPunkt figurePoint(int i, double direction);

// The figure's points in pixels (0..22 body, 23/24 pole, 25/26 skis) with
// the skis' middle at (x0, y0), turned to slope m, groesse pixels per unit.
using SkierPoints = std::array<QPoint, FigurPunktAnzahl>;
SkierPoints skierPoints(const ProgramState& s, double x0, double y0, double m, double groesse);
// The points of the figure the picture of s draws.
SkierPoints skierPointsOf(const ProgramState& s);
// Draws the figure and returns its points.
SkierPoints Talwedler(Surface& z, const ProgramState& s, double x0, double y0, double m, double groesse);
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
// Body, pole and skis of the figure's points; the own function's figure
// cut at the plot window's frame.
SkierShape skierShape(const ProgramState& s, const SkierPoints& points);
