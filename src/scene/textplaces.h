// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the texts of the own function's picture apart and inside the plot
// window: each text tries its designed place first, then places moved into
// the window and up or down, and shorter forms of its numbers. The built-in
// functions' texts go to their designed places as they always have.
#pragma once

#include <QLine>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

class Surface;

struct TextAnchor {
    int x = 0, y = 0, mode = 1;
};

class TextPlaces {
public:
    TextPlaces(Surface& z, QRect frame, bool active);

    bool active() const { return active_; }
    const QRect& frame() const { return frame_; }
    // Inside the window and clear of every text placed so far.
    bool fits(const QRect& r) const;
    void take(const QRect& r) { taken_.push_back(r); }
    // A figure no text may cover, not itself a text.
    void avoid(const QRect& r) { avoided_.push_back(r); }
    // A line texts keep clear of where they can: a text crosses it only
    // when no place clear of it is left.
    void avoidLine(const QLine& l)
    {
        if (!l.isNull()) lines_.push_back(l);
    }
    void forgetLines() { lines_.clear(); }
    // The cells of every text and block placed so far.
    const std::vector<QRect>& placedCells() const { return taken_; }

    // Draws the first form (longest first) that fits at one of the anchors
    // or near it; false when none fits, and then nothing is drawn. Inactive:
    // the first form at the first anchor.
    bool place(const QStringList& forms, const std::vector<TextAnchor>& anchors);
    bool place(const QString& text, const std::vector<TextAnchor>& anchors)
    {
        return place(QStringList{text}, anchors);
    }
    // Only at the anchors themselves, never moved.
    bool placeExactly(const QStringList& forms, const std::vector<TextAnchor>& anchors);

    // Top left corner for a block of the given size: the first corner, or
    // one near it, where it fits. False when there is none.
    bool placeBlock(QSize size, const std::vector<QPoint>& corners, QPoint& at);

private:
    bool tryAt(const QStringList& forms, TextAnchor a);
    bool placeNear(const QStringList& forms, const std::vector<TextAnchor>& anchors);
    bool crossesLine(const QRect& r) const;
    bool blockNear(QSize size, const std::vector<QPoint>& corners, QPoint& at);
    // a moved so that a cell of size lies inside the window, if it can.
    TextAnchor intoFrame(TextAnchor a, const QRect& cell) const;

    Surface& z_;
    QRect frame_;
    bool active_;
    std::vector<QRect> taken_;
    std::vector<QRect> avoided_;
    std::vector<QLine> lines_;
    bool clearOfLines_ = false;
};

// value written with decimals stays within 0.05 % of it (about four
// significant digits): a shortened text never shows a place such as -0.75
// as -0.8, nor a value as 0 unless it is 0.
bool formIsClose(double value, int decimals);
// value written with decimals 8, 6, 4, 3, 2, 1, 0 (as many as given first):
// the forms of one number from the longest to the shortest, as far as a
// form stays within 0.05 % of the value.
QStringList numberForms(double value, int decimals);
