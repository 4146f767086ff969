// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the picture.
#pragma once

#include <QRgb>

namespace scenecolor {
inline constexpr QRgb Black = 0xFF000000;
inline constexpr QRgb Yellow = 0xFFFFFF00;
inline constexpr QRgb Orange = 0xFFFA8C00;
inline constexpr QRgb White = 0xFFFFFFFF;
inline constexpr QRgb Red = 0xFFFF0000;
}  // namespace scenecolor
