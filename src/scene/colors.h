// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the picture, by their names in the palette's table.
#pragma once

#include "draw/palette.h"

namespace scenecolor {
inline constexpr QRgb Black = color::Black;
inline constexpr QRgb Yellow = color::Yellow;
inline constexpr QRgb Orange = color::Orange;
inline constexpr QRgb White = color::White;
inline constexpr QRgb Red = color::Red;
}  // namespace scenecolor
