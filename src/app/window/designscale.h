// SPDX-License-Identifier: GPL-3.0-or-later
// The window's design scale k: every control at k times its designed
// geometry, fonts at k times their designed heights. Pure rules, no widgets.
#pragma once

#include "app/window/layout.h"

#include <QFont>
#include <QRect>
#include <QSize>
#include <vector>

inline constexpr double MinDesignScale = 0.6;  // below this the texts get unreadable
inline constexpr double MaxDesignScale = 3.0;

// Fits from 1 up to here stay at 1: a screen a little larger than the
// design keeps the designed picture pixel for pixel.
inline constexpr double FitKeepsDesignBelow = 1.1;

// The largest k, to a hundredth, at which the controls fit into `client`,
// at least MinDesignScale and at most `ceiling`; a fit from 1 up to
// FitKeepsDesignBelow is 1.
double fitScale(QSize client, double ceiling);

// The largest k on a screen of this device pixel ratio: the surface draws
// at most Surface::MaxScale device pixels per design pixel.
double maxScaleAt(double devicePixelRatio);

// The controls' box at scale k: what must be visible or scrolled to.
QSize scaledExtent(double k);

// A window's client rectangle `want` moved and shrunk into `room` (the
// screen's free area less the window frame), never larger than it.
QRect keptInside(QRect want, QRect room);

// The next zoom step above / below k (steps as desktop programs use them),
// within MinDesignScale .. MaxDesignScale.
double zoomInStep(double k);
double zoomOutStep(double k);

// A control's place within its parent at scale k: its edges snapped the
// way the drawing surface snaps its boxes.
QRect scaledGeometry(const ControlSpec& row, double k);
// A font's pixel height at scale k, at least one pixel.
int scaledPixelSize(int pixels, double k);
// The desktop's font at k times its size: menus and dialogs, windows of
// their own, grow with the window; at k = 1 it is the desktop's font.
QFont scaledDesktopFont(const QFont& desktop, double k);

// What k decides for one control: its place, and the pixel height of its
// font (its own, or the window font where its row names none).
struct ScaledControl {
    QRect geometry;
    int fontPixels = 0;
};
ScaledControl scaledControl(const ControlSpec& row, double k);

// What k decides for the whole window, worked out in one go, so the
// window hands plain sizes to its controls and never k itself.
struct ScaledWindow {
    // Device pixels per design pixel: k times the screen's pixel ratio.
    double device = 1;
    int windowFontPixels = 0;
    QSize extent;
    // In the layout table's order.
    std::vector<ScaledControl> controls;
};
ScaledWindow scaledWindow(double k, double devicePixelRatio);
