// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/geometry.h"

#include "draw/surface.h"
#include "math/functions.h"
#include "scene/pixels.h"
#include "scene/skier.h"
#include "scene/valuepanel.h"

namespace {

// The plumb line leaves the arrow's shaft this far above its end.
constexpr int PlumbFromEnd = 10;

PlotWindow plotWindowOf(const ProgramState& s)
{
    // All four are int, so a wrong order would still compile; it must be PlotWindow's left, top,
    // right, bottom.
    return {s.FensterLinks, s.FensterOben, s.FensterRechts, s.FensterUnten};
}

}  // namespace

QRect SkierShape::box() const
{
    // An empty outline gives a null rectangle, and uniting with that leaves just the lines' boxes.
    QRect r = body.boundingRect();
    // The pole and the skis are 3 pixels wide.
    for (const QLine& l : {pole, skis})
        if (!l.isNull())
            r |= QRect(l.p1(), l.p2()).normalized().adjusted(-1, -1, 1, 1);
    return r;
}

PlotWindow lessonPlotWindow(int width, int height)
{
    // LessonPlot lists right before top, PlotWindow top before right, hence the crossed order.
    return {shareToPixel(width, LessonPlot.left), shareToPixel(height, LessonPlot.top),
            shareToPixel(width, LessonPlot.right), shareToPixel(height, LessonPlot.bottom)};
}

ArrowShape arrowShape(int column, int legRow, int plotBottom)
{
    // For a leg at row 200 the head is at 210, the shaft ends at 250 and the plumb line starts at
    // 240.
    const int head = legRow + ArrowGap;
    const int end = head + ArrowLength;
    return {QLine(column, head, column, end), QLine(column, end - PlumbFromEnd, column, plotBottom)};
}

bool fallingToTheRight(const ProgramState& s, double slope)
{
    return slope < 0 && s.X > s.Xo;
}

TriangleShape triangleShape(const ProgramState& s, double slope)
{
    using scenepx::nx;
    using scenepx::ny;
    // With Xo at pixel (100, 200) and X at (200, 300) the secant falls and the corner is (100,
    // 300). Rising from (100, 300) to (200, 200) it is (200, 300), under X.
    const int pxo = nx(s, s.Xo), px = nx(s, s.X);
    const int pyo = ny(s, Zuweisung(s, 1, s.Xo)), py = ny(s, Zuweisung(s, 1, s.X));
    if (fallingToTheRight(s, slope))
        return {{pxo, py}, {px, py}, {pxo, pyo}};
    return {{px, pyo}, {pxo, pyo}, {px, py}};
}

PictureGeometry plannedGeometry(int width, int height)
{
    PictureGeometry g;
    g.plot = lessonPlotWindow(width, height);
    g.panelBottom = PanelBottom;
    g.skierSize = SkierStartSize;
    return g;
}

PictureGeometry plannedGeometry(const ProgramState& s)
{
    // A plot window without positive width and height counts as not set yet.
    if (!(s.FensterRechts > s.FensterLinks && s.FensterUnten > s.FensterOben))
        return plannedGeometry();
    PictureGeometry g = plannedGeometry(s.BildBreite, s.BildHoehe);
    // Replaces the lesson's window with the one the state holds, which may differ.
    g.plot = plotWindowOf(s);
    g.mapping = plotMapping(s);
    return g;
}
