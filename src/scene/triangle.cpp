// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/triangle.h"

#include "draw/surface.h"
#include "math/functions.h"
#include "math/numbers.h"
#include "draw/palette.h"
#include "scene/geometry.h"
#include "scene/pixels.h"
#include "scene/textplaces.h"

#include <algorithm>
#include <cstdlib>

using namespace color;
using scenepx::nx;
using scenepx::ny;

namespace {

// Selector 1 asks Zuweisung for the curve's own value; the labels below use 2 for the derivative.
long double f(const ProgramState& s, long double x) { return Zuweisung(s, 1, x); }

// Half the width and the height of an arrow's head.
constexpr int ArrowBarb = 5;

void line(Surface& z, const QLine& l) { z.dline(l.x1(), l.y1(), l.x2(), l.y2()); }

// Upward arrow with its plumb line to the bottom edge.
ArrowShape arrowWithPlumbLine(Surface& z, int px, int yb, int yu)
{
    const ArrowShape a = arrowShape(px, yb, yu);
    // The head is the shaft's first point. Rows grow downwards, so both barbs run down from it: a
    // head at (200, 100) gets barbs to (195, 105) and (205, 105).
    const QPoint head = a.shaft.p1();
    line(z, a.shaft);
    z.dline(head.x(), head.y(), head.x() - ArrowBarb, head.y() + ArrowBarb);
    z.dline(head.x(), head.y(), head.x() + ArrowBarb, head.y() + ArrowBarb);
    z.dsetlinestyle(3, 1, 0.5);
    line(z, a.plumb);
    // Back to the solid style, or the next arrow's shaft would be drawn like a plumb line.
    z.dsetlinestyle(0, 1, 0.5);
    return a;
}

// The own function's arrows stay inside the plot when the curve point
// lies above or below the view.
int arrowRow(const PictureValues& pv, int yb, int yu)
{
    if (!pv.texts->active()) return yb;
    const int top = pv.texts->frame().top() - ArrowGap;
    // The inner min keeps room for gap and arrow above the bottom edge, the outer max keeps the
    // arrow from starting above the frame. With yu = 400, a yb of 900 becomes 400 - ArrowGap -
    // ArrowLength. In a window too low for both limits the top one wins.
    return std::max(top, std::min(yb, yu - ArrowGap - ArrowLength));
}

// Each arrow hangs under the row of the triangle's leg that ends in its column.
void arrows(const ProgramState& s, const PictureValues& pv, Surface& z, int yu, PictureGeometry& g)
{
    z.setPenColor(Yellow);
    const int ybXo = fallingToTheRight(s, pv.slope) ? ny(s, f(s, s.X)) : ny(s, f(s, s.Xo));
    g.arrowXo = arrowWithPlumbLine(z, nx(s, s.Xo), arrowRow(pv, ybXo, yu), yu);
    // The larger row is the lower one on the screen: with the points at rows 300 and 200, the
    // arrow at X hangs under 300.
    const int ybX = static_cast<int>(maximum(ny(s, f(s, s.X)), ny(s, f(s, s.Xo))));
    g.arrowX = arrowWithPlumbLine(z, nx(s, s.X), arrowRow(pv, ybX, yu), yu);
}

// y0 and y1 are rows of the derivative when AbleitungZeigen is set, otherwise of the curve; the
// red pen marks that case.
void levelLines(const ProgramState& s, const PictureValues& pv, Surface& z, int xl, int y0, int y1)
{
    z.setPenColor(pv.AbleitungZeigen ? Red : Yellow);
    z.dsetlinestyle(3, 1, 0.5);
    z.dline(xl, y0, nx(s, s.Xo), y0);
    z.dline(xl, y1, nx(s, s.X), y1);
    z.dsetlinestyle(0, 1, 0.5);
}

QStringList prefixed(const QString& prefix, const QStringList& numbers)
{
    // Keeps the order of numbers, because place() expects the longest form first.
    QStringList forms;
    for (const QString& n : numbers) forms << prefix + n;
    return forms;
}

// laengeXo is the width kept for the value from picture to picture, so it is passed by reference
// down to st_laenge.
void xoLabel(const ProgramState& s, TextPlaces& texts, int yu, int& laengeXo)
{
    const int pxo = nx(s, s.Xo);
    const QString name = QStringLiteral("Xo = ");
    const QStringList forms = QStringList{st_laenge(laengeXo, 1, 8, s.Xo).left(30)} + numberForms(s.Xo, 6);
    const std::vector<TextAnchor> names{{pxo + 4, yu - 20, 1}, {pxo - 4, yu - 20, 7}};
    if (texts.active()) {
        // Moved on its own, the value could end up far from its name: the
        // own function's pair is one text, read left to right.
        texts.place(prefixed(name, forms), names);
        return;
    }
    // The built-in functions show two texts, the value 11 pixels below its name and only at its
    // exact place.
    texts.place(name, names);
    texts.placeExactly(forms, {{pxo + 4, yu - 9, 1}});
}

void coincidingLabels(const ProgramState& s, const PictureValues& pv, Surface& z, int xl, int yu, int y0,
                      int& laengeXo)
{
    TextPlaces& texts = *pv.texts;
    const int pxo = nx(s, s.Xo);
    xoLabel(s, texts, yu, laengeXo);

    const QString label = pv.AbleitungZeigen ? "f' (Xo) = " : "f (Xo) = ";
    // The number must use the same choice as the label: selector 2 with f', selector 1 with f.
    const double v = static_cast<double>(Zuweisung(s, pv.AbleitungZeigen ? 2 : 1, s.Xo));
    const QString value = st(1, 8, v).left(30);
    const QString joined = (label + value).left(60);
    const QStringList forms = QStringList{joined} + prefixed(label, numberForms(v, 6));
    const long double c = minimum(pxo, nx(s, s.X));
    if (c > xl + 160) {
        texts.place(forms, {{80, y0 - 3, 1}});
    } else if (c > xl + 100 && !texts.active()) {
        z.textxy(80, y0 - 15, 1, label);
        z.textxy(80, y0 - 3, 1, value);
    } else {
        texts.place(forms, {{450, 40, 3}, {80, y0 - 3, 1}});
    }
}

void distinctLabels(const ProgramState& s, const PictureValues& pv, const Surface& zz, int yu, int y0, int y1)
{
    TextPlaces& texts = *pv.texts;
    const double fXo = static_cast<double>(f(s, s.Xo));
    const double fX = static_cast<double>(f(s, s.X));
    const QStringList textXo = QStringList{"f (Xo) = " + st(1, 8, f(s, s.Xo))} + prefixed("f (Xo) = ", numberForms(fXo, 6));
    const QStringList textX = QStringList{"f (X)  = " + st(1, 8, f(s, s.X))} + prefixed("f (X)  = ", numberForms(fX, 6));
    // The label of the higher point goes above its level line and the other below, so the two do
    // not meet between close lines. Equal values take the second branch, with Xo above and X
    // below.
    if (fX > fXo) {
        texts.place(textXo, {{90, y0 + 3, 3}});
        texts.place(textX, {{90, y1 - 3, 1}});
    } else {
        texts.place(textXo, {{90, y0 - 3, 1}});
        texts.place(textX, {{90, y1 + 3, 3}});
    }

    const int pxo = nx(s, s.Xo);
    const int px = nx(s, s.X);
    const auto labelPair = [&](const QString& name, const QString& value, int x, bool left) {
        const int dx = left ? -5 : 5;
        // The order is the preference: the designed side, the other side of the column, then both
        // again 44 pixels higher. Entry i here belongs to entry i of values, 20 pixels below it,
        // so the two lists must change together.
        const std::vector<TextAnchor> names{{x + dx, yu - 30, left ? 7 : 1}, {x - dx, yu - 30, left ? 1 : 7},
                                            {x + dx, yu - 74, left ? 7 : 1}, {x - dx, yu - 74, left ? 1 : 7}};
        const std::vector<TextAnchor> values{{x + dx, yu - 10, left ? 7 : 1}, {x - dx, yu - 10, left ? 1 : 7},
                                             {x + dx, yu - 54, left ? 7 : 1}, {x - dx, yu - 54, left ? 1 : 7}};
        if (!texts.active()) {
            texts.place(name, {names[0]});
            texts.place(value, {values[0]});
            return;
        }
        // Name and value together, in the first pair of places both fit.
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Both cells are measured before anything is drawn, so a name never appears when its
            // value has no room. If no pair fits, both are left out.
            const QRect n = zz.textCellAt(names[i].x, names[i].y, names[i].mode, name);
            const QRect v = zz.textCellAt(values[i].x, values[i].y, values[i].mode, value);
            if (texts.fits(n) && texts.fits(v)) {
                texts.placeExactly({name}, {names[i]});
                texts.placeExactly({value}, {values[i]});
                return;
            }
        }
    };
    // The labels face away from each other: with Xo at column 200 and X at 300, the first is
    // anchored at 195 and the second at 305, leaving the space between the plumb lines free.
    if (s.X > s.Xo) {
        labelPair("Xo=", st(1, 4, s.Xo), pxo, true);
        labelPair("X= ", st(1, 4, s.X), px, false);
    } else {
        labelPair("Xo=", st(1, 4, s.Xo), pxo, false);
        labelPair("X=", st(1, 4, s.X), px, true);
    }
}

// The eight pixels around a curve point.
void pointMark(Surface& z, QPoint p)
{
    const int a = p.x(), b = p.y();
    z.dline(a - 1, b - 1, a - 1, b + 1);
    z.dline(a - 1, b + 1, a + 1, b + 1);
    z.dline(a + 1, b + 1, a + 1, b - 1);
    z.dline(a + 1, b - 1, a - 1, b - 1);
}

// A Delta symbol with its letter; the own function leaves out a pair whose
// letter has no room.
void deltaWithLetter(Surface& z, TextPlaces& texts, int mode, double dx, double dy, TextAnchor letter,
                     const QString& name)
{
    // Tested before the symbol is drawn, since a Delta already on the surface could not be taken
    // back.
    if (texts.active() && !texts.fits(z.textCellAt(letter.x, letter.y, letter.mode, name))) return;
    Delta(z, mode, 7, dx, dy);
    texts.placeExactly({name}, {letter});
}

// Delta X and Delta Y, always outside the triangle.
void deltas(const ProgramState& s, const PictureValues& pv, Surface& z, const TriangleShape& t)
{
    TextPlaces& texts = *pv.texts;
    const int pxo = nx(s, s.Xo), px = nx(s, s.X);
    // A leg of 40 pixels or less gets no Delta X; the vertical leg below needs more than 15.
    if (std::abs(px - pxo) > 40) {
        const int mx = scenepx::midPixel(px, pxo);
        const int hy = t.corner.y();
        if (!(pv.slope > 0 && s.X < s.Xo)) {
            // Mode 9 hangs the symbol below the leg, mode 7 in the other branch stands it above.
            // Either way it ends at mx + 2 and the letter starts at mx + 5.
            deltaWithLetter(z, texts, 9, mx + 2, hy + 5, {mx + 5, hy, 3}, "X");
        } else {
            deltaWithLetter(z, texts, 7, mx + 2, hy - 2, {mx + 5, hy - 2, 1}, "X");
        }
    }
    if (std::abs(ny(s, f(s, s.X)) - ny(s, f(s, s.Xo))) > 15) {
        const int my = scenepx::midPixel(t.corner.y(), t.verticalEnd.y());
        const int vx = t.corner.x();
        if (pv.slope > 0 && s.X > s.Xo) {
            // The symbol is 7 wide and ends at the given x, so it covers vx + 6 to vx + 13, right
            // of the leg. In the other branch it covers vx - 19 to vx - 12, with the letter
            // between it and the leg.
            deltaWithLetter(z, texts, 7, vx + 13, my + 4, {vx + 15, my + 4, 1}, "Y");
        } else {
            deltaWithLetter(z, texts, 7, vx - 12, my + 4, {vx - 10, my + 4, 1}, "Y");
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

// mode says which point of the symbol's box lies at (x, y): 1 to 3 the left edge, 4 to 6 the
// middle, 7 to 9 the right edge, and within each three bottom, middle, top. Other modes draw
// nothing.
void Delta(Surface& z, int mode, int size, double x, double y)
{
    if (mode < 1 || mode > 9) return;
    // Mode 8 with size 7 gives q = 2 and r = 1, so the box starts at x - 7 and y - 3, the half
    // being an integer division.
    const int q = (mode - 1) / 3, r = (mode - 1) % 3;
    long double left = x, top = y;
    if (q == 1) left -= size / 2;
    if (q == 2) left -= size;
    if (r == 0) top -= size;
    if (r == 1) top -= size / 2;
    const int l = scenepx::roundPixel(left), t = scenepx::roundPixel(top);
    Delta1(z, l, t, size, size);
    // A second outline one pixel smaller from the same corner thickens the symbol.
    Delta1(z, l, t, size - 1, size - 1);
}

void Steigungsdreieck(Surface& z, const ProgramState& s, PictureValues& given)
{
    // Drawn on its own, the layer puts its texts where designed.
    TextPlaces designed(z, QRect(), false);
    // Only the copy may point to the local designed, which ends with this call. What the caller is
    // to keep, the geometry and LaengeXo, must therefore be written to given and not to pv.
    PictureValues pv = given;
    if (!pv.texts) pv.texts = &designed;
    const int yu = ny(s, s.YMin);
    const int xl = nx(s, s.XMin);
    arrows(s, pv, z, yu, given.geometry);

    const int k = pv.AbleitungZeigen ? 2 : 1;
    // Only the level lines and labels switch to the derivative; arrows() above works from the
    // curve's own values.
    const int y0 = ny(s, Zuweisung(s, k, s.Xo));
    const int y1 = ny(s, Zuweisung(s, k, s.X));
    levelLines(s, pv, z, xl, y0, y1);

    if (pv.PunkteGleich) {
        coincidingLabels(s, pv, z, xl, yu, y0, given.LaengeXo);
    } else {
        distinctLabels(s, pv, z, yu, y0, y1);
    }

    z.setPenColor(White);
    const TriangleShape t = triangleShape(s, pv.slope);
    given.geometry.triangle = t;
    line(z, QLine(t.corner, t.horizontalEnd));
    line(z, QLine(t.corner, t.verticalEnd));
    pointMark(z, t.horizontalEnd);
    pointMark(z, t.verticalEnd);

    // Coinciding points have no differences to name.
    if (!pv.PunkteGleich) deltas(s, pv, z, t);
}
