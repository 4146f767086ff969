// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/gaps.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Samples = 128;
// Halvings towards a suspected pole: from a sample spacing down to the
// last bits of a double.
constexpr int Depth = 52;
// The most round places looked at: the multiples of a tenth of the
// interval's decade, where typed holes sit.
constexpr int MaxRoundPlaces = 200;
// Looks into both halves one check may take: a pole shows within a few,
// while a fast wiggle would ask for one at every hump.
constexpr int MaxBothHalves = 64;

// The round places of a..b, the multiples of a tenth of its decade, or
// none when there are too many; each is given to visit until it says stop.
template <typename Visit>
bool forRoundPlaces(double a, double b, Visit visit)
{
    const int e = static_cast<int>(std::floor(std::log10(b - a))) - 1;
    // Integers divided by a power of ten hit 0.1, 0.5, 1 exactly.
    const double scale = std::pow(10.0, std::abs(e));
    const double first = e < 0 ? std::ceil(a * scale) : std::ceil(a / scale);
    const double last = e < 0 ? std::floor(b * scale) : std::floor(b / scale);
    if (!(last - first < MaxRoundPlaces) || !(last >= first))
        return true;
    // Counted, not stepped: far out, k + 1 may equal k.
    const int count = static_cast<int>(last - first);
    for (int i = 0; i <= count; ++i) {
        const double k = first + i;
        if (!visit(e < 0 ? k / scale : k * scale))
            return false;
    }
    return true;
}

bool roundPlacesDefined(const OwnFunction& fn, double a, double b)
{
    return forRoundPlaces(a, b, [&fn](double x) { return std::isfinite(fn.f(x)); });
}

// a..b becomes the half of it, split at m, where the values change more.
void keepSteeperHalf(double& a, double& fa, double& b, double& fb, double m, double fm)
{
    if (std::fabs(fm - fa) >= std::fabs(fb - fm)) {
        b = m;
        fb = fm;
    } else {
        a = m;
        fa = fm;
    }
}

// Halves towards the steeper side; a pole shows as values that run away from
// both ends by more than limit, a gap as no value. A middle value beyond both
// ends (a hump, or a pole that runs the same way on both sides, as -tan^2
// does) may come from either half, so both are looked into while the budget
// lasts.
bool joins(const OwnFunction& fn, double a, double fa, double b, double fb, double limit, int& budget,
           int depth = 0)
{
    for (int i = depth; i < Depth; ++i) {
        const double m = a + (b - a) / 2;
        if (!(m > a && m < b))
            return true;
        const double fm = fn.f(m);
        if (!std::isfinite(fm) || fm < std::min(fa, fb) - limit || fm > std::max(fa, fb) + limit)
            return false;
        const bool beyondBoth = (fm < fa && fm < fb) || (fm > fa && fm > fb);
        if (beyondBoth && std::max(std::fabs(fm - fa), std::fabs(fm - fb)) >= limit * 1e-6 && budget > 0) {
            --budget;
            return joins(fn, a, fa, m, fm, limit, budget, i + 1) && joins(fn, m, fm, b, fb, limit, budget, i + 1);
        }
        keepSteeperHalf(a, fa, b, fb, m, fm);
        // Smooth enough here: the values no longer jump.
        if (std::fabs(fb - fa) < limit * 1e-6)
            return true;
    }
    return true;
}

}  // namespace

double shownPlace(double x)
{
    if (!(std::fabs(x) < 1e7))
        return x;
    return std::round(x * 1e8) / 1e8;
}

bool definedBetween(const OwnFunction& fn, double a, double b, double height)
{
    if (a > b)
        std::swap(a, b);
    if (!(a < b))
        return std::isfinite(fn.f(a));
    double values[Samples + 1];
    double low = INFINITY, high = -INFINITY;
    for (int i = 0; i <= Samples; ++i) {
        const double x = i == Samples ? b : a + (b - a) * i / Samples;
        values[i] = fn.f(x);
        if (!std::isfinite(values[i]))
            return false;
        low = std::min(low, values[i]);
        high = std::max(high, values[i]);
    }
    if (!roundPlacesDefined(fn, a, b))
        return false;
    const double h = std::isfinite(height) && height > 0 ? height : 1;
    const double limit = 4 * (high - low + h);
    int budget = MaxBothHalves;
    for (int i = 0; i < Samples; ++i) {
        const double x0 = a + (b - a) * i / Samples;
        const double x1 = i + 1 == Samples ? b : a + (b - a) * (i + 1) / Samples;
        if (!joins(fn, x0, values[i], x1, values[i + 1], limit, budget))
            return false;
    }
    return true;
}

double domainEnd(const OwnFunction& fn, double a, double b)
{
    for (int i = 0; i < Depth + 12; ++i) {
        const double m = a + (b - a) / 2;
        if (m == a || m == b)
            break;
        (std::isfinite(fn.f(m)) ? a : b) = m;
    }
    return a;
}

double poleBetween(const OwnFunction& fn, double a, double fa, double b, double fb, double height)
{
    const double h = std::isfinite(height) && height > 0 ? height : 1;
    const double limit = std::max(std::fabs(fa), std::fabs(fb)) + 100 * h;
    for (int i = 0; i < Depth + 12; ++i) {
        const double m = a + (b - a) / 2;
        if (m == a || m == b)
            break;
        const double fm = fn.f(m);
        if (!std::isfinite(fm) || std::fabs(fm) > limit)
            return m;
        keepSteeperHalf(a, fa, b, fb, m, fm);
    }
    return std::max(std::fabs(fa), std::fabs(fb)) > limit ? a + (b - a) / 2 : NAN;
}

std::vector<Hole> holesBetween(const OwnFunction& fn, double a, double b, double height)
{
    std::vector<Hole> holes;
    if (!(a < b))
        return holes;
    const double h = std::isfinite(height) && height > 0 ? height : 1;
    const double near = (b - a) * 1e-7;
    forRoundPlaces(a, b, [&](double x) {
        if (std::isfinite(fn.f(x)))
            return true;
        const double left = fn.f(x - near), right = fn.f(x + near);
        if (std::isfinite(left) && std::isfinite(right) && std::fabs(left - right) < h * 1e-4)
            holes.push_back({x, (left + right) / 2});
        return true;
    });
    return holes;
}
