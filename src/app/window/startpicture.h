// SPDX-License-Identifier: GPL-3.0-or-later
// The picture on the start panel: a skier on a snowy slope under a blue
// sky, drawn by the program itself.
#pragma once

#include <QImage>

inline constexpr int StartPictureWidth = 640;
inline constexpr int StartPictureHeight = 360;

// Drawn at `scale` times its size (device pixels per picture pixel).
QImage makeStartPicture(double scale = 1.0);

// The same picture: at scale 1 the one drawn at build time and built into
// the program (no copy, nothing drawn), otherwise drawn now.
QImage startPicture(double scale);
