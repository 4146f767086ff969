// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/skier.h"
#include "draw/palette.h"

#include "draw/surface.h"
#include "scene/pixels.h"

#include <cmath>
#include <numbers>
#include <vector>

// Template in figure units: origin where the skis touch the slope, x towards
// the front, y upwards. 0..22 body outline, 23/24 pole, 25/26 ski ends.
const std::array<BildPunkt, FigurPunktAnzahl> FigurPunkte = {{
    {0, 0},    {15, 0},  {10, 5},  {0, 5},    {20, 25},  {20, 30}, {0, 35},
    {5, 45},   {15, 35}, {20, 35}, {10, 55},  {10, 60},  {15, 60}, {15, 70},
    {5, 70},   {5, 60},  {-5, 55}, {-15, 35}, {-10, 30}, {5, 25},  {-10, 10},
    {-10, 0},  {0, 0},   {25, 35}, {-45, 45}, {-40, 0},  {40, 0},
}};

namespace {
using namespace color;

PolarPunkt figurePoint(int i, double direction)
{
    const long double pi = std::numbers::pi_v<long double>;
    const long double px = FigurPunkte[i].x;
    const long double py = FigurPunkte[i].y;
    long double phi;
    if (px == 0) {
        phi = py > 0 ? pi / 2 : -pi / 2;
    } else {
        const long double t = px * direction;
        phi = std::atan(py / t);
        if (!(t > 0)) phi += pi;
    }
    return {static_cast<double>(std::sqrt(px * px + py * py)), static_cast<double>(phi)};
}

}  // namespace

double figureFacing(const ProgramState& s)
{
    for (int i = 0; i < FigurPunktAnzahl; ++i)
        if (s.FigurPolar[i].phi != figurePoint(i, 1.0).phi)
            return -1.0;
    return 1.0;
}

void TalwedlerInit(ProgramState& s)
{
    for (int i = 0; i < FigurPunktAnzahl; ++i)
        s.FigurPolar[i] = figurePoint(i, s.Fahrtrichtung);
}

void Talwedler(ProgramState& s, double x0, double y0, double m, double groesse)
{
    Surface& z = *s.AktiveZeichenflaeche;
    const long double e = -std::atan(static_cast<long double>(m));
    for (int i = 0; i < FigurPunktAnzahl; ++i) {
        const long double r = s.FigurPolar[i].r;
        const long double a = s.FigurPolar[i].phi + e;
        s.FigurBild[i].x = scenepx::roundPixel(x0 - groesse * r * std::cos(a));
        s.FigurBild[i].y = scenepx::roundPixel(y0 - groesse * r * std::sin(a));
    }
    std::vector<QPoint> outline;
    outline.reserve(FigurPolygonAnzahl);
    for (int i = 0; i < FigurPolygonAnzahl; ++i) {
        s.FigurPolygon[i] = s.FigurBild[i];
        outline.emplace_back(s.FigurBild[i].x, s.FigurBild[i].y);
    }

    z.setPenColor(Orange);
    z.setFillColor(Blue);
    z.polygon(outline);
    z.dsetlinestyle(0, 3, 0.7);
    z.setPenColor(Orange);
    const auto& f = s.FigurBild;
    z.dline(f[23].x, f[23].y, f[24].x, f[24].y);
    z.dline(f[25].x, f[25].y, f[26].x, f[26].y);
    z.dsetlinestyle(0, 1, 0.1);
    z.setPenColor(Yellow);
}
