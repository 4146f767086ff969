// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/zoombox.h"

#include "draw/palette.h"
#include "draw/surface.h"

#include <QCoreApplication>

// The corners are turned into pixels with the mapping of the picture still on show, so this must
// run before the window changes. The caption starts at the left edge, 10 pixels off the bottom
// row.
void markZoomBox(Surface& z, const PlotMapping& m, double left, double right, double bottom, double top)
{
    const int x1 = m.pixelX(left), x2 = m.pixelX(right), y1 = m.pixelY(bottom), y2 = m.pixelY(top);
    z.dsetlinestyle(0, 1, 0.5);
    z.rectangle(x1, y1, x2, y2);
    z.dsettextstyle(15, 0, color::Yellow);
    z.textxy(x1, y1 - 10, 1, QCoreApplication::translate("Zoom", "Vergrößerter Ausschnitt"));
}
