// SPDX-License-Identifier: GPL-3.0-or-later
// Every colour of the picture, on screen and on paper, in one table. The
// scene names a colour by its screen value; the surface passes each colour
// it is given through the palette in use, which is the only switch.
#pragma once

#include <QRgb>

enum class Palette { Screen, Print };

struct PictureColor {
    QRgb screen;
    QRgb print;  // white ground, dark axes, light grid, dark curve: a printer's black stays for lines
};

namespace color {
inline constexpr QRgb Black = 0xFF000000;       // the ground
inline constexpr QRgb Yellow = 0xFFFFFF00;      // axes, frame, texts, triangle
inline constexpr QRgb Orange = 0xFFFA8C00;      // grid, skier's outline, extension line
inline constexpr QRgb Blue = 0xFF0000FF;        // zero line, skier, text cells: light on paper
inline constexpr QRgb Green = 0xFF008000;       // the curve
inline constexpr QRgb Red = 0xFFFF0000;         // tangent and derivative
inline constexpr QRgb White = 0xFFFFFFFF;       // triangle markers
inline constexpr QRgb Background = 0xFFF0F0F0;  // window background (button face)
inline constexpr QRgb WindowText = 0xFF000000;
}  // namespace color

inline constexpr PictureColor PictureColors[] = {
    {color::Black, 0xFFFFFFFF},      {color::Yellow, 0xFF1A1A1A}, {color::Orange, 0xFFF2B774},
    {color::Blue, 0xFFC4D3F5},       {color::Green, 0xFF0B4F12},  {color::Red, 0xFFB00000},
    {color::White, 0xFF5A5A5A},      {color::Background, 0xFFFFFFFF},
};

// c as the palette shows it; colours outside the table stay as they are.
constexpr QRgb inPalette(QRgb c, Palette p)
{
    if (p == Palette::Screen)
        return c;
    for (const PictureColor& entry : PictureColors)
        if (entry.screen == c)
            return entry.print;
    return c;
}
