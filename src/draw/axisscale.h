// SPDX-License-Identifier: GPL-3.0-or-later
// Tick spacing and label decimals for a world window.
#pragma once

#include <array>

// The world window and the plot window's pixels a scale is fitted to.
struct AxisWindow {
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    int FensterLinks = 0, FensterRechts = 0, FensterOben = 0, FensterUnten = 0;
};

// Tick spacings and label decimals of both axes.
struct AxisScale {
    double SkalenschrittX = 0, SkalenschrittY = 0;
    double FeinschrittX = 0, FeinschrittY = 0;
    int StellenX = 0, StellenY = 0;
};

// Candidate tick spacings and range thresholds, indices 1..37 (0 unused).
extern const std::array<double, 38> Skalenschritte;
extern const std::array<double, 38> Bereichsgrenzen;

// The five functions' scale: one spacing for both axes, labels that fit.
AxisScale AutoSkal(const AxisWindow& s);
