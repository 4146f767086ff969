// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/coordsystem.h"
#include "draw/palette.h"

#include <QCoreApplication>

#include "draw/mapping.h"
#include "draw/ownaxes.h"
#include "draw/surface.h"
#include "math/numbers.h"

#include <QString>
#include <cmath>

namespace {

using namespace color;
constexpr int LabelHeight = 15;

// Index range of the multiples of `step` between lo and hi, cut towards zero.
struct IndexRange {
    // Both ends belong to the range; first > last, as in {1, 0}, means no lines, and the loops
    // below then do not run.
    long long first, last;
};

// Indices beyond this cannot be converted to long long and back exactly.
constexpr long double LargestIndex = 4e18L;

// An unset spacing, an index out of range or more ticks than the axis has
// pixels (`pixels`) gives no ticks: no hang, no overflow, no smear.
IndexRange multiples(double lo, double hi, double step, int pixels)
{
    // With step 0.5, -2.3 to 3.2 gives the indices -4 to 6. A step of 0 yields infinity or NaN
    // here, which the next line sorts out before anything is converted.
    const long double a = std::trunc((long double)lo / step), b = std::trunc((long double)hi / step);
    // The comparisons are negated on purpose: NaN makes each of them false, so it ends in the
    // empty range too. Written as step <= 0 or a > LargestIndex they would let it pass.
    if (!(step > 0) || !(std::fabs(a) <= LargestIndex) || !(std::fabs(b) <= LargestIndex) || b - a > pixels + 2)
        return {1, 0};
    return {(long long)a, (long long)b};
}

// The grid lines between lo and hi; lines on the window's edges are left out.
IndexRange gridLines(double lo, double hi, double step, int pixels)
{
    // Cutting towards zero lands outside the window when zero does. With step 0.5, lo = 1.2 gives
    // index 2, the line at 1.0, and is moved on to 1.5; hi = -1.2 gives -1.0 and is moved back to
    // -1.5. An empty range stays empty, as both corrections only narrow it.
    IndexRange r = multiples(lo, hi, step, pixels);
    r.first += lo > 0 ? 1 : 0;
    r.last -= hi < 0 ? 1 : 0;
    return r;
}

// Calls tick(v) for every multiple v of step from lo to hi.
template <class Tick>
void eachTick(double lo, double hi, double step, int pixels, Tick tick)
{
    const IndexRange r = multiples(lo, hi, step, pixels);
    for (long long i = r.first; i <= r.last; ++i) {
        // Computed from the index, not by adding step again and again, so rounding errors do not
        // pile up along the axis. For a positive lo the first multiple can lie below the window,
        // which the test drops.
        const long double v = i * (long double)step;
        if (v >= lo)
            tick(v);
    }
}

int NormX(const AxesView& s, long double x) { return s.map.pixelX(x); }
int NormY(const AxesView& s, long double y) { return s.map.pixelY(y); }

QString label(const AxesView& s, long double v, double step, int decimals)
{
    return s.compactLabels ? compactTickLabel(v, step) : tickLabel(v, decimals);
}

void xAxis(const AxesView& s, Surface& z)
{
    const int R = s.FensterRechts, U = s.FensterUnten, SL = s.StrichLaenge;
    z.dline(NormX(s, s.XMin), NormY(s, s.YMin), NormX(s, s.XMax), NormY(s, s.YMin));
    // The arrow reaches 23 pixels beyond the plot window, so the surface needs that much room to
    // the right of FensterRechts.
    z.dline(R, U, R + 23, U);
    z.dline(R + 23, U, R + 17, U - 5);
    z.dline(R + 23, U, R + 17, U + 5);

    const int width = s.FensterRechts - s.FensterLinks;
    // Fine and labelled ticks are checked for density separately: fine ones too close for the
    // width vanish while the labelled ones remain. With AutoSkal's scale every fifth fine tick
    // falls on a labelled one, whose longer line covers it.
    eachTick(s.XMin, s.XMax, s.FeinschrittX, width, [&](long double x) { z.dline(NormX(s, x), U, NormX(s, x), U + SL); });
    eachTick(s.XMin, s.XMax, s.SkalenschrittX, width, [&](long double x) {
        const int px = NormX(s, x);
        z.dline(px, U + 2 * SL, px, U - 2 * SL);
        z.textxy(px, U + 8, 6, label(s, x, s.SkalenschrittX, s.StellenX));
    });
}

void yAxis(const AxesView& s, Surface& z)
{
    const int L = s.FensterLinks, O = s.FensterOben, U = s.FensterUnten, SL = s.StrichLaenge;
    z.dline(L, U, L, O);
    // Pixel rows count downwards, so the arrow above the window has the smaller values; it needs
    // 23 pixels of room above FensterOben.
    z.dline(L, O, L, O - 23);
    z.dline(L, O - 23, L - 6, O - 18);
    z.dline(L, O - 23, L + 6, O - 18);

    const int height = s.FensterUnten - s.FensterOben;
    eachTick(s.YMin, s.YMax, s.FeinschrittY, height, [&](long double y) { z.dline(L, NormY(s, y), L - SL, NormY(s, y)); });
    eachTick(s.YMin, s.YMax, s.SkalenschrittY, height, [&](long double y) {
        const int py = NormY(s, y);
        z.dline(L + 2 * SL, py, L - 2 * SL, py);
        z.textxy(L - 10, py, 8, label(s, y, s.SkalenschrittY, s.StellenY));
    });
}

} // namespace

void KoordinatenSystem(Surface& z, const AxesView& s, QRgb Farbe, bool RandLoeschen)
{
    const int L = s.FensterLinks, R = s.FensterRechts, O = s.FensterOben, U = s.FensterUnten;
    // Must come before the axes: the box reaches up to the plot window's left edge and would wipe
    // out the labels of the y axis. Farbe serves only this clearing; the lines and labels are
    // yellow in any case.
    if (RandLoeschen)
        z.Kasten(s.RahmenLinks, O, L, U, Farbe);
    z.setPenColor(Yellow);
    z.dsetlinestyle(0, 1, 0);
    // xAxis and yAxis set neither pen nor text style, so both have to be in place before they are
    // called.
    z.dsettextstyle(LabelHeight, 0, Yellow);
    z.rectangle(0, 0, s.BildBreite, s.BildHoehe);
    z.rectangle(L, U, R, O);
    xAxis(s, z);
    yAxis(s, z);
    // Drawn only when 0 lies strictly inside; with YMin = 0 the line would fall on the x axis.
    if (s.NullLinie && s.YMin < 0 && s.YMax > 0)
        z.dline(NormX(s, s.XMin), NormY(s, 0), NormX(s, s.XMax), NormY(s, 0));
}

void Raster(Surface& z, const AxesView& s)
{
    z.setPenColor(Blue);
    z.dsetlinestyle(0, 1, 0);
    const int yu = NormY(s, s.YMin), yo = NormY(s, s.YMax);

    // The two directions are independent: a RasterX of 0 leaves out the vertical lines only.
    const IndexRange cols = gridLines(s.XMin, s.XMax, s.RasterX, s.FensterRechts - s.FensterLinks);
    for (long long i = cols.first; i <= cols.last; ++i) {
        const int px = NormX(s, i * (long double)s.RasterX);
        z.dline(px, yu, px, yo);
    }

    const int xl = NormX(s, s.XMin), xr = NormX(s, s.XMax);
    const IndexRange rows = gridLines(s.YMin, s.YMax, s.RasterY, s.FensterUnten - s.FensterOben);
    for (long long j = rows.first; j <= rows.last; ++j) {
        const int py = NormY(s, j * (long double)s.RasterY);
        z.dline(xl, py, xr, py);
    }
    // Pen and line style stay with the surface after the call, so what is drawn next is orange and
    // solid unless it sets its own.
    z.setPenColor(Orange);
    z.dsetlinestyle(0, 1, 0);
}

void Achsenbeschriftung(Surface& z, const AxesView& s)
{
    // Set here anew, so the titles come out yellow even straight after Raster. With Titles::None
    // nothing is drawn, but the pen is yellow afterwards all the same.
    z.dsettextstyle(LabelHeight, 0, Yellow);
    z.setPenColor(Yellow);
    if (s.titles == AxesView::Titles::Metres) {
        // The column follows the picture's width, but the row is fixed and does not move with
        // BildHoehe.
        z.textxy(s.BildBreite - 20, 380, 9, QCoreApplication::translate("Axes", "horiz. Entfernung in m"));
        z.textxy(10, 10, 3, QCoreApplication::translate("Axes", "Höhe"));
        z.textxy(10, 30, 3, QCoreApplication::translate("Axes", "in m"));
    } else if (s.titles == AxesView::Titles::XAndFx) {
        z.textxy(s.BildBreite - 20, 312, 9, QStringLiteral("x"));
        z.textxy(NormX(s, s.XMin) - 10, 6, 9, QStringLiteral("f(x)"));
    }
}
