// SPDX-License-Identifier: GPL-3.0-or-later
#include "model.h"

#include "scene/plotview.h"
#include "lesson/lessonstart.h"
#include "math/functions.h"
#include "scene/skier.h"

#include <cmath>

Model::Model(int lesson)
{
    // Any number other than 1 starts lesson 2.
    if (lesson == 1)
        ButStart1Click(core);
    else
        ButStart2Click(core);
}

long double Model::f(long double x) const
{
    return Zuweisung(s(), 1, x);
}

QPoint Model::pixel(long double x, long double y) const
{
    return QPoint(NormX(s(), x), NormY(s(), y));
}

long double Model::slope() const
{
    // Lesson 1 starts with Xo = 10 and X = 20 on 0.02 x^2, so the secant is (8 - 2) / 10 = 0.6.
    // Once the points meet, the quotient would be 0 / 0, so the derivative at Xo takes over.
    const long double d = (long double)s().X - s().Xo;
    if (std::fabs(d) < 1e-7L)
        return Zuweisung(s(), 2, s().Xo);
    return (f(s().X) - f(s().Xo)) / d;
}

QPoint Model::skierPixel(double tx, double ty) const
{
    const QPoint anchor = curvePixel(s().Xo);
    // An own function's axes have scales of their own: the figure leans by
    // the slope as drawn.
    const long double a = std::atan(slope() * drawnSlope(s(), 1.0));
    // With Fahrtrichtung 1, tx = 10 becomes u = -10, left of the anchor before the turn.
    const long double u = -s().Fahrtrichtung * tx, v = ty;
    const long double ru = u * std::cos(a) - v * std::sin(a);
    const long double rv = u * std::sin(a) + v * std::cos(a);
    const long double size = s().TalwedlerGroesse;
    // Pixel rows count downwards, hence the minus for y.
    return QPoint(int(std::lround(anchor.x() + size * ru)), int(std::lround(anchor.y() - size * rv)));
}

QList<int> Model::gridColumns() const
{
    QList<int> out;
    // Starts at the first multiple inside the view: XMin -3 with spacing 5 gives 0.
    for (long double x = std::ceil(s().XMin / s().RasterX) * s().RasterX; x <= s().XMax; x += s().RasterX)
        out.append(NormX(s(), x));
    return out;
}

QList<int> Model::gridRows() const
{
    QList<int> out;
    // Rows come out bottom first, in falling pixel order.
    for (long double y = std::ceil(s().YMin / s().RasterY) * s().RasterY; y <= s().YMax; y += s().RasterY)
        out.append(NormY(s(), y));
    return out;
}
