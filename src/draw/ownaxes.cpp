// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/ownaxes.h"

#include "math/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Estimated pixels of a label character at the tick font (digits of Tahoma
// at 15 pixels are 8 wide), the gap kept between x labels, and the rows a
// y label needs.
constexpr int CharPixels = 8;
constexpr int LabelGap = 14;
constexpr int RowPixels = 22;
constexpr int LongestFixedLabel = 7;

int decimalsOf(double step)
{
    return std::max(0, int(std::ceil(-std::log10(step) - 1e-9)));
}

// A computed spacing may lie a hair above the 1-2-5 value it stands for.
constexpr double SpacingSlack = 1e-12;

double nextNice(double step)
{
    return niceAtLeast(step * 1.5, SpacingSlack);
}

int labelPixels(double a, double b, double step)
{
    const int chars = int(std::max(compactTickLabel(a, step).size(), compactTickLabel(b, step).size()));
    return chars * CharPixels + LabelGap;
}

// Spacing for `range` world units over `pixels`: at least `minPixels` apart,
// and never so fine that the axis has more ticks than a few dozen.
double spacing(double range, int pixels, double minPixels)
{
    const double perPixel = range / std::max(1, pixels);
    return niceAtLeast(std::max(perPixel * minPixels, range / 60), SpacingSlack);
}

} // namespace

double niceAtLeast(double v, double slack)
{
    const double p = std::pow(10.0, std::floor(std::log10(v)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * p >= v * (1 - slack))
            return m * p;
    return 10 * p;
}

QString compactTickLabel(long double v, double step)
{
    const QString fixed = tickLabel(v, decimalsOf(step));
    const long double mag = std::fabs(v);
    if (fixed.size() <= LongestFixedLabel || mag < step / 2)
        return fixed;
    // log10 of an exact power of ten may come out a hair below it.
    const int e = int(std::floor(std::log10(mag) + 1e-12));
    const int digits = std::clamp(e - int(std::floor(std::log10(step) + 1e-9)), 0, 15);
    QString m = QString::number(double(v / std::pow(10.0L, e)), 'f', digits);
    if (m.contains(QLatin1Char('.'))) {
        while (m.endsWith(QLatin1Char('0')))
            m.chop(1);
        if (m.endsWith(QLatin1Char('.')))
            m.chop(1);
    }
    const QString compact = m + QLatin1Char('E') + QString::number(e);
    return compact.size() < fixed.size() ? compact : fixed;
}

AxisScale ownAutoSkal(const AxisWindow& s)
{
    AxisScale r;
    const double xRange = s.XMax - s.XMin, yRange = s.YMax - s.YMin;
    const int width = s.FensterRechts - s.FensterLinks, height = s.FensterUnten - s.FensterOben;
    if (!(xRange > 0 && yRange > 0 && std::isfinite(xRange) && std::isfinite(yRange))) {
        // No window to scale: no ticks rather than nonsense.
        return r;
    }
    double x = spacing(xRange, width, 0);
    // Wider labels want wider spacing; a few rounds settle it.
    for (int round = 0; round < 8 && x * width / xRange < labelPixels(s.XMin, s.XMax, x); ++round)
        x = nextNice(x);
    const double y = spacing(yRange, height, RowPixels);
    r.SkalenschrittX = x;
    r.SkalenschrittY = y;
    r.StellenX = decimalsOf(x);
    r.StellenY = decimalsOf(y);
    r.FeinschrittX = x / 5;
    r.FeinschrittY = y / 5;
    return r;
}
