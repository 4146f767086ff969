// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/textplaces.h"

#include "draw/surface.h"
#include "math/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Moves tried around a place: rows of about one text line up and down.
constexpr int Step = 22;
// Eight steps of 22 reach 176 pixels up or down.
constexpr int Tries = 8;

std::vector<int> offsets()
{
    // The unmoved place comes first, then 22, -22, 44, -44 and so on, so the smallest move that
    // fits wins, and down is tried before up.
    std::vector<int> d{0};
    for (int i = 1; i <= Tries; ++i) {
        d.push_back(i * Step);
        d.push_back(-i * Step);
    }
    return d;
}

}  // namespace

TextPlaces::TextPlaces(Surface& z, QRect frame, bool active) : z_(z), frame_(frame), active_(active) {}

namespace {

// Whether the segment meets the box (Liang-Barsky): constant work per line,
// however long the line and however many places a text tries.
bool segmentMeets(const QLine& l, double left, double top, double right, double bottom)
{
    const double dx = l.dx(), dy = l.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {l.x1() - left, right - l.x1(), l.y1() - top, bottom - l.y1()};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // The line runs parallel to this edge and lies outside it. A line of zero length takes
            // this branch four times and so is tested as a point.
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        // t0 is the latest entry and t1 the earliest exit along the line. From x = 0 to 10 against
        // a box from 4 to 6, they become 0.4 and 0.6, so the line meets it.
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

// Whether any line to keep clear of meets the cell.
bool TextPlaces::crossesLine(const QRect& r) const
{
    // The line's pixels are whole points: one pixel and a half of rounding
    // around the cell.
    const QRect near = r.adjusted(-1, -1, 1, 1);
    for (const QLine& l : lines_)
        if (segmentMeets(l, near.left() - 0.5, near.top() - 0.5, near.right() + 0.5, near.bottom() + 0.5))
            return true;
    return false;
}

bool TextPlaces::fits(const QRect& r) const
{
    if (!frame_.contains(r))
        return false;
    // Lines count only while clearOfLines_ is set; the frame and the taken and avoided cells below
    // hold in both passes.
    if (clearOfLines_ && crossesLine(r))
        return false;
    for (const std::vector<QRect>* cells : {&taken_, &avoided_})
        for (const QRect& t : *cells)
            if (t.intersects(r))
                return false;
    return true;
}

TextAnchor TextPlaces::intoFrame(TextAnchor a, const QRect& cell) const
{
    // A cell larger than the frame cannot be moved inside, so its anchor stays as it is and fits
    // refuses it.
    if (cell.width() > frame_.width() || cell.height() > frame_.height())
        return a;
    // The anchor moves by just as much as the cell sticks out, which works wherever the mode puts
    // the cell around it: a cell ending at 712 in a frame ending at 700 moves 12 to the left.
    if (cell.left() < frame_.left())
        a.x += frame_.left() - cell.left();
    else if (cell.right() > frame_.right())
        a.x -= cell.right() - frame_.right();
    if (cell.top() < frame_.top())
        a.y += frame_.top() - cell.top();
    else if (cell.bottom() > frame_.bottom())
        a.y -= cell.bottom() - frame_.bottom();
    return a;
}

bool TextPlaces::tryAt(const QStringList& forms, TextAnchor a)
{
    // The first form that fits is drawn, so callers list the fullest form first. Its cell is taken
    // at once, which keeps later texts off it.
    for (const QString& t : forms) {
        const QRect cell = z_.textCellAt(a.x, a.y, a.mode, t);
        if (fits(cell)) {
            z_.textxy(a.x, a.y, a.mode, t);
            take(cell);
            return true;
        }
    }
    return false;
}

bool TextPlaces::placeExactly(const QStringList& forms, const std::vector<TextAnchor>& anchors)
{
    if (forms.isEmpty() || anchors.empty())
        return false;
    // An inactive object draws the first form at the first anchor without testing for room, but
    // still records its cell.
    if (!active_) {
        const TextAnchor& a = anchors[0];
        take(z_.textCellAt(a.x, a.y, a.mode, forms[0]));
        z_.textxy(a.x, a.y, a.mode, forms[0]);
        return true;
    }
    // Anchors go before forms: a short form at the first anchor wins over the full form at the
    // second.
    for (const TextAnchor& a : anchors)
        if (tryAt(forms, a))
            return true;
    return false;
}

bool TextPlaces::place(const QStringList& forms, const std::vector<TextAnchor>& anchors)
{
    if (!active_)
        return placeExactly(forms, anchors);
    // First only places clear of the lines, then any place.
    clearOfLines_ = !lines_.empty();
    const bool clear = placeNear(forms, anchors);
    // Must be cleared before the second pass, in which a text across a line is better than no
    // text.
    clearOfLines_ = false;
    return clear || placeNear(forms, anchors);
}

bool TextPlaces::placeNear(const QStringList& forms, const std::vector<TextAnchor>& anchors)
{
    // Every anchor is tried unmoved before one is shifted, so the second anchor's own place beats
    // a shift from the first.
    if (placeExactly(forms, anchors))
        return true;
    for (const TextAnchor& a : anchors) {
        // Offset 0 is not a mere repeat, because intoFrame may now push the text sideways.
        for (int d : offsets()) {
            TextAnchor moved{a.x, a.y + d, a.mode};
            // The shortest form decides the move into the window.
            moved = intoFrame(moved, z_.textCellAt(moved.x, moved.y, moved.mode, forms.back()));
            if (tryAt(forms, moved))
                return true;
        }
    }
    return false;
}

bool TextPlaces::placeBlock(QSize size, const std::vector<QPoint>& corners, QPoint& at)
{
    // As for a text: first only places clear of the lines, then any place.
    clearOfLines_ = active_ && !lines_.empty();
    // Only reserves the room and draws nothing; when both passes fail, at keeps the caller's
    // value.
    const bool clear = blockNear(size, corners, at);
    clearOfLines_ = false;
    return clear || blockNear(size, corners, at);
}

bool TextPlaces::blockNear(QSize size, const std::vector<QPoint>& corners, QPoint& at)
{
    for (const QPoint& c : corners) {
        for (int d : offsets()) {
            QRect r(QPoint(c.x(), c.y() + d), size);
            // The 3 merely fills the mode field: intoFrame shifts x and y only, and the block's
            // top left corner serves as the anchor.
            const TextAnchor moved = intoFrame({r.left(), r.top(), 3}, r);
            r.moveTopLeft(QPoint(moved.x, moved.y));
            if (fits(r)) {
                take(r);
                at = r.topLeft();
                return true;
            }
        }
    }
    return false;
}

bool formIsClose(double value, int decimals)
{
    constexpr double Closeness = 5e-4;
    // The tolerance is relative: 2.346 for 2.34567 is off by 0.00033 and passes the limit of
    // 0.00117, while 2.35 is off by 0.0043 and fails.
    return std::fabs(st(1, decimals, value).toDouble() - value) <= Closeness * std::fabs(value);
}

QStringList numberForms(double value, int decimals)
{
    QStringList forms;
    for (int d : {8, 6, 4, 3, 2, 1, 0}) {
        if (d > decimals)
            continue;
        const QString t = st(1, d, value);
        // The first form is exempt, so even a tiny value that rounds badly gets a text. After
        // that, the first form that is too coarse ends the list.
        if (!forms.isEmpty() && !formIsClose(value, d))
            break;
        if (forms.isEmpty() || forms.back() != t)
            forms << t;
    }
    // Runs from most to fewest decimals, the order tryAt and placeNear rely on.
    return forms;
}
