// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/skier.h"
#include "draw/palette.h"

#include "draw/surface.h"
#include "math/functions.h"
#include "math/slope.h"
#include "scene/pixels.h"

#include <algorithm>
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

// Template indices of the pole's two ends and the skis' two ends.
constexpr int PoleTop = 23;
constexpr int SkiBack = 25;

}  // namespace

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

double skierReach(double size)
{
    long double far = 0;
    for (const BildPunkt& p : FigurPunkte)
        far = std::max(far, std::hypot(static_cast<long double>(p.x), static_cast<long double>(p.y)));
    return static_cast<double>(far * size);
}

double drawnSkierSize(const ProgramState& s)
{
    if (!SlopeFunction::of(s).scaledPerAxis())
        return s.TalwedlerGroesse;
    const double height = std::abs(s.FensterUnten - s.FensterOben);
    return std::min(s.TalwedlerGroesse, LargestSkierShare * height / skierReach(1));
}

double skierDepth(double size, double steepest)
{
    // Leaning by up to the angle a lowers a template point (x, y), y >= 0,
    // most at either end of the range: to |x| sin a - y cos a below the foot.
    const long double a = std::atan(static_cast<long double>(steepest));
    long double deepest = 0;
    for (const BildPunkt& p : FigurPunkte)
        deepest = std::max(deepest, std::fabs(static_cast<long double>(p.x)) * std::sin(a) - p.y * std::cos(a));
    return static_cast<double>(deepest * size);
}

namespace {

// The part of l inside r (Liang-Barsky); a null line when none is.
QLine clipped(QLine l, const QRect& r)
{
    double t0 = 0, t1 = 1;
    const double dx = l.dx(), dy = l.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {double(l.x1() - r.left()), double(r.right() - l.x1()), double(l.y1() - r.top()),
                        double(r.bottom() - l.y1())};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return {};
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return {};
    return QLine(QPoint(std::lround(l.x1() + t0 * dx), std::lround(l.y1() + t0 * dy)),
                 QPoint(std::lround(l.x1() + t1 * dx), std::lround(l.y1() + t1 * dy)));
}

// The own function's figure stays inside the plot window's frame line: near
// an edge it is cut there rather than drawn over the axis numbers.
SkierShape insideFrame(const ProgramState& s, SkierShape shape)
{
    if (!SlopeFunction::of(s).scaledPerAxis())
        return shape;
    const QRect frame =
        QRect(QPoint(s.FensterLinks, s.FensterOben), QPoint(s.FensterRechts, s.FensterUnten)).normalized().adjusted(2, 2, -2, -2);
    if (frame.contains(shape.box()))
        return shape;
    // A rectangle's polygon runs along right() + 1 and bottom() + 1.
    shape.body = shape.body.intersected(QPolygon(frame.adjusted(0, 0, -1, -1), true));
    // The wide lines reach a pixel beyond the clipped ends.
    const QRect lines = frame.adjusted(1, 1, -1, -1);
    shape.pole = clipped(shape.pole, lines);
    shape.skis = clipped(shape.skis, lines);
    return shape;
}

}  // namespace

SkierShape skierShape(const ProgramState& s, const SkierPoints& points)
{
    SkierShape shape;
    shape.shown = true;
    shape.body = QPolygon(FigurPolygonAnzahl);
    std::copy_n(points.begin(), FigurPolygonAnzahl, shape.body.begin());
    shape.pole = QLine(points[PoleTop], points[PoleTop + 1]);
    shape.skis = QLine(points[SkiBack], points[SkiBack + 1]);
    return insideFrame(s, shape);
}

SkierPoints skierPoints(const ProgramState& s, double x0, double y0, double m, double groesse)
{
    SkierPoints points;
    const long double e = -std::atan(static_cast<long double>(m));
    for (int i = 0; i < FigurPunktAnzahl; ++i) {
        const PolarPunkt p = s.Blickrichtung != 0 ? figurePoint(i, s.Blickrichtung) : PolarPunkt{};
        const long double r = p.r;
        const long double a = p.phi + e;
        points[i] = QPoint(scenepx::roundPixel(x0 - groesse * r * std::cos(a)),
                           scenepx::roundPixel(y0 - groesse * r * std::sin(a)));
    }
    return points;
}

SkierPoints skierPointsOf(const ProgramState& s)
{
    const double x0 = scenepx::nx(s, s.Xo), y0 = scenepx::ny(s, Zuweisung(s, 1, s.Xo));
    return skierPoints(s, x0, y0, drawnSlope(s, slopeShown(s)), drawnSkierSize(s));
}

SkierPoints Talwedler(Surface& z, const ProgramState& s, double x0, double y0, double m, double groesse)
{
    const SkierPoints points = skierPoints(s, x0, y0, m, groesse);
    const SkierShape shape = skierShape(s, points);

    z.setPenColor(Orange);
    z.setFillColor(Blue);
    z.polygon(std::vector<QPoint>(shape.body.begin(), shape.body.end()));
    z.dsetlinestyle(0, 3, 0.7);
    z.setPenColor(Orange);
    for (const QLine& l : {shape.pole, shape.skis})
        if (!l.isNull())
            z.dline(l.x1(), l.y1(), l.x2(), l.y2());
    z.dsetlinestyle(0, 1, 0.1);
    z.setPenColor(Yellow);
    return points;
}

double drawnSlope(const ProgramState& s, double m)
{
    const PlotMapping map = plotMapping(s);
    if (!SlopeFunction::of(s).scaledPerAxis() || !(map.FaktorX != 0))
        return m;
    return m * map.FaktorY / map.FaktorX;
}
