// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

// Turns thin lines, wide lines, boxes and ellipses into stored pixels, and cuts polygons to a
// rectangle. Wide lines and ellipses are worked out row by row as a single column span, which
// fillBox clips and writes; thin lines cut their own step range first and then store pixel by
// pixel. The polygon clipper touches no pixels and only passes a point list through four
// half-plane cuts. No state is kept between calls, and pixels are overwritten, not blended, so the
// later of two overlapping shapes wins.
void rasterThinLine(const PixelBuffer& buf, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                    std::int64_t y2, QRgb c)
{
    const std::int64_t dx = x2 - x1;
    const std::int64_t dy = y2 - y1;
    if (dx == 0 && dy == 0)
        return;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    // Walk along the major axis a, step the minor axis b by rounding.
    const std::int64_t a1 = xMajor ? x1 : y1, b1 = xMajor ? y1 : x1;
    const std::int64_t da = xMajor ? dx : dy, db = xMajor ? dy : dx;
    // Since major >= minor, b moves by at most one pixel per step. A minor of 0 leaves sb at -1
    // without harm, because rem then never reaches 2 major.
    const std::int64_t major = std::llabs(da), minor = std::llabs(db);
    const std::int64_t sa = da > 0 ? 1 : -1, sb = db > 0 ? 1 : -1;
    const std::int64_t aSize = xMajor ? buf.width : buf.height;
    const std::int64_t bSize = xMajor ? buf.height : buf.width;

    // Steps k = 0 .. major-1 whose major coordinate lies inside the buffer.
    std::int64_t kLo = 0, kHi = major - 1;
    // Solves 0 <= a1 + sa * k < aSize for k, so the loop's length depends on the buffer and not on
    // the line. From x = -1000 to 1000 in a buffer 833 wide, k runs from 1000 to 1832.
    if (sa > 0) {
        kLo = std::max(kLo, -a1);
        kHi = std::min(kHi, aSize - 1 - a1);
    } else {
        kLo = std::max(kLo, a1 - (aSize - 1));
        kHi = std::min(kHi, a1);
    }
    if (kLo > kHi)
        return;

    // Minor offset at step k is floor((2 k minor + major) / (2 major)); the
    // first product can exceed 64 bits for far-away start points.
    std::int64_t b = b1, rem = major;
    // Jumps to the state the loop would have reached at kLo: the quotient is the number of minor
    // steps taken, the remainder the running rem. Starting afresh at the buffer's edge would shift
    // the steps of a slanted line.
    if (kLo > 0) {
        const __int128 num = __int128(kLo) * (2 * minor) + major;
        b += sb * std::int64_t(num / (2 * major));
        rem = std::int64_t(num % (2 * major));
    }
    std::int64_t a = a1 + sa * kLo;
    for (std::int64_t k = kLo; k <= kHi; ++k) {
        // Only the major axis was cut beforehand, so the minor one is tested at each step.
        if (b >= 0 && b < bSize) {
            const std::int64_t x = xMajor ? a : b, y = xMajor ? b : a;
            buf.bits[y * buf.stride + x] = c;
        }
        a += sa;
        // From (0, 0) to (5, 2) rem starts at 5 and grows by 4, wrapping at 10: b is 0, 0, 1, 1, 2
        // for x = 0 to 4. One subtraction is enough, as 2 minor never exceeds 2 major.
        rem += 2 * minor;
        if (rem >= 2 * major) {
            rem -= 2 * major;
            b += sb;
        }
    }
}

void fillBox(const PixelBuffer& buf, long long left, long long top, long long right,
             long long bottom, QRgb c)
{
    left = std::max(left, 0LL);
    top = std::max(top, 0LL);
    right = std::min<long long>(right, buf.width);
    bottom = std::min<long long>(bottom, buf.height);
    // A box wholly outside the buffer comes out of the clamping empty or inverted; it must stop
    // here, before a pointer is formed from it.
    if (left >= right || top >= bottom)
        return;
    // One row by hand, the others copied: memcpy is much faster than a store loop.
    std::uint32_t* first = buf.bits + top * buf.stride + left;
    std::fill(first, first + (right - left), c);
    for (long long y = top + 1; y < bottom; ++y)
        std::memcpy(buf.bits + y * buf.stride + left, first, std::size_t(right - left) * 4);
}

namespace {

// Column range of one row, with both ends included. Adding takes the hull of old and new, which is
// exact here because a band with round ends is convex: its discs and quadrilateral leave no gap in
// a row.
struct Interval {
    double lo = 1, hi = 0;  // empty unless lo <= hi
    bool empty() const { return lo > hi; }
    void add(double a, double b)
    {
        if (empty()) {
            lo = std::min(a, b);
            hi = std::max(a, b);
        } else {
            lo = std::min({lo, a, b});
            hi = std::max({hi, a, b});
        }
    }
};

// The part of row y inside the disc around (cx, cy).
void addDisc(Interval& iv, double cx, double cy, double r, double y)
{
    const double dy = y - cy;
    // Keeps the root's argument from going negative; a row that just touches the disc adds a
    // single point.
    if (std::fabs(dy) <= r) {
        const double h = std::sqrt(r * r - dy * dy);
        iv.add(cx - h, cx + h);
    }
}

// The part of row y inside the convex quadrilateral p[0..3].
void addQuad(Interval& iv, const double (&px)[4], const double (&py)[4], double y)
{
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const double ya = py[i], yb = py[j];
        if (y < std::min(ya, yb) || y > std::max(ya, yb))
            continue;
        // A horizontal edge adds its whole length, as the crossing formula below would divide by
        // zero. Other edges add one crossing each, and the hull of the crossings is the row's
        // part.
        if (ya == yb)
            iv.add(px[i], px[j]);
        else {
            const double x = px[i] + (px[j] - px[i]) * (y - ya) / (yb - ya);
            iv.add(x, x);
        }
    }
}

} // namespace

void rasterWideLineAt(const PixelBuffer& buf, double ax, double ay, double bx, double by, double r,
                      QRgb c)
{
    const double dx = bx - ax, dy = by - ay, len = std::sqrt(dx * dx + dy * dy);
    // Normal of length r. For a zero-length segment it is zero, so the quadrilateral shrinks to a
    // point and the discs alone draw a dot.
    const double nx = len > 0 ? -dy / len * r : 0, ny = len > 0 ? dx / len * r : 0;
    const double qx[4] = {ax + nx, bx + nx, bx - nx, ax - nx};
    const double qy[4] = {ay + ny, by + ny, by - ny, ay - ny};
    const double top = std::max<double>(std::min(ay, by) - r, 0);
    const double bottom = std::min<double>(std::max(ay, by) + r, buf.height - 1);
    // Pixel centres lie on whole numbers, so ceil and floor pick the rows whose centre is covered:
    // ay = by = 3 with r = 1.5 gives rows 2 to 4.
    for (long long y = (long long)std::ceil(top); y <= (long long)std::floor(bottom); ++y) {
        Interval iv;
        addDisc(iv, ax, ay, r, y);
        addDisc(iv, bx, by, r, y);
        addQuad(iv, qx, qy, y);
        if (iv.empty())
            continue;
        // Clamped while still double, so that far-away ends fit the integer conversion.
        const double lo = std::max<double>(std::ceil(iv.lo), 0);
        const double hi = std::min<double>(std::floor(iv.hi), buf.width - 1);
        if (lo <= hi)
            fillBox(buf, (long long)lo, y, (long long)hi + 1, y + 1, c);
    }
}

namespace {

// Half-open column span of the ellipse inscribed in the box at row y. Each
// row of the box gets at least its middle pixel(s), and the middle row(s)
// reach the box's outer columns, so the ellipse touches every side.
struct Span {
    long long lo = 0, hi = 0;
};

Span ellipseSpan(long long left, long long top, long long right, long long bottom, long long y)
{
    // Callers ask for rows just outside the box and for inner boxes shrunk past nothing; both get
    // the empty span.
    if (left >= right || top >= bottom || y < top || y >= bottom)
        return {};
    const double cx = (left + right - 1) / 2.0, cy = (top + bottom - 1) / 2.0;
    const double rx = (right - left) / 2.0, ry = (bottom - top) / 2.0;
    // Measured to the row's edge nearest the centre, not to its middle, which lets the middle row
    // reach the full width. In a 5 x 5 box at 0, row 0 has dy = 1.5 and hw = 1.5, giving columns 1
    // to 3; row 2 has dy = 0 and hw = 2, giving 0 to 4.
    const double dy = std::max(std::fabs(double(y) - cy) - 0.5, 0.0);
    const double q = 1 - (dy / ry) * (dy / ry);
    const double hw = rx * std::sqrt(std::max<double>(q, 0)) - 0.5;
    // The 1e-9 keeps rounding noise from dropping a column whose centre lies exactly on the limit.
    Span s{(long long)std::ceil(cx - hw - 1e-9), (long long)std::floor(cx + hw + 1e-9) + 1};
    // No pixel centre fell inside: take the middle column, or the middle two when the width is
    // even.
    if (s.lo >= s.hi)
        s = {(long long)std::floor(cx), (long long)std::ceil(cx) + 1};
    return s;
}

} // namespace

void rasterEllipse(const PixelBuffer& buf, long long left, long long top, long long right,
                   long long bottom, int w, QRgb pen, QRgb fill)
{
    // Splits the pen around the rim, with the odd pixel of an even width going inwards: w = 4 puts
    // 1 outside and 3 inside.
    const long long out = (w - 1) / 2, in = w - out;
    const long long l = left - out, t = top - out, r = right + out, b = bottom + out;
    for (long long y = std::max(t, 0LL); y < std::min<long long>(b, buf.height); ++y) {
        const Span s = ellipseSpan(l, t, r, b, y);
        // The whole span is drawn in the pen first and the inside then painted over it, so the
        // outline is what the fill leaves.
        fillBox(buf, s.lo, y, s.hi, y + 1, pen);
        Span inside;
        if (w <= 1) {
            // Inside: pixels whose four neighbours are all in the ellipse.
            const Span up = ellipseSpan(l, t, r, b, y - 1), down = ellipseSpan(l, t, r, b, y + 1);
            inside = {std::max({s.lo + 1, up.lo, down.lo}), std::min({s.hi - 1, up.hi, down.hi})};
            // The first and last rows have no neighbour on one side and stay all outline. In the 5
            // x 5 box, row 1 fills column 2 only and row 2 columns 1 to 3.
            if (up.lo >= up.hi || down.lo >= down.hi)
                inside = {};
        } else {
            inside = ellipseSpan(left + in, top + in, right - in, bottom - in, y);
            // Leaves at least one pen pixel at either end of the row. If the pen is too thick for
            // an inner box, the inside is empty and the ellipse is solid pen.
            inside = {std::max(inside.lo, s.lo + 1), std::min(inside.hi, s.hi - 1)};
        }
        if (inside.lo < inside.hi)
            fillBox(buf, inside.lo, y, inside.hi, y + 1, fill);
    }
}

namespace {

// One Sutherland-Hodgman pass against the half-plane where inside(p) holds.
template <typename Inside, typename Cut>
QPolygonF clipPass(const QPolygonF& in, Inside inside, Cut cut)
{
    QPolygonF out;
    if (in.isEmpty())
        return out;
    // Starting from the last point covers the closing edge, so the outline need not repeat its
    // first point.
    QPointF prev = in.back();
    bool prevIn = inside(prev);
    for (const QPointF& cur : in) {
        const bool curIn = inside(cur);
        // The cut goes in before the current point to keep the outline's order. Against x >= 0,
        // the triangle (-2, 0), (2, 0), (2, 4) becomes (0, 2), (0, 0), (2, 0), (2, 4).
        if (curIn != prevIn)
            out << cut(prev, cur);
        if (curIn)
            out << cur;
        prev = cur;
        prevIn = curIn;
    }
    return out;
}

// Called only for edges with one end on each side of the line, so the divisor is not zero. The cut
// coordinate is set to x itself, free of rounding; atY does the same for y.
QPointF atX(const QPointF& p, const QPointF& q, double x)
{
    return {x, p.y() + (q.y() - p.y()) * (x - p.x()) / (q.x() - p.x())};
}

QPointF atY(const QPointF& p, const QPointF& q, double y)
{
    return {p.x() + (q.x() - p.x()) * (y - p.y()) / (q.y() - p.y()), y};
}

} // namespace

QPolygonF clipPolygon(const std::vector<QPoint>& points, const QRectF& r)
{
    QPolygonF poly;
    poly.reserve(qsizetype(points.size()));
    for (const QPoint& p : points)
        poly << QPointF(p);
    const double l = r.left(), rt = r.right(), t = r.top(), b = r.bottom();
    // Each pass works on the previous one's result, which may already be empty. The outline can
    // gain edges running along r, so the result suits filling, not drawing the outline.
    poly = clipPass(poly, [&](QPointF p) { return p.x() >= l; },
                    [&](QPointF p, QPointF q) { return atX(p, q, l); });
    poly = clipPass(poly, [&](QPointF p) { return p.x() <= rt; },
                    [&](QPointF p, QPointF q) { return atX(p, q, rt); });
    poly = clipPass(poly, [&](QPointF p) { return p.y() >= t; },
                    [&](QPointF p, QPointF q) { return atY(p, q, t); });
    poly = clipPass(poly, [&](QPointF p) { return p.y() <= b; },
                    [&](QPointF p, QPointF q) { return atY(p, q, b); });
    return poly;
}
