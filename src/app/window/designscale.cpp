// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/designscale.h"

#include "draw/devicescale.h"
#include "draw/surface.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Turns a design scale k into pixel sizes, and picks k itself from a window size or from a ladder
// of zoom steps. The functions keep no state between calls. scaledWindow runs scaledControl over
// the layout table, which takes places from scaledGeometry and font heights from scaledPixelSize.
// The steps must stay in ascending order, because both zoom functions return the first match of a
// scan.
constexpr double Steps[] = {0.6, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

// Scales read from a window size are compared to steps with this slack.
constexpr double Slack = 1e-9;

}  // namespace

double fitScale(QSize client, double ceiling)
{
    const QSize need = controlsExtent();
    const double k = std::min(double(client.width()) / need.width(), double(client.height()) / need.height());
    // Slack keeps a k such as 1.15 from losing a hundredth: times 100 it comes to
    // 114.99999999999999, which floor alone would cut to 114.
    double hundredths = std::floor(k * 100 + Slack) / 100;
    if (hundredths > 1.0 && hundredths < FitKeepsDesignBelow)
        hundredths = 1.0;
    // std::clamp needs a lower bound that is not above the upper one, so a ceiling of 0.5 is
    // lifted to 0.6 and the minimum wins.
    return std::clamp(hundredths, MinDesignScale, std::max(MinDesignScale, ceiling));
}

double maxScaleAt(double devicePixelRatio)
{
    return std::min(MaxDesignScale, Surface::MaxScale / devicePixelRatio);
}

QSize scaledExtent(double k)
{
    const QSize need = controlsExtent();
    return {int(deviceEdge(need.width(), k)), int(deviceEdge(need.height(), k))};
}

QRect keptInside(QRect want, QRect room)
{
    QRect r(want.topLeft(), want.size().boundedTo(room.size()));
    // Cutting the size to the room first keeps the upper bound from falling below the lower one.
    // QRect::right() is left + width - 1, hence the + 1.
    r.moveLeft(std::clamp(r.left(), room.left(), room.right() + 1 - r.width()));
    r.moveTop(std::clamp(r.top(), room.top(), room.bottom() + 1 - r.height()));
    return r;
}

double zoomInStep(double k)
{
    for (double s : Steps) {
        if (s > k + Slack)
            return s;
    }
    return MaxDesignScale;
}

double zoomOutStep(double k)
{
    for (auto it = std::rbegin(Steps); it != std::rend(Steps); ++it) {
        if (*it < k - Slack)
            return *it;
    }
    return MinDesignScale;
}

QRect scaledGeometry(const ControlSpec& row, double k)
{
    const long long l = deviceEdge(row.left, k), t = deviceEdge(row.top, k);
    // Far edges are scaled and sizes taken as differences, so boxes that share a designed edge
    // still meet without a gap or an overlap.
    const long long r = deviceEdge(row.left + row.width, k), b = deviceEdge(row.top + row.height, k);
    return QRect(int(l), int(t), int(r - l), int(b - t));
}

int scaledPixelSize(int pixels, double k)
{
    return std::max(1, int(std::lround(pixels * k)));
}

ScaledControl scaledControl(const ControlSpec& row, double k)
{
    const int pixels = row.font.family ? row.font.pixelSize : WindowFontHeight;
    return {scaledGeometry(row, k), scaledPixelSize(pixels, k)};
}

ScaledWindow scaledWindow(double k, double devicePixelRatio)
{
    ScaledWindow w;
    w.device = k * devicePixelRatio;
    w.windowFontPixels = scaledPixelSize(WindowFontHeight, k);
    w.extent = scaledExtent(k);
    w.controls.reserve(controlTable().size());
    for (const ControlSpec& row : controlTable())
        w.controls.push_back(scaledControl(row, k));
    return w;
}

QFont scaledDesktopFont(const QFont& desktop, double k)
{
    QFont f = desktop;
    if (k == 1)
        return f;
    if (desktop.pixelSize() > 0)
        f.setPixelSize(std::max(1, static_cast<int>(std::lround(desktop.pixelSize() * k))));
    else if (desktop.pointSizeF() > 0)
        f.setPointSizeF(desktop.pointSizeF() * k);
    return f;
}
