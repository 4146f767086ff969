// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/initialview.h"
#include "math/functions.h"
#include "session/view.h"

#include "draw/axisscale.h"
#include "math/ownfunction.h"
#include "navigation/ownview.h"
#include "math/trace.h"
#include "scene/geometry.h"
#include "scene/skier.h"

namespace {

// The members stand in the order of the columns of Views, which fills them by position; a member
// moved here needs its column moved as well.
struct InitialView {
    double Xo;
    double DeltaX;
    int SchrittStufe;
    double XMin, XMax, YMin;
    bool NullLinie;
    double Fahrtrichtung;
    double Raster;
};

// Indexed by function number; YMax follows from the plot window.
constexpr InitialView Views[6] = {
    {0, 0, 0, 0, 0, 0, false, 0, 0},
    {10, 10, 7, -3, 24, -4, false, +1, 5},
    {-0.6, 0, 10, -1.5, 3, -1, true, -1, 1},
    {-0.7, 0, 11, -1.5, 1.5, -1, true, -1, 1},
    {0.5, 0, 10, -1.2, 1.2, -0.8, false, +1, 1},
    {1.2, 0, 10, 0, 3.5, -3.5, false, -1, 1},
};

}  // namespace

void NormInit(ProgramState& s)
{
    s.StrichLaenge = 3;
}

namespace {

// The own function's view; false (nothing changed) when it has none.
bool ownInit(ProgramState& s)
{
    const OwnFunction* typed = SlopeFunction::of(s).typed();
    if (!typed)
        return false;
    // Both ways to fail lie before the first assignment, so BereichsInit can go on to the table
    // with the state untouched.
    const std::optional<OwnView> v = ownView(*typed, s.Momentanmodus, plannedGeometry(s));
    if (!v)
        return false;
    s.Xo = v->Xo;
    s.DeltaX = v->DeltaX;
    s.SchrittStufe = v->SchrittStufe;
    s.XMin = v->XMin;
    s.XMax = v->XMax;
    s.YMin = v->YMin;
    s.YMax = v->YMax;
    s.NullLinie = s.YMin < 0 && s.YMax > 0;
    s.Fahrtrichtung = v->Fahrtrichtung;
    s.RasterX = v->RasterX;
    s.RasterY = v->RasterY;
    s.Schrittweite = Schrittweiten[static_cast<std::size_t>(s.SchrittStufe)];
    // Needs Xo and DeltaX from above; with DeltaX 0 the two points coincide and the view starts
    // with a tangent.
    s.X = s.Xo + s.DeltaX;
    return true;
}

// Shared end of both paths. The window and Schrittweite must be set before the call, since
// AbleitungsFeldSetzen lays its entries out from XMin, XMax and the step.
void finishInit(ProgramState& s)
{
    s.Stuetzstellen = 600;
    s.Gespiegelt = false;
    AutoSkal(s);
    s.TalwedlerGroesse = SkierStartSize;
    AbleitungsFeldSetzen(s);
}

}  // namespace

void BereichsInit(ProgramState& s)
{
    NormInit(s);
    if (ownInit(s)) {
        finishInit(s);
        return;
    }
    // Only 1..5 occur; anything else still gets a usable window.
    const int f = s.FunktionsNummer >= 1 && s.FunktionsNummer <= 5 ? s.FunktionsNummer : 1;
    // f is 1 to 5 here, so row 0 is mere filler that lets the function number serve as index.
    const InitialView& v = Views[f];
    s.Xo = v.Xo;
    s.DeltaX = v.DeltaX;
    s.SchrittStufe = v.SchrittStufe;
    s.XMin = v.XMin;
    s.XMax = v.XMax;
    s.YMin = v.YMin;
    s.NullLinie = v.NullLinie;
    s.Fahrtrichtung = v.Fahrtrichtung;
    s.RasterX = v.Raster;
    s.RasterY = v.Raster;
    s.Schrittweite = Schrittweiten[static_cast<std::size_t>(s.SchrittStufe)];
    s.X = s.Xo + s.DeltaX;

    // Same pixel length of one unit on both axes.
    const double breite = s.XMax - s.XMin;
    const int pixelBreite = s.FensterRechts - s.FensterLinks;
    const int pixelHoehe = s.FensterUnten - s.FensterOben;
    // For function 1 the width is 24 - (-3) = 27; in a plot of 600 by 400 pixels the height
    // becomes 27 * 400 / 600 = 18 and YMax -4 + 18 = 14. A plot of no width would divide by zero,
    // so the height then equals the width in units.
    const double hoehe = pixelBreite != 0
                             ? static_cast<double>(static_cast<long double>(breite) * pixelHoehe / pixelBreite)
                             : breite;
    s.YMax = s.YMin + hoehe;
    finishInit(s);
}
