#include "draw/mapping.h"

#include <cmath>

namespace {

// Pixel values are clamped to +-500,000,000. That is far enough out that a
// line from inside the surface towards a clamped point runs within about a
// thousandth of a pixel of the true line across the surface, and small
// enough that callers may add offsets, or even sum four such values, without
// leaving the 32-bit range. NaN maps to the positive limit: far outside.
constexpr long double PixelLimit = 500000000.0L;

int roundToPixel(long double v)
{
    if (std::isnan(v))
        return int(PixelLimit);
    const long double r = std::nearbyint(v);  // halves to even
    if (r > PixelLimit)
        return int(PixelLimit);
    if (r < -PixelLimit)
        return -int(PixelLimit);
    return int(r);
}

} // namespace

void GrafikEckenInit(ProgramState& s, long double links, long double rechts, long double oben,
                     long double unten, long double rahmenLinks)
{
    s.FensterRechts = roundToPixel(s.BildBreite * rechts);
    s.FensterLinks = roundToPixel(s.BildBreite * links);
    s.FensterOben = roundToPixel(s.BildHoehe * oben);
    s.FensterUnten = roundToPixel(s.BildHoehe * unten);
    s.RahmenLinks = roundToPixel(s.BildBreite * rahmenLinks);
}

void GrafikFaktorenSetzen(ProgramState& s)
{
    s.FaktorX = double((long double)(s.FensterRechts - s.FensterLinks) /
                       ((long double)s.XMax - (long double)s.XMin));
    s.FaktorY = double((long double)(s.FensterUnten - s.FensterOben) /
                       ((long double)s.YMax - (long double)s.YMin));
    s.VerschiebungX = s.FensterLinks;
    s.VerschiebungY = s.BildHoehe - s.FensterUnten;
}

int NormX(const ProgramState& s, long double x)
{
    return roundToPixel((x - s.XMin) * (long double)s.FaktorX + s.VerschiebungX);
}

int NormY(const ProgramState& s, long double y)
{
    return roundToPixel((long double)s.BildHoehe - (y - s.YMin) * (long double)s.FaktorY -
                        s.VerschiebungY);
}
