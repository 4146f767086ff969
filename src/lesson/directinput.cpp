// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/directinput.h"

#include "base/keystate.h"
#include "lesson/commands.h"
#include "math/functions.h"
#include "scene/pixels.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QLineF>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

using scenepx::nx;
using scenepx::ny;

namespace {

// A drag far off the picture is cut to this many steps per pointer move;
// the window's edge refuses long before.
constexpr long double MaxSteps = 100000;
// Around the skier's skis and pole, which are thin lines.
constexpr double LineReach = 6;
// A press inside the figure counts as this far from it, so a press right
// on a nearby curve point (closer than half the hit radius) still takes that.
constexpr double InsideFigure = 0.5;

long double f(const ProgramState& s, long double x) { return Zuweisung(s, 1, x); }

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    return QLineF(p, a + t * ab).length();
}

// The arrow under a point and its plumb line to the plot's bottom edge, as
// the triangle layer draws them from the row yb.
double distanceToMarker(const ProgramState& s, QPointF p, int column, int yb)
{
    const int yu = ny(s, s.YMin);
    const double top = std::min(yb + 10, yu);
    const double bottom = std::max(yb + 50, yu);
    return distanceToSegment(p, QPointF(column, top), QPointF(column, bottom));
}

// How far, in hit radii, the press is from the skier; above 1 is a miss.
double skierScore(const ProgramState& s, QPointF p, bool markerIsShared)
{
    const int pxo = nx(s, s.Xo);
    const int pyo = ny(s, f(s, s.Xo));
    double score = QLineF(p, QPointF(pxo, pyo)).length() / HitRadius;
    if (!markerIsShared) {
        const bool falling = s.SteigungGerechnet < 0 && s.X > s.Xo;
        const int yb = falling ? ny(s, f(s, s.X)) : pyo;
        score = std::min(score, distanceToMarker(s, p, pxo, yb) / MarkerHalfWidth);
    }
    if (!s.TalwedlerSichtbar)
        return score;
    QPolygonF body;
    for (const BildPunkt& b : s.FigurPolygon)
        body << QPointF(b.x, b.y);
    const auto& fig = s.FigurBild;
    const double lines = std::min(distanceToSegment(p, {double(fig[23].x), double(fig[23].y)},
                                                    {double(fig[24].x), double(fig[24].y)}),
                                  distanceToSegment(p, {double(fig[25].x), double(fig[25].y)},
                                                    {double(fig[26].x), double(fig[26].y)}));
    if (body.containsPoint(p, Qt::WindingFill) || lines <= LineReach)
        score = std::min(score, InsideFigure);
    return score;
}

// The same for the second point: its curve point, the triangle's corner in
// its column and its arrow.
double secondScore(const ProgramState& s, QPointF p)
{
    const int px = nx(s, s.X);
    const int py = ny(s, f(s, s.X));
    const int pyo = ny(s, f(s, s.Xo));
    double score = QLineF(p, QPointF(px, py)).length() / HitRadius;
    // A falling secant with X on the right has its corner under Xo.
    if (!(s.SteigungGerechnet < 0 && s.X > s.Xo))
        score = std::min(score, QLineF(p, QPointF(px, pyo)).length() / HitRadius);
    return std::min(score, distanceToMarker(s, p, px, std::max(py, pyo)) / MarkerHalfWidth);
}

struct Places {
    double Xo, X, DeltaX;
};

Places places(const ProgramState& s) { return {s.Xo, s.X, s.DeltaX}; }

bool moved(const Places& before, const ProgramState& s)
{
    return before.Xo != s.Xo || before.X != s.X || before.DeltaX != s.DeltaX;
}

// Whole steps from one world x to another, rounded to the nearest.
long double stepsBetween(const ProgramState& s, long double from, long double to)
{
    if (!(s.Schrittweite > 0))
        return 0;
    const long double n = std::nearbyint((to - from) / s.Schrittweite);
    return std::isfinite(n) ? std::clamp(n, -MaxSteps, MaxSteps) : 0;
}

DragOutcome dragSkier(Session& c, long double target)
{
    DragOutcome out;
    const long double n = stepsBetween(c.s, c.s.Xo, target);
    const int key = n > 0 ? vk::Right : vk::Left;
    for (long double i = 0; i < std::fabs(n); ++i) {
        const Places before = places(c.s);
        runKeyCommand(c, key);
        if (!moved(before, c.s)) {
            out.refused = true;
            break;
        }
        ++out.steps;
    }
    return out;
}

// The side X lies on, or goes to when the points coincide.
int secondSide(const ProgramState& s)
{
    if (s.X != s.Xo)
        return s.X > s.Xo ? 1 : -1;
    return s.Gespiegelt ? -1 : 1;
}

// The distance commands keep X on its side: it cannot be dragged across Xo.
// A distance off the step grid can make a step overshoot; the drag then
// stops where the commands put X.
DragOutcome dragSecond(Session& c, long double target)
{
    DragOutcome out;
    ProgramState& s = c.s;
    const long double limit = std::fabs(stepsBetween(s, s.X, target)) + 1;
    for (long double i = 0; i < limit; ++i) {
        const int side = secondSide(s);
        const long double n = stepsBetween(s, side * (static_cast<long double>(s.X) - s.Xo),
                                           side * (target - s.Xo));
        if (n == 0 || (n < 0 && s.X == s.Xo))
            break;
        const long double before = std::fabs(s.X - target);
        const Places was = places(s);
        runKeyCommand(c, n > 0 ? vk::Up : vk::Down);
        if (!moved(was, s)) {
            out.refused = true;
            break;
        }
        ++out.steps;
        if (!(std::fabs(s.X - target) < before))
            break;
    }
    return out;
}

}  // namespace

DragPoint hitTest(const ProgramState& s, QPointF design)
{
    if (s.AktiveZeichenflaeche == nullptr)
        return DragPoint::None;
    const bool shared = nx(s, s.X) == nx(s, s.Xo);
    const double skier = skierScore(s, design, shared && !s.Momentanmodus);
    const double second = s.Momentanmodus ? 2.0 : secondScore(s, design);
    if (skier <= 1 && skier <= second)
        return DragPoint::Skier;
    if (second <= 1)
        return DragPoint::Second;
    return DragPoint::None;
}

double pointColumn(const ProgramState& s, DragPoint p)
{
    return nx(s, p == DragPoint::Second ? s.X : s.Xo);
}

long double worldAt(const ProgramState& s, double designX)
{
    if (s.FaktorX == 0)
        return s.Xo;
    return s.XMin + (static_cast<long double>(designX) - s.VerschiebungX) / s.FaktorX;
}

DragOutcome dragTo(Session& c, DragPoint p, double designX)
{
    if (!lessonRunning(c) || p == DragPoint::None)
        return {};
    const long double target = worldAt(c.s, designX);
    if (!std::isfinite(target))
        return {};
    if (p == DragPoint::Skier)
        return dragSkier(c, target);
    if (c.s.Momentanmodus)
        return {};
    return dragSecond(c, target);
}

void zoomNotch(Session& c, int direction)
{
    if (direction != 0)
        runKeyCommand(c, direction > 0 ? vk::PageUp : vk::PageDown);
}

QString refusedStepNote()
{
    return QCoreApplication::translate("DirectInput", "Am Rand des Bildes geht es nicht weiter.");
}

int NotchCounter::add(int angleDelta)
{
    // Turning back starts a new notch.
    if ((angleDelta > 0 && rest_ < 0) || (angleDelta < 0 && rest_ > 0))
        rest_ = 0;
    rest_ += angleDelta;
    const int notches = rest_ / 120;
    rest_ -= notches * 120;
    return notches;
}

int PinchLevels::update(double distance)
{
    if (!(base_ > 0) || !(distance > 0))
        return 0;
    int levels = 0;
    while (distance >= 2 * base_) {
        base_ *= 2;
        ++levels;
    }
    while (distance <= base_ / 2) {
        base_ /= 2;
        --levels;
    }
    return levels;
}
