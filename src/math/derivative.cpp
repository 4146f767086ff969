// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/derivative.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int Rows = 10;
constexpr long double Shrink = 1.4L;
constexpr long double Safe = 2;

// The arguments are doubles, so the step is what their difference really is.
long double centralDifference(const std::function<double(double)>& f, double x, double h, bool& ok)
{
    const double a = x - h;
    const double b = x + h;
    const long double fa = f(a);
    const long double fb = f(b);
    ok = std::isfinite(fa) && std::isfinite(fb) && b > a;
    return ok ? (fb - fa) / (static_cast<long double>(b) - a) : 0;
}

// Largest first step whose two points both have values: starts below 1E-3
// so that a kink or pole 1E-3 away stays outside.
double firstStep(const std::function<double(double)>& f, double x)
{
    double h = std::min(1e-4 * std::max(1.0, std::fabs(x)), 5e-4);
    const double smallest = 1e-9 * std::max(1.0, std::fabs(x));
    bool shrunk = false;
    for (; h >= smallest; h /= 4, shrunk = true) {
        // Next to a gap the step keeps well clear of it, so the
        // extrapolation sees a smooth piece.
        if (std::isfinite(f(x - h)) && std::isfinite(f(x + h)))
            return shrunk ? h / 8 : h;
    }
    return 0;
}

// Right-hand minus left-hand slope at step h; NaN without values.
long double sideGap(const std::function<double(double)>& f, double x, long double fx, double h,
                    long double& scale)
{
    const double a = x - h;
    const double b = x + h;
    const long double left = (fx - f(a)) / (static_cast<long double>(x) - a);
    const long double right = (f(b) - fx) / (static_cast<long double>(b) - x);
    scale = std::max({1.0L, std::fabs(left), std::fabs(right)});
    return std::isfinite(left) && std::isfinite(right) ? right - left : std::nanl("");
}

// On a smooth piece the gap between the one-sided slopes halves with the
// step; at a kink it stays.
bool sidesAgree(const std::function<double(double)>& f, double x, long double fx, double h)
{
    long double scale = 1;
    const long double wide = sideGap(f, x, fx, h, scale);
    const long double narrow = sideGap(f, x, fx, h / 2, scale);
    if (!std::isfinite(wide) || !std::isfinite(narrow))
        return false;
    return std::fabs(narrow) <= 1e-3L * scale || std::fabs(narrow) < 0.75L * std::fabs(wide);
}

}  // namespace

NumericDerivative numericDerivative(const std::function<double(double)>& f, double x)
{
    NumericDerivative d;
    const long double fx = f(x);
    if (!std::isfinite(x) || !std::isfinite(fx))
        return d;
    double h = firstStep(f, x);
    if (h == 0 || !sidesAgree(f, x, fx, std::min(h, 1e-6 * std::max(1.0, std::fabs(x)))))
        return d;

    std::array<std::array<long double, Rows>, Rows> a{};
    bool ok = false;
    a[0][0] = centralDifference(f, x, h, ok);
    if (!ok)
        return d;
    long double best = a[0][0];
    long double err = HUGE_VALL;
    for (int i = 1; i < Rows; ++i) {
        h = static_cast<double>(h / Shrink);
        a[0][i] = centralDifference(f, x, h, ok);
        if (!ok)
            break;
        long double factor = Shrink * Shrink;
        for (int j = 1; j <= i; ++j) {
            a[j][i] = (a[j - 1][i] * factor - a[j - 1][i - 1]) / (factor - 1);
            factor *= Shrink * Shrink;
            const long double e =
                std::max(std::fabs(a[j][i] - a[j - 1][i]), std::fabs(a[j][i] - a[j - 1][i - 1]));
            if (e <= err) {
                err = e;
                best = a[j][i];
            }
        }
        if (std::fabs(a[i][i] - a[i - 1][i - 1]) >= Safe * err)
            break;
    }
    const long double scale = std::max(1.0L, std::fabs(best));
    d.defined = std::isfinite(best) && std::isfinite(err) && err <= 1e-5L * scale;
    d.value = d.defined ? best : 0;
    d.error = d.defined ? err : 0;
    return d;
}
