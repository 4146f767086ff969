// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface: an 833 x 706 image with a persistent drawing state
// (pen colour and width, fill colour, font height and colour, current
// position). Boxes and text cells are queued (fillqueue.h) and written
// before anything else touches or reads the pixels; every other primitive
// draws into the image at once.
//
// The surface has a scale factor k, also a fractional one (the window's
// design scale times the screen's pixel ratio): the image then has about
// k x k device pixels per logical pixel (devicePixelRatio k), and every
// primitive draws at device resolution from its logical coordinates. Boxes,
// text cells and axis-parallel lines cover whole device pixels between
// snapped edges (devicescale.h), lines and outlines k rounded wide; slanted
// lines, ellipses, polygons and texts are finer. At k = 1 nothing differs
// from an unscaled surface.
#pragma once

#include "draw/fillqueue.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPair>
#include <QRect>
#include <QImage>
#include <QRgb>

#include "draw/palette.h"
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;
struct PixelBuffer;

// One text the surface wrote (a valid mode and a non-empty text); recorded
// only while enabled.
struct TextRecord {
    int x = 0, y = 0, mode = 0;
    QString text;          // as drawn (after the 100-character cut)
    int fontHeight = 0;
    QRgb fontColor = 0;
    QRgb fillColor = 0;
    QRect cell;            // the opaque cell, logical pixels
    int tag = 0;           // the record tag set when it was drawn
    int group = 0;         // the record group, one per picture
};

// The cell of a text width x height placed at (x, y) by textxy's mode.
QRect textCell(int x, int y, int mode, int width, int height);

// The picture's size in design pixels.
inline constexpr int PictureWidth = 833;
inline constexpr int PictureHeight = 706;

inline constexpr int WindowFontHeight = 11;

class Surface {
public:
    explicit Surface(int width = PictureWidth, int height = PictureHeight);
    ~Surface();
    Surface(const Surface& other);
    Surface& operator=(const Surface& other);

    // Logical size.
    int width() const;
    int height() const;
    // Device pixels per logical pixel (0.25 to 4). Changing it starts a new,
    // cleared image; the drawing state stays.
    // The scale factor k takes values from MinScale to MaxScale.
    static constexpr double MinScale = 0.25;
    static constexpr double MaxScale = 4.0;
    double scale() const { return scale_; }
    // Colours given from now on pass through this palette (screen: as given).
    void setPalette(Palette p);
    Palette palette() const { return palette_; }
    // The decimal point of the numbers in the texts written from now on: "."
    // as designed; a printed sheet in a decimal-comma language sets ','.
    void setDecimalPoint(QChar point) { point_ = point; }
    QChar decimalPoint() const { return point_; }
    void setScale(double k);
    // The picture as drawn so far (finishes any pending painting); its size
    // is the logical size times the scale, its devicePixelRatio the scale.
    const QImage& image() const;
    // The size image() has, known without making the image.
    QSize deviceSize() const;
    // Nothing drawn since the last change of scale or the last clear in the
    // window background: the picture is that background, and reading it
    // would only make the image.
    bool isBlank() const;
    // The logical pixel (x, y); for a scale k != 1 its top-left device pixel.
    QRgb pixel(int x, int y) const;

    // Primitives
    void dsetlinestyle(int style, int width, double weight);
    void dsettextstyle(int height, int direction, QRgb color);
    void dline(int x1, int y1, int x2, int y2);
    // Lines drawn from now on keep to this rectangle (logical pixels, edges
    // included); an empty one lifts the limit. Texts and boxes are not limited.
    void setLineClip(const QRect& r) { lineClip_ = r; }
    void Kasten(int x1, int y1, int x2, int y2, QRgb color);
    void textxy(int x, int y, int mode, const QString& text);

    // Direct surface operations
    void setPenColor(QRgb c);
    void setFillColor(QRgb c);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    void polygon(const std::vector<QPoint>& points);
    int textWidth(const QString& text) const;
    // text with the decimal point of its numbers (a "." between digits) set.
    QString withPoint(const QString& text) const;
    // Window background everywhere; font back to the window font, fill colour
    // back to the background. Pen colour and width stay.
    void clear();

    // Drawing state, readable for tests and callers that must restore it.
    QRgb penColor() const;
    int penWidth() const;
    QRgb fillColor() const;
    int fontHeight() const;
    QRgb fontColor() const;
    QPoint position() const;

    // Text record for tests of the picture's texts.
    void setRecording(bool on);
    const std::vector<TextRecord>& recordedTexts() const;
    void clearRecord();
    // Tags the texts recorded from now on, so a test can tell the layers apart.
    void setRecordTag(int tag) { recordTag_ = tag; }
    // Starts a new group of recorded texts: one picture's.
    void startRecordGroup() { ++recordGroup_; }
    // The cell textxy would fill for text at (x, y) in the current font.
    QRect textCellAt(int x, int y, int mode, const QString& text) const;

private:
    // A text laid out once in the current font: drawing it again skips shaping.
    struct ShapedText {
        int width = 0;
        QList<QGlyphRun> runs;
    };
    const ShapedText& shaped(const QString& text) const;

    QPainter& painter();
    void finishPainting() const;
    // The image is made, filled with the window background, only once
    // something draws or reads it: a window that starts at another scale
    // than the one it was built at, with the start panel over the picture,
    // never pays for pixels nobody saw.
    void makeImage() const;
    // Writes the queued boxes; every path that reads or draws pixels
    // otherwise calls this first.
    void writeFills() const;
    void queueBox(long long left, long long top, long long right, long long bottom, long long in,
                  long long out, QRgb rim, QRgb inside);
    void setFont(int height);
    PixelBuffer buffer();
    PixelBuffer rawBuffer() const;
    PixelBuffer clippedBuffer(std::int64_t& dx, std::int64_t& dy);
    void segment(int x1, int y1, int x2, int y2);
    void fillBox(long long left, long long top, long long right, long long bottom, QRgb c);
    void box(int x1, int y1, int x2, int y2);
    // Device edge of a logical coordinate.
    long long edge(long long v) const;

    // Mutable: the queued boxes are written when a const reader asks for the image.
    mutable QImage img_;
    int width_ = 0, height_ = 0;
    double scale_ = 1;
    QRect lineClip_;
    Palette palette_ = Palette::Screen;
    QChar point_ = QLatin1Char('.');
    // Opened on the first painter-drawn primitive, closed when the image is read.
    mutable std::unique_ptr<QPainter> painter_;
    QRgb pen_ = 0xFF000000;
    int penWidth_ = 1;
    QRgb fill_ = color::Background;
    int fontHeight_ = WindowFontHeight;
    QRgb fontColor_ = color::WindowText;
    QFont font_;
    QFontMetrics metrics_{font_};
    // Keyed by font height and text: a picture switches heights many times,
    // and shaping its texts again each time cost more than all its lines.
    mutable QHash<QPair<int, QString>, ShapedText> shapedTexts_;
    // Cached pixel access; renewed after the image may have been shared or reallocated.
    mutable bool bufferStale_ = true;
    mutable std::uint32_t* bits_ = nullptr;
    mutable FillQueue fills_;
    QPoint pos_;
    bool recording_ = false;
    int recordTag_ = 0;
    int recordGroup_ = 0;
    std::vector<TextRecord> record_;
};
