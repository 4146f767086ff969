// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/triangle.h"

#include "draw/surface.h"
#include "math/functions.h"
#include "math/numbers.h"
#include "scene/colors.h"
#include "scene/pixels.h"

#include <cstdlib>

using namespace scenecolor;
using scenepx::nx;
using scenepx::ny;

namespace {

struct Pixel {
    int x = 0, y = 0;
};

// The corner and the two curve points of the triangle.
struct TriangleCorners {
    Pixel C, H, V;
};

long double f(const ProgramState& s, long double x) { return Zuweisung(s, 1, x); }

// A falling secant with X right of Xo hangs its horizontal leg at f(X).
bool fallingToTheRight(const ProgramState& s) { return s.SteigungGerechnet < 0 && s.X > s.Xo; }

// Upward arrow 10 px under the leg row yb, and the plumb line to the bottom edge.
void arrowWithPlumbLine(Surface& z, int px, int yb, int yu)
{
    z.dline(px, yb + 10, px, yb + 50);
    z.dline(px, yb + 10, px - 5, yb + 15);
    z.dline(px, yb + 10, px + 5, yb + 15);
    z.dsetlinestyle(3, 1, 0.5);
    z.dline(px, yb + 40, px, yu);
    z.dsetlinestyle(0, 1, 0.5);
}

void arrows(const ProgramState& s, Surface& z, int yu)
{
    z.setPenColor(Yellow);
    const int ybXo = fallingToTheRight(s) ? ny(s, f(s, s.X)) : ny(s, f(s, s.Xo));
    arrowWithPlumbLine(z, nx(s, s.Xo), ybXo, yu);
    const int ybX = static_cast<int>(maximum(ny(s, f(s, s.X)), ny(s, f(s, s.Xo))));
    arrowWithPlumbLine(z, nx(s, s.X), ybX, yu);
}

void levelLines(const ProgramState& s, const PictureValues& pv, Surface& z, int xl, int y0, int y1)
{
    z.setPenColor(pv.AbleitungZeigen ? Red : Yellow);
    z.dsetlinestyle(3, 1, 0.5);
    z.dline(xl, y0, nx(s, s.Xo), y0);
    z.dline(xl, y1, nx(s, s.X), y1);
    z.dsetlinestyle(0, 1, 0.5);
}

void coincidingLabels(ProgramState& s, const PictureValues& pv, Surface& z, int xl, int yu, int y0)
{
    const int pxo = nx(s, s.Xo);
    z.textxy(pxo + 4, yu - 20, 1, "Xo = ");
    z.textxy(pxo + 4, yu - 9, 1, st_laenge(s.LaengeXo, 1, 8, s.Xo).left(30));

    const QString label = pv.AbleitungZeigen ? "f' (Xo) = " : "f (Xo) = ";
    const QString value = st(1, 8, Zuweisung(s, pv.AbleitungZeigen ? 2 : 1, s.Xo)).left(30);
    const QString joined = (label + value).left(60);
    const long double c = minimum(pxo, nx(s, s.X));
    if (c > xl + 160) {
        z.textxy(80, y0 - 3, 1, joined);
    } else if (c > xl + 100) {
        z.textxy(80, y0 - 15, 1, label);
        z.textxy(80, y0 - 3, 1, value);
    } else {
        z.textxy(450, 40, 3, joined);
    }
}

void distinctLabels(const ProgramState& s, Surface& z, int yu, int y0, int y1)
{
    const long double fXo = f(s, s.Xo);
    const long double fX = f(s, s.X);
    const QString textXo = "f (Xo) = " + st(1, 8, fXo);
    const QString textX = "f (X)  = " + st(1, 8, fX);
    if (fX > fXo) {
        z.textxy(90, y0 + 3, 3, textXo);
        z.textxy(90, y1 - 3, 1, textX);
    } else {
        z.textxy(90, y0 - 3, 1, textXo);
        z.textxy(90, y1 + 3, 3, textX);
    }

    const int pxo = nx(s, s.Xo);
    const int px = nx(s, s.X);
    if (s.X > s.Xo) {
        z.textxy(pxo - 5, yu - 30, 7, "Xo=");
        z.textxy(pxo - 5, yu - 10, 7, st(1, 4, s.Xo));
        z.textxy(px + 5, yu - 30, 1, "X= ");
        z.textxy(px + 5, yu - 10, 1, st(1, 4, s.X));
    } else {
        z.textxy(pxo + 5, yu - 30, 1, "Xo=");
        z.textxy(pxo + 5, yu - 10, 1, st(1, 4, s.Xo));
        z.textxy(px - 5, yu - 30, 7, "X=");
        z.textxy(px - 5, yu - 10, 7, st(1, 4, s.X));
    }
}

TriangleCorners corners(const ProgramState& s)
{
    const int pxo = nx(s, s.Xo), px = nx(s, s.X);
    const int pyo = ny(s, f(s, s.Xo)), py = ny(s, f(s, s.X));
    if (fallingToTheRight(s)) return {{pxo, py}, {px, py}, {pxo, pyo}};
    return {{px, pyo}, {pxo, pyo}, {px, py}};
}

// The eight pixels around a curve point.
void pointMark(Surface& z, Pixel p)
{
    const int a = p.x, b = p.y;
    z.dline(a - 1, b - 1, a - 1, b + 1);
    z.dline(a - 1, b + 1, a + 1, b + 1);
    z.dline(a + 1, b + 1, a + 1, b - 1);
    z.dline(a + 1, b - 1, a - 1, b - 1);
}

// Delta X and Delta Y, always outside the triangle.
void deltas(const ProgramState& s, Surface& z, const TriangleCorners& t)
{
    const int pxo = nx(s, s.Xo), px = nx(s, s.X);
    if (std::abs(px - pxo) > 40) {
        const int mx = scenepx::midPixel(px, pxo);
        const int hy = t.C.y;
        if (!(s.SteigungGerechnet > 0 && s.X < s.Xo)) {
            Delta(z, 9, 7, mx + 2, hy + 5);
            z.textxy(mx + 5, hy, 3, "X");
        } else {
            Delta(z, 7, 7, mx + 2, hy - 2);
            z.textxy(mx + 5, hy - 2, 1, "X");
        }
    }
    if (std::abs(ny(s, f(s, s.X)) - ny(s, f(s, s.Xo))) > 15) {
        const int my = scenepx::midPixel(t.C.y, t.V.y);
        const int vx = t.C.x;
        if (s.SteigungGerechnet > 0 && s.X > s.Xo) {
            Delta(z, 7, 7, vx + 13, my + 4);
            z.textxy(vx + 15, my + 4, 1, "Y");
        } else {
            Delta(z, 7, 7, vx - 12, my + 4);
            z.textxy(vx - 10, my + 4, 1, "Y");
        }
    }
}

}  // namespace

void Delta1(Surface& z, int x, int y, int height, int width)
{
    z.moveTo(x + width / 2, y);
    z.lineTo(x + width, y + height);
    z.lineTo(x, y + height);
    z.lineTo(x + width / 2, y);
}

void Delta(Surface& z, int mode, int size, double x, double y)
{
    if (mode < 1 || mode > 9) return;
    const int q = (mode - 1) / 3, r = (mode - 1) % 3;
    long double left = x, top = y;
    if (q == 1) left -= size / 2;
    if (q == 2) left -= size;
    if (r == 0) top -= size;
    if (r == 1) top -= size / 2;
    const int l = scenepx::roundPixel(left), t = scenepx::roundPixel(top);
    Delta1(z, l, t, size, size);
    Delta1(z, l, t, size - 1, size - 1);
}

void Steigungsdreieck(ProgramState& s, const PictureValues& pv)
{
    Surface& z = *s.AktiveZeichenflaeche;
    const int yu = ny(s, s.YMin);
    const int xl = nx(s, s.XMin);
    arrows(s, z, yu);

    const int k = pv.AbleitungZeigen ? 2 : 1;
    const int y0 = ny(s, Zuweisung(s, k, s.Xo));
    const int y1 = ny(s, Zuweisung(s, k, s.X));
    levelLines(s, pv, z, xl, y0, y1);

    if (pv.PunkteGleich) {
        coincidingLabels(s, pv, z, xl, yu, y0);
    } else {
        distinctLabels(s, z, yu, y0, y1);
    }

    z.setPenColor(White);
    const TriangleCorners t = corners(s);
    z.dline(t.C.x, t.C.y, t.H.x, t.H.y);
    z.dline(t.C.x, t.C.y, t.V.x, t.V.y);
    pointMark(z, t.H);
    pointMark(z, t.V);

    if (!pv.PunkteGleich) deltas(s, z, t);
}
