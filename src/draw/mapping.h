// SPDX-License-Identifier: GPL-3.0-or-later
// World coordinates to surface pixels.
#pragma once

// The pixel at this share of a picture's width or height.
int shareToPixel(int size, long double share);

// One view's mapping between world and picture pixels, both ways: the
// pixel of a world place as NormX/NormY round it, and the world place under
// a pixel (not rounded, so it also takes places between pixels).
struct PlotMapping {
    double XMin = 0, YMin = 0, FaktorX = 0, FaktorY = 0;
    int VerschiebungX = 0, VerschiebungY = 0, BildHoehe = 0;

    int pixelX(long double x) const;
    int pixelY(long double y) const;
    // Not finite when the view has no width or height.
    long double worldX(double px) const;
    long double worldY(double py) const;
};

