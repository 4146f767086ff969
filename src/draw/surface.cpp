// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw/surface.h"

#include "draw/devicescale.h"
#include "draw/fonts.h"
#include "draw/raster.h"

#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr QRgb opaque(QRgb c) { return c | 0xFF000000u; }

// Saturating conversion for positions computed in 64 bits.
int toInt(long long v) { return int(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Box rule: columns min..max-1 and rows likewise, as half-open bounds.
struct Box {
    long long left, top, right, bottom;
};

Box ordered(int x1, int y1, int x2, int y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

} // namespace

Surface::Surface(int width, int height) : width_(width), height_(height)
{
    setFont(WindowFontHeight);
}

Surface::~Surface() { finishPainting(); }

Surface::Surface(const Surface& other) { *this = other; }

Surface& Surface::operator=(const Surface& other)
{
    if (this == &other)
        return *this;
    finishPainting();
    fills_.discard();
    img_ = other.image();
    width_ = other.width_;
    height_ = other.height_;
    scale_ = other.scale_;
    lineClip_ = other.lineClip_;
    palette_ = other.palette_;
    pen_ = other.pen_;
    penWidth_ = other.penWidth_;
    fill_ = other.fill_;
    fontColor_ = other.fontColor_;
    font_ = other.font_;
    metrics_ = other.metrics_;
    shapedTexts_.clear();
    bufferStale_ = true;
    fontHeight_ = other.fontHeight_;
    pos_ = other.pos_;
    recording_ = other.recording_;
    record_ = other.record_;
    return *this;
}

int Surface::width() const { return width_; }
int Surface::height() const { return height_; }

void Surface::setScale(double k)
{
    k = std::isnan(k) ? 1.0 : std::clamp(k, MinScale, MaxScale);
    if (k == scale_)
        return;
    finishPainting();
    fills_.discard();
    scale_ = k;
    img_ = QImage();
    bufferStale_ = true;
}

bool Surface::isBlank() const
{
    return img_.isNull() && fills_.empty();
}

QSize Surface::deviceSize() const
{
    return {int(edge(width_)), int(edge(height_))};
}

void Surface::makeImage() const
{
    if (!img_.isNull())
        return;
    img_ = QImage(deviceSize(), QImage::Format_RGB32);
    img_.setDevicePixelRatio(scale_);
    img_.fill(color::Background);
    bufferStale_ = true;
}

const QImage& Surface::image() const
{
    makeImage();
    writeFills();
    finishPainting();
    bufferStale_ = true;  // the caller may keep a copy that shares the pixels
    return img_;
}

QRgb Surface::pixel(int x, int y) const
{
    makeImage();
    writeFills();
    finishPainting();
    if (scale_ == 1.0)
        return img_.pixel(x, y);
    return img_.pixel(int(std::min<long long>(edge(x), img_.width() - 1)),
                      int(std::min<long long>(edge(y), img_.height() - 1)));
}

long long Surface::edge(long long v) const { return deviceEdge(v, scale_); }

QPainter& Surface::painter()
{
    buffer();  // writes queued boxes, detaches from any copy handed out before
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&img_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        // QPainter scales by the image's ratio only from 1 upwards.
        const double byDevice = std::max(1.0, img_.devicePixelRatio());
        if (scale_ != byDevice)
            painter_->scale(scale_ / byDevice, scale_ / byDevice);
    }
    return *painter_;
}

void Surface::finishPainting() const
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void Surface::setFont(int height)
{
    fontHeight_ = height;
    font_ = QFont(windowFontFamily());
    font_.setPixelSize(std::max(1, height));
    metrics_ = QFontMetrics(font_);
}

void Surface::dsetlinestyle(int, int width, double) { penWidth_ = width; }

void Surface::dsettextstyle(int height, int, QRgb color)
{
    fontColor_ = inPalette(opaque(color), palette_);
    if (height != fontHeight_)
        setFont(height);
}

void Surface::dline(int x1, int y1, int x2, int y2)
{
    moveTo(x1, y1);
    lineTo(x2, y2);
}

void Surface::moveTo(int x, int y) { pos_ = QPoint(x, y); }

void Surface::lineTo(int x, int y)
{
    const QPoint from = pos_;
    pos_ = QPoint(x, y);
    if (from != pos_)
        segment(from.x(), from.y(), x, y);
}

// Direct access to the pixels, with the queued boxes written; detaches the
// image from copies handed out.
PixelBuffer Surface::buffer()
{
    writeFills();
    return rawBuffer();
}

PixelBuffer Surface::rawBuffer() const
{
    makeImage();
    if (bufferStale_) {
        bits_ = reinterpret_cast<std::uint32_t*>(img_.bits());
        bufferStale_ = false;
    }
    return {bits_, img_.bytesPerLine() / 4, img_.width(), img_.height()};
}

void Surface::writeFills() const
{
    if (!fills_.empty())
        fills_.write(rawBuffer());
}

// Box of device edges with its rim `in` pixels inwards and `out` outwards.
void Surface::queueBox(long long left, long long top, long long right, long long bottom, long long in,
                       long long out, QRgb rim, QRgb inside)
{
    if (fills_.size() >= FillQueue::MaxQueued)
        writeFills();
    const QSize device = deviceSize();
    fills_.add({left - out, top - out, right + out, bottom + out}, {left + in, top + in, right - in, bottom - in},
               rim, inside, device.width(), device.height());
}

void Surface::fillBox(long long left, long long top, long long right, long long bottom, QRgb c)
{
    queueBox(edge(left), edge(top), edge(right), edge(bottom), 0, 0, c, c);
}

// The part of the buffer inside the line clip (in device pixels), as a
// buffer of its own whose pixel (0, 0) is the rectangle's top left corner.
PixelBuffer Surface::clippedBuffer(std::int64_t& dx, std::int64_t& dy)
{
    PixelBuffer buf = buffer();
    dx = dy = 0;
    if (lineClip_.isEmpty())
        return buf;
    const std::int64_t left = std::clamp<std::int64_t>(edge(lineClip_.left()), 0, buf.width);
    const std::int64_t top = std::clamp<std::int64_t>(edge(lineClip_.top()), 0, buf.height);
    const std::int64_t right = std::clamp<std::int64_t>(edge(lineClip_.right() + 1LL), left, buf.width);
    const std::int64_t bottom = std::clamp<std::int64_t>(edge(lineClip_.bottom() + 1LL), top, buf.height);
    buf.bits += top * buf.stride + left;
    buf.width = static_cast<int>(right - left);
    buf.height = static_cast<int>(bottom - top);
    dx = left;
    dy = top;
    return buf;
}

// A thin line becomes n = k rounded parallel device lines side by side
// across its major direction, each leaving out the end pixel: for
// axis-parallel lines a solid run from the start block's edge to the end
// block's, n pixels thick; for slanted ones steps at device resolution.
// Along the major direction the start sits in the block's corner facing the
// direction of travel, so both directions cover the same pixels. A wide line
// is the band k times its width (rounded) around the device centres of its
// logical end pixels, snapped so an axis-parallel band has whole pixels.
void Surface::segment(int x1, int y1, int x2, int y2)
{
    const double k = scale_;
    std::int64_t dx = 0, dy = 0;
    if (penWidth_ <= 1) {
        const bool xMajor = std::llabs(edge(x2) - edge(x1)) >= std::llabs(edge(y2) - edge(y1));
        auto major = [&](int from, int to, int v) { return to < from ? edge(v + 1LL) - 1 : edge(v); };
        const PixelBuffer buf = clippedBuffer(dx, dy);
        const std::int64_t ax = (xMajor ? major(x1, x2, x1) : edge(x1)) - dx;
        const std::int64_t bx = (xMajor ? major(x1, x2, x2) : edge(x2)) - dx;
        const std::int64_t ay = (xMajor ? edge(y1) : major(y1, y2, y1)) - dy;
        const std::int64_t by = (xMajor ? edge(y2) : major(y1, y2, y2)) - dy;
        const int n = deviceWidth(1, k);
        for (std::int64_t j = 0; j < n; ++j) {
            const std::int64_t jx = xMajor ? 0 : j, jy = xMajor ? j : 0;
            rasterThinLine(buf, ax + jx, ay + jy, bx + jx, by + jy, pen_);
        }
        return;
    }
    const int w = deviceWidth(penWidth_, k);
    const double shift = penWidth_ % 2 == 0 ? 0.5 : 0.0;
    auto device = [&](int v) {
        const double c = k * (v + shift + 0.5) - 0.5;  // pixel-centre coordinates
        return w % 2 ? std::round(c) : std::floor(c) + 0.5;
    };
    const double r = w / 2.0 + (w % 2 ? 1e-9 : -1e-9);
    const PixelBuffer buf = clippedBuffer(dx, dy);
    const double sx = static_cast<double>(dx), sy = static_cast<double>(dy);
    rasterWideLineAt(buf, device(x1) - sx, device(y1) - sy, device(x2) - sx, device(y2) - sy, r, pen_);
}

// Outline in the pen (a band of pen width centred on the box's outermost
// pixels), inside in the fill colour. Worked out in device pixels: the
// box's snapped edges, the outline k times the pen width rounded.
void Surface::box(int x1, int y1, int x2, int y2)
{
    const Box o = ordered(x1, y1, x2, y2);
    if (o.left == o.right || o.top == o.bottom)
        return;
    const long long w = std::max(1, penWidth_);
    const long long logicalOut = (w - 1) / 2;
    const long long wd = deviceWidth(int(w), scale_);
    const long long out = std::llround(double(logicalOut) * scale_);
    queueBox(edge(o.left), edge(o.top), edge(o.right), edge(o.bottom), wd - out, out, pen_, fill_);
}

void Surface::Kasten(int x1, int y1, int x2, int y2, QRgb color)
{
    fill_ = inPalette(opaque(color), palette_);
    box(x1, y1, x2, y2);
}

void Surface::rectangle(int x1, int y1, int x2, int y2) { box(x1, y1, x2, y2); }

void Surface::ellipse(int x1, int y1, int x2, int y2)
{
    const Box o = ordered(x1, y1, x2, y2);
    if (o.left >= o.right || o.top >= o.bottom)
        return;
    const int w = deviceWidth(penWidth_, scale_);
    rasterEllipse(buffer(), edge(o.left), edge(o.top), edge(o.right), edge(o.bottom), w, pen_, fill_);
}

// Inside filled by Qt (alternating rule), outline drawn with the surface's own
// lines so it follows the same pixel rules as every other line.
void Surface::polygon(const std::vector<QPoint>& points)
{
    if (points.size() < 2)
        return;
    const double margin = 8.0;
    const QRectF area(-margin, -margin, width() + 2 * margin, height() + 2 * margin);
    const bool inside = std::all_of(points.begin(), points.end(),
                                    [&](const QPoint& q) { return area.contains(QPointF(q)); });
    QPainter& p = painter();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(fill_));
    if (inside)
        p.drawPolygon(points.data(), int(points.size()), Qt::OddEvenFill);
    else if (const QPolygonF clipped = clipPolygon(points, area); clipped.size() >= 3)
        p.drawPolygon(clipped, Qt::OddEvenFill);
    for (size_t i = 0; i < points.size(); ++i) {
        const QPoint& a = points[i];
        const QPoint& b = points[(i + 1) % points.size()];
        if (a != b)
            segment(a.x(), a.y(), b.x(), b.y());
    }
}

int Surface::textWidth(const QString& text) const { return shaped(withPoint(text)).width; }

QString Surface::withPoint(const QString& text) const
{
    if (point_ == QLatin1Char('.'))
        return text;
    QString t = text;
    for (qsizetype i = 1; i + 1 < t.size(); ++i)
        if (t[i] == QLatin1Char('.') && t[i - 1].isDigit() && t[i + 1].isDigit())
            t[i] = point_;
    return t;
}

const Surface::ShapedText& Surface::shaped(const QString& text) const
{
    const QPair<int, QString> key(fontHeight_, text);
    if (auto it = shapedTexts_.constFind(key); it != shapedTexts_.constEnd())
        return *it;
    if (shapedTexts_.size() > 1024)
        shapedTexts_.clear();
    QTextLayout layout(text, font_);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    return *shapedTexts_.insert(key, {metrics_.horizontalAdvance(text), layout.glyphRuns()});
}

void Surface::textxy(int x, int y, int mode, const QString& text)
{
    if (mode < 1 || mode > 9 || text.isEmpty())
        return;
    const QString t = withPoint(text.left(100));
    const ShapedText& shape = shaped(t);
    const long long W = shape.width, H = fontHeight_;
    const int col = (mode - 1) / 3, row = (mode - 1) % 3;  // col: left/centre/right
    const long long left = x - (col == 0 ? 0 : col == 1 ? W / 2 : W);
    const long long top = y - (row == 0 ? H : row == 1 ? H / 2 : 0);
    fillBox(left, top, left + W, top + H, fill_);
    if (left + W > -H && left < width() + H && top + H > -H && top < height() + H) {
        QPainter& p = painter();
        p.setPen(QColor::fromRgb(fontColor_));
        // On the cell's snapped corner, so the glyphs sit in it as at k = 1;
        // unhinted scaled outlines may reach a pixel past it: kept inside.
        const QPointF at(double(edge(left)) / scale_, double(edge(top)) / scale_);
        if (scale_ != 1.0)
            p.setClipRect(QRectF(at, QPointF(double(edge(left + W)) / scale_, double(edge(top + H)) / scale_)));
        for (const QGlyphRun& run : shape.runs)
            p.drawGlyphRun(at, run);
        if (scale_ != 1.0)
            p.setClipping(false);
    }
    pos_ = QPoint(toInt(left + W), toInt(top));
    if (recording_)
        record_.push_back({x, y, mode, t, fontHeight_, fontColor_, fill_,
                           textCell(x, y, mode, static_cast<int>(W), static_cast<int>(H)), recordTag_,
                           recordGroup_});
}

void Surface::clear()
{
    finishPainting();
    // Covers, and so drops, whatever is still queued.
    const QRgb ground = inPalette(color::Background, palette_);
    if (img_.isNull() && ground == color::Background) {
        fills_.discard();  // the image is made in that colour
    } else {
        const QSize device = deviceSize();
        queueBox(0, 0, device.width(), device.height(), 0, 0, ground, ground);
    }
    fill_ = ground;
    fontColor_ = inPalette(color::WindowText, palette_);
    if (fontHeight_ != WindowFontHeight)
        setFont(WindowFontHeight);
}

void Surface::setPenColor(QRgb c) { pen_ = inPalette(opaque(c), palette_); }
void Surface::setFillColor(QRgb c) { fill_ = inPalette(opaque(c), palette_); }
void Surface::setPalette(Palette p) { palette_ = p; }
QRgb Surface::penColor() const { return pen_; }
int Surface::penWidth() const { return penWidth_; }
QRgb Surface::fillColor() const { return fill_; }
int Surface::fontHeight() const { return fontHeight_; }
QRgb Surface::fontColor() const { return fontColor_; }
QPoint Surface::position() const { return pos_; }

void Surface::setRecording(bool on) { recording_ = on; }

QRect textCell(int x, int y, int mode, int width, int height)
{
    const int col = (mode - 1) / 3, row = (mode - 1) % 3;
    const int left = x - (col == 0 ? 0 : col == 1 ? width / 2 : width);
    const int top = y - (row == 0 ? height : row == 1 ? height / 2 : 0);
    return QRect(left, top, width, height);
}

QRect Surface::textCellAt(int x, int y, int mode, const QString& text) const
{
    const QString t = withPoint(text.left(100));
    return textCell(x, y, mode, shaped(t).width, fontHeight_);
}
const std::vector<TextRecord>& Surface::recordedTexts() const { return record_; }
void Surface::clearRecord() { record_.clear(); }
