// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/controls.h"

#include "app/window/captionfit.h"
#include "app/window/designscale.h"
#include "app/window/startpicture.h"
#include "draw/fonts.h"
#include "draw/surface.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <cmath>

PaintBox::PaintBox(const Surface* surface, QWidget* parent) : QWidget(parent), surface_(surface)
{
    setFocusPolicy(Qt::NoFocus);
    // Qt then erases nothing before a paint, so paintEvent() must cover the whole box;
    // placeControl() sizes it to the picture for that. A box without a surface paints nothing and
    // leaves its parent's background visible.
    if (surface_)
        setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize PaintBox::pictureSize() const
{
    if (!surface_)
        return {};
    const QSize device = surface_->deviceSize();
    const double d = devicePixelRatioF();
    // Rounds up so that no device pixel is cut off: 1001 pixels at ratio 1.25 are 800.8, so 801.
    // The 1e-9 keeps a division that lands a hair above a whole number from adding a pixel.
    auto logical = [d](int pixels) { return int(std::ceil(pixels / d - 1e-9)); };
    return {logical(device.width()), logical(device.height())};
}

void PaintBox::paintEvent(QPaintEvent*)
{
    if (!surface_)
        return;
    QPainter p(this);
    const double d = devicePixelRatioF();
    if (surface_->isBlank()) {
        // Before any lesson: the background the picture would have, without
        // making a picture the start panel covers.
        const QSize device = surface_->deviceSize();
        p.fillRect(QRectF(0, 0, device.width() / d, device.height() / d), QColor::fromRgb(color::Background));
        return;
    }
    const QImage& picture = surface_->image();
    // A picture tagged with the screen's ratio already has the right logical size. Otherwise the
    // target is given in logical units: 1500 pixels at ratio 1.5 fill 1000 units, which are 1500
    // screen pixels again.
    if (picture.devicePixelRatio() == devicePixelRatioF()) {
        p.drawImage(0, 0, picture);
        return;
    }
    // Drawn for a design scale: its device pixels go 1:1 to the screen's.
    p.drawImage(QRectF(0, 0, picture.width() / d, picture.height() / d), picture, QRectF(picture.rect()));
}

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::setPicture(const QImage& picture)
{
    // Waits for the running drawing and empties the future; otherwise the next picture() would put
    // the old result over the new image.
    if (drawing_.valid())
        drawing_.get();  // superseded
    picture_ = picture;
    update();
}

void PictureButton::drawPictureAt(double scale)
{
    // pictureScale_ starts at 0, so the first call with a real scale gets past this test.
    if (scale == pictureScale_)
        return;
    pictureScale_ = scale;
    // Read here and captured by value, because the drawing thread must not touch the widget.
    const double d = devicePixelRatioF();
    if (scale == 1.0) {
        QImage builtIn = startPicture(scale);  // nothing to draw
        builtIn.setDevicePixelRatio(d);
        setPicture(builtIn);
        return;
    }
    // Only an image and a painter of its own: safe off the GUI thread.
    auto draw = [scale, d] {
        QImage picture = startPicture(scale);
        picture.setDevicePixelRatio(d);
        return picture;
    };
    // Ends the previous drawing before the next one starts, so two never run at once; its result
    // is dropped.
    if (drawing_.valid())
        drawing_.get();
    // The future comes from std::async, so destroying the button also waits for a drawing still
    // running.
    drawing_ = std::async(std::launch::async, draw);
    update();
}

// Blocks while a drawing is running. get() empties the future, so later calls return the stored
// image at once. The reference is to the member and shows whatever a later call puts there.
const QImage& PictureButton::picture()
{
    if (drawing_.valid())
        picture_ = drawing_.get();
    return picture_;
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &opt, &p, this);
    // Centred on the button and clipped to it: the picture is the larger.
    p.setClipRect(rect());
    const QImage& shown = picture();
    const QSizeF size = shown.deviceIndependentSize();
    // Negative when the picture is wider than the button: 100 wide with a 140 wide picture gives
    // -20, so 20 are clipped on either side. The size is in logical units, like width().
    const int x = (width() - int(size.width())) / 2;
    const int y = (height() - int(size.height())) / 2;
    p.drawImage(x, y, shown);
}

Panel::Panel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // A child widget otherwise lets its parent's background show through.
    setAutoFillBackground(true);
}

void Panel::setCaption(const QString& text)
{
    caption_ = text;
    update();
}

void Panel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), Qt::AlignCenter, caption_);
}

// Never shrinks, as it starts from the label's present size: 80 by 13 with a hint of 95 by 16
// becomes 95 by 16. For a shorter caption to return to the designed size, the geometry must be set
// again first, as placeControl() does.
void fitLabel(QLabel* label)
{
    const QSize want = label->sizeHint();
    label->resize(std::max(label->width(), want.width()), std::max(label->height(), want.height()));
}

QFont windowFont(int pixelSize)
{
    QFont f(windowFontFamily());
    f.setPixelSize(pixelSize);
    return f;
}

// Only the two display faces are mapped, by exact name; a row naming another family gets the
// window's family but keeps its own size, bold and italic.
QFont fontFor(const FontSpec& font, int pixelSize)
{
    QString family = windowFontFamily();
    if (font.family && qstrcmp(font.family, "Tekton Pro") == 0)
        family = titleFontFamily();
    else if (font.family && qstrcmp(font.family, "Tekton Pro Ext") == 0)
        family = titleExtFontFamily();
    QFont f(family);
    f.setPixelSize(pixelSize > 0 ? pixelSize : font.pixelSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

namespace {

// The help text. The style draws no focus mark on a text box, so it gets a
// ring of the highlight colour while it has the focus; without it, it looks
// as before.
class HelpText : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPlainTextEdit::paintEvent(event);
        if (!hasFocus())
            return;
        // The text is painted on the viewport, so the painter must open there and not on the
        // widget itself.
        QPainter p(viewport());
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        // The 2 px pen straddles the rectangle's edge, so an inset of 1 keeps the ring whole: in a
        // 200 by 100 viewport it runs from 1,1 to 199,99.
        p.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QPlainTextEdit::focusInEvent(event);
        // The ring lies along the whole edge, so the full viewport is repainted, here to show it
        // and on focus loss to remove it.
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QPlainTextEdit::focusOutEvent(event);
        viewport()->update();
    }
};

QWidget* makeWidget(const ControlSpec& row, QWidget* parent, const Surface* surface)
{
    const QString text = captionOf(row);
    switch (row.kind) {
    case ControlKind::PaintBox:
        return new PaintBox(row.id == Control::ZeichenFlaeche1 ? surface : nullptr, parent);
    case ControlKind::Label: {
        auto* l = new QLabel(text, parent);
        // Keeps a caption that looks like markup from being shown as rich text.
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    }
    case ControlKind::ListBox:
        return new QListWidget(parent);
    case ControlKind::Button:
        return new QPushButton(text, parent);
    case ControlKind::Edit:
        return new QLineEdit(text, parent);
    case ControlKind::Panel: {
        auto* p = new Panel(parent);
        p->setCaption(text);
        return p;
    }
    case ControlKind::PictureButton:
        return new PictureButton(parent);  // its picture comes with the window's scale
    case ControlKind::Radio: {
        auto* r = new QRadioButton(text, parent);
        r->setChecked(row.checked);
        return r;
    }
    case ControlKind::Memo: {
        auto* m = new HelpText(parent);
        m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // Tab goes on to "Zurück" instead of typing into the help.
        m->setTabChangesFocus(true);
        m->setPlainText(helpLines().join(QLatin1Char('\n')));
        return m;
    }
    }
    // Reached only for a kind the switch does not handle; callers still get a widget and never
    // nullptr.
    return new QWidget(parent);
}

}  // namespace

QWidget* createControl(const ControlSpec& row, QWidget* parent, const Surface* surface)
{
    QWidget* w = makeWidget(row, parent, surface);
    w->setObjectName(QString::fromLatin1(row.name));
    // Placed at design scale first; a later placeControl() with another scale replaces place and
    // font.
    placeControl(w, row, scaledControl(row, 1.0));
    // Colour 0 means none of its own, so the palette stays inherited. fromRgba() reads the top
    // byte as alpha, so a row's colour must carry it to be visible.
    if (row.font.color != 0) {
        QPalette pal = w->palette();
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            pal.setColor(role, QColor::fromRgba(row.font.color));
        w->setPalette(pal);
    }
    w->setEnabled(row.enabled);
    // Children appear together with their parent unless hidden explicitly.
    if (!row.visible)
        w->hide();
    return w;
}

void placeControl(QWidget* w, const ControlSpec& row, const ScaledControl& at)
{
    // PaintBox declares no Q_OBJECT, so qobject_cast could not single it out; hence the
    // dynamic_cast.
    QRect place = at.geometry;
    // A paint box is as large as the surface's picture.
    if (auto* box = dynamic_cast<PaintBox*>(w); box && !box->pictureSize().isEmpty())
        place.setSize(box->pictureSize());
    // Must come before the fitting below, since fitCaption() and fitLabel() measure against the
    // widget's current size.
    w->setGeometry(place);
    const bool own = row.font.family != nullptr;
    const QFont font = own ? fontFor(row.font, at.fontPixels) : windowFont(at.fontPixels);
    // A row without its own font gets no setFont(), so it goes on following the window's font;
    // `font` then only serves as the full size for fitting.
    if (own)
        w->setFont(font);
    if (qobject_cast<QAbstractButton*>(w)) {
        // Stored before fitCaption(), which reads it back; in the other order the caption would be
        // fitted to the previous scale's font.
        setFullFont(w, font, own);
        fitCaption(w);
    }
    if (auto* label = qobject_cast<QLabel*>(w))
        fitLabel(label);
}
