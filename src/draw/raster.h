// SPDX-License-Identifier: GPL-3.0-or-later
// Low-level rasterising and clipping used by the surface. Coordinates may lie
// anywhere in the 32-bit range; nothing here overflows.
#pragma once

#include <QPoint>
#include <QPolygonF>
#include <QRectF>
#include <QRgb>
#include <cstdint>
#include <vector>

// Pixels of the target image: 32-bit words, `stride` words per row.
struct PixelBuffer {
    std::uint32_t* bits = nullptr;
    std::int64_t stride = 0;
    int width = 0;
    int height = 0;
};

// One-pixel line from (x1, y1) towards (x2, y2); the end pixel is left out and
// a zero-length line sets nothing. Only the part inside the buffer is touched,
// and those pixels are the same as if the whole line had been drawn.
// Takes 64-bit coordinates so that scaled-up positions cannot overflow.
void rasterThinLine(const PixelBuffer& buf, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                    std::int64_t y2, QRgb c);

// Line of width 2r: every pixel whose centre lies within r of the segment
// between two points given in pixel-centre coordinates (pixel i has its
// centre at i), a band centred on the path with round ends.
void rasterWideLineAt(const PixelBuffer& buf, double ax, double ay, double bx, double by, double r,
                      QRgb c);

// Ellipse inscribed in the box of columns left..right-1 and rows
// top..bottom-1: it touches all four sides of the box. The outline (pen width
// w, centred on the rim) is drawn in `pen`, the inside in `fill`.
void rasterEllipse(const PixelBuffer& buf, long long left, long long top, long long right,
                   long long bottom, int w, QRgb pen, QRgb fill);

// Fills the half-open box, clipped to the buffer.
void fillBox(const PixelBuffer& buf, long long left, long long top, long long right,
             long long bottom, QRgb c);

// Clips a closed polygon to the convex rectangle `r` (Sutherland-Hodgman).
// Coverage inside `r` is unchanged also for self-crossing outlines, since
// each half-plane step keeps the crossing parity of every point it keeps.
QPolygonF clipPolygon(const std::vector<QPoint>& points, const QRectF& r);
