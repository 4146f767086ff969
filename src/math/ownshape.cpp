// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/ownshape.h"

#include "math/ownfunction.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Follows the sign of a sequence and notes the places where it flips: halfway
// between the place of the last signed value and this one. A break (no
// value) forgets the sign; values within their own rounding noise count as
// no sign at all, so a straight line has no inflection.
class SignFlips {
public:
    explicit SignFlips(std::vector<double>& out) : out_(out) {}

    void add(double x, double v, double noise)
    {
        if (!std::isfinite(v)) {
            sign_ = 0;
            return;
        }
        if (std::fabs(v) <= noise)
            return;
        const int sg = v > 0 ? 1 : -1;
        if (sign_ != 0 && sg != sign_)
            out_.push_back((lastX_ + x) / 2);
        sign_ = sg;
        lastX_ = x;
    }

private:
    std::vector<double>& out_;
    int sign_ = 0;
    double lastX_ = 0;  // where the sign was last seen
};

// Relative size of the rounding noise of one, two or three function values.
constexpr double ValueNoise = 1e-13;
constexpr double SlopeNoise = 1e-12;
constexpr double BendNoise = 1e-9;

}  // namespace

std::vector<double> shapeFeatures(const OwnFunction& fn, double from, double to, int samples,
                                  std::vector<double>* extremaOut)
{
    std::vector<double> xs(samples + 1), ys(samples + 1);
    for (int i = 0; i <= samples; ++i) {
        xs[i] = from + (to - from) * i / samples;
        ys[i] = fn.f(xs[i]);
    }
    std::vector<double> found, turns;
    SignFlips zeros(found), extrema(turns), bends(found);
    for (int i = 0; i <= samples; ++i) {
        const double y = ys[i];
        // A touching zero such as x^2 at 0 is met exactly or shows as an extremum.
        if (y == 0 && i > 0 && i < samples && ys[i - 1] * ys[i + 1] > 0)
            found.push_back(xs[i]);
        zeros.add(xs[i], y, ValueNoise * std::fabs(y));
        if (i == 0)
            continue;
        if (std::isfinite(y) != std::isfinite(ys[i - 1]))
            found.push_back((xs[i - 1] + xs[i]) / 2);  // an end of the domain
        const double size1 = std::fabs(y) + std::fabs(ys[i - 1]);
        extrema.add((xs[i - 1] + xs[i]) / 2, y - ys[i - 1], SlopeNoise * size1);
        if (i == samples)
            continue;
        const double size2 = size1 + std::fabs(ys[i + 1]);
        bends.add(xs[i], ys[i + 1] - 2 * y + ys[i - 1], BendNoise * size2);
    }
    found.insert(found.end(), turns.begin(), turns.end());
    std::sort(found.begin(), found.end());
    if (extremaOut)
        *extremaOut = std::move(turns);
    return found;
}
