// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/zoom.h"
#include "session/view.h"

#include <QCoreApplication>

#include "session/session.h"
#include "draw/axisscale.h"
#include "scene/plotview.h"
#include "scene/zoombox.h"
#include "math/functions.h"
#include "math/trace.h"

#include <cmath>

namespace {

constexpr int HighestLevel = static_cast<int>(Schrittweiten.size()) - 1;

const char* const PrecisionMessage = QT_TRANSLATE_NOOP(
    "Zoom", "Die Grenze der Rechengenauigkeit ist erreicht. Ich kann nicht weiter vergrößern!");
// The odd character U+0081 after "Rü" is part of the text as the program has
// always shown it. Written as UTF-8 octal escapes, which lupdate reads right.
const char* const DistanceMessage = QT_TRANSLATE_NOOP(
    "Zoom", "Der Abstand der beiden Punkte ist zum Vergrößern noch zu groß! Rü\302\201cke mit dem "
            "zweiten Punkt näher an den ersten heran!");

// Ratio of the step width one level finer to the present one.
double zoomInRatio(const ProgramState& s)
{
    return Schrittweiten[s.SchrittStufe + 1] / Schrittweiten[s.SchrittStufe];
}

bool levelCanZoomIn(const ProgramState& s)
{
    return s.SchrittStufe >= 1 && s.SchrittStufe < HighestLevel;
}

// The second point stays inside the window one level finer. Both sides in
// extended precision, as the window itself is computed; the zoom and its hint
// decide with this one test.
bool secondPointFits(const ProgramState& s)
{
    const long double width = (static_cast<long double>(s.XMax) - s.XMin) * zoomInRatio(s);
    return width >= 2 * std::fabs(static_cast<long double>(s.X) - s.Xo);
}

// The step-width change finished: the padding may shrink again, and the
// trace's spacing follows the step.
void finishLevelChange(ProgramState& s)
{
    AutoSkal(s);
    s.LaengeX = 0;
    s.LaengeXo = 0;
    AbleitungsFeldSetzen(s);
}

bool zoomIn(Session& c)
{
    ProgramState& s = c.s;
    if (!levelCanZoomIn(s) || Schrittweiten[s.SchrittStufe] < 0.00006) {
        c.ui.showMessage(QCoreApplication::translate("Zoom", PrecisionMessage));
        return false;
    }
    if (!secondPointFits(s)) {
        c.ui.showMessage(QCoreApplication::translate("Zoom", DistanceMessage));
        return false;
    }
    const double q = zoomInRatio(s);
    const long double w = (static_cast<long double>(s.XMax) - s.XMin) * q;
    const long double h = (static_cast<long double>(s.YMax) - s.YMin) * q;
    const long double fx = Zuweisung(s, 1, s.Xo);
    const double a = static_cast<double>(s.Xo - w / 2);
    const double b = static_cast<double>(s.Xo + w / 2);
    const double yc = static_cast<double>(fx - h / 2);
    const double yd = static_cast<double>(fx + h / 2);
    // Around a huge value the new window's height may vanish in rounding.
    if (!(yc < yd) || !std::isfinite(yd - yc)) {
        c.ui.showMessage(PrecisionMessage);
        return false;
    }
    s.TalwedlerGroesse = s.TalwedlerGroesse / q;
    s.SchrittStufe += 1;
    s.Schrittweite = Schrittweiten[s.SchrittStufe];
    markZoomBox(c.ZeichenFlaeche1, plotMapping(s), a, b, yc, yd);
    c.ui.surfaceChanged();

    s.XMin = a;
    s.XMax = b;
    s.YMin = yc;
    s.YMax = yd;
    finishLevelChange(s);
    return true;
}

// X on the grid of the given step, on its side of Xo, at least one step
// away; coinciding points stay together.
double snappedSecondPoint(const ProgramState& s, long double step)
{
    const long double d = static_cast<long double>(s.X) - s.Xo;
    if (d == 0)
        return s.X;
    const long double steps = std::trunc(std::fabs(d) / step) + 1;
    if (d > 0)
        return static_cast<double>(s.Xo + steps * step);
    return static_cast<double>(s.Xo - steps * step);
}

void zoomOut(Session& c)
{
    ProgramState& s = c.s;
    if (s.SchrittStufe <= 1 || s.SchrittStufe > HighestLevel)
        return;
    const double snapped = snappedSecondPoint(s, Schrittweiten[s.SchrittStufe - 1]);
    // Refused without a dialog: the caller's picture says why.
    const SchrittHinweisArt why = pointsTrouble(s, s.Xo, snapped);
    if (why != SchrittHinweisArt::Keiner) {
        s.SchrittHinweis = why;
        return;
    }
    const double q = Schrittweiten[s.SchrittStufe - 1] / Schrittweiten[s.SchrittStufe];
    const double w = (s.XMax - s.XMin) * q;
    const double h = (s.YMax - s.YMin) * q;
    const long double fy = Zuweisung(s, 1, s.Xo);
    const double lo = static_cast<double>(fy - h / 2.0L), hi = static_cast<double>(fy + h / 2.0L);
    // Around a huge value the new window's height may vanish in rounding.
    if (!(lo < hi) || !std::isfinite(hi - lo))
        return;
    s.TalwedlerGroesse = s.TalwedlerGroesse / q;
    s.SchrittStufe -= 1;
    s.Schrittweite = Schrittweiten[s.SchrittStufe];
    if (s.X != s.Xo) {
        s.X = snapped;
        s.DeltaX = std::fabs(s.X - s.Xo);
    }

    const long double fx = Zuweisung(s, 1, s.Xo);
    s.XMin = s.Xo - w / 2;
    s.XMax = s.Xo + w / 2;
    s.YMin = static_cast<double>(fx - h / 2.0L);
    s.YMax = static_cast<double>(fx + h / 2.0L);
    finishLevelChange(s);
}

}  // namespace

void Vergroessern(Session& c)
{
    if (!lessonRunning(c))
        return;
    // The box of the new window is marked on a fresh picture of the old one.
    redraw(c);
    zoomIn(c);
    VergroessernMoeglich(c);
}

void Verkleinern(Session& c)
{
    if (!lessonRunning(c))
        return;
    zoomOut(c);
    VergroessernMoeglich(c);
}

void VergroessernMoeglich(Session& c)
{
    const ProgramState& s = c.s;
    const bool possible = levelCanZoomIn(s) && secondPointFits(s);
    c.ui.setVisible(Control::ZoomLabel1, possible);
    c.ui.setVisible(Control::ZoomLabel2, possible);
}
