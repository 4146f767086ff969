// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/directinput.h"

#include "base/keystate.h"
#include "lesson/commands.h"
#include "math/functions.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QLineF>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

// A drag far off the picture is cut to this many steps per pointer move;
// the window's edge refuses long before.
constexpr long double MaxSteps = 100000;
// Around the skier's skis and pole, which are thin lines.
constexpr double LineReach = 6;
// A press inside the figure counts as this far from it, so a press right
// on a nearby curve point (closer than half the hit radius) still takes that.
constexpr double InsideFigure = 0.5;

double distanceToSegment(QPointF p, QLineF l)
{
    const QPointF ab = l.p2() - l.p1();
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - l.p1(), ab) / len2, 0.0, 1.0) : 0.0;
    return QLineF(p, l.p1() + t * ab).length();
}

// The arrow under a point and its plumb line to the plot's bottom edge.
double distanceToMarker(QPointF p, const ArrowShape& a)
{
    return std::min(distanceToSegment(p, QLineF(a.shaft)), distanceToSegment(p, QLineF(a.plumb)));
}

double distance(QPointF p, QPoint q)
{
    return QLineF(p, QPointF(q)).length();
}

// How far, in hit radii, the press is from the skier; above 1 is a miss.
double skierScore(const PictureGeometry& g, QPointF p, bool markerIsShared)
{
    double score = distance(p, g.skierPoint) / HitRadius;
    if (!markerIsShared)
        score = std::min(score, distanceToMarker(p, g.arrowXo) / MarkerHalfWidth);
    if (!g.skier.shown)
        return score;
    const double lines = std::min(distanceToSegment(p, QLineF(g.skier.pole)), distanceToSegment(p, QLineF(g.skier.skis)));
    if (QPolygonF(g.skier.body).containsPoint(p, Qt::WindingFill) || lines <= LineReach)
        score = std::min(score, InsideFigure);
    return score;
}

// The same for the second point: its curve point, the triangle's corner in
// its column and its arrow.
double secondScore(const PictureGeometry& g, QPointF p)
{
    double score = distance(p, g.secondPoint) / HitRadius;
    if (g.triangle.corner.x() == g.secondPoint.x())
        score = std::min(score, distance(p, g.triangle.corner) / HitRadius);
    return std::min(score, distanceToMarker(p, g.arrowX) / MarkerHalfWidth);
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

// Why the points could not go to xo and x: a place without value on the
// way, or (Keiner) the window's edge, where the commands stop at once.
SchrittHinweisArt refusal(const ProgramState& s, bool rightward, double xo, double x)
{
    const bool atEdge = rightward ? !(s.Xo < s.XMax && s.X < s.XMax) : !(s.Xo > s.XMin && s.X > s.XMin);
    return atEdge ? SchrittHinweisArt::Keiner : pointsTrouble(s, xo, x);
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
            const double step = key == vk::Right ? c.s.Schrittweite : -c.s.Schrittweite;
            out.why = refusal(c.s, key == vk::Right, c.s.Xo + step, c.s.X + step);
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
            out.why = refusal(s, n > 0, s.Xo, s.X + (n > 0 ? side : -side) * s.Schrittweite);
            break;
        }
        ++out.steps;
        if (!(std::fabs(s.X - target) < before))
            break;
    }
    return out;
}

}  // namespace

DragPoint hitTest(const Session& c, QPointF design)
{
    const PictureGeometry& g = c.picture;
    if (!lessonRunning(c) || !g.drawn)
        return DragPoint::None;
    const bool momentan = c.s.Momentanmodus;
    const bool shared = g.secondPoint.x() == g.skierPoint.x();
    const double skier = skierScore(g, design, shared && !momentan);
    const double second = momentan ? 2.0 : secondScore(g, design);
    if (skier <= 1 && skier <= second)
        return DragPoint::Skier;
    if (second <= 1)
        return DragPoint::Second;
    return DragPoint::None;
}

double pointColumn(const Session& c, DragPoint p)
{
    return (p == DragPoint::Second ? c.picture.secondPoint : c.picture.skierPoint).x();
}

DragOutcome dragTo(Session& c, DragPoint p, double designX)
{
    if (!lessonRunning(c) || p == DragPoint::None)
        return {};
    const long double target = c.picture.mapping.worldX(designX);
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

QString refusedStepNote(const DragOutcome& out)
{
    if (out.why != SchrittHinweisArt::Keiner)
        return QCoreApplication::translate("DirectInput",
                                           "Hier hat die Funktion eine Lücke: über sie lässt sich der Punkt nicht ziehen.");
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
