/*
 * Turns rows of the layout table into live widgets and holds the small widget classes they need.
 * createControl lets makeWidget choose the class by the row's kind, then applies name, geometry,
 * font, colour and state to whatever came back. The picture itself lives in a Surface that the
 * paint box merely points to: it must outlive the box, and whoever draws on it has to call
 * update() on the box to bring the change to the screen.
 */
#include "app/controls.h"

#include "app/startpicture.h"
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

PaintBox::PaintBox(const Surface* surface, QWidget* parent) : QWidget(parent), surface_(surface)
{
    // The opaque attribute promises Qt that the picture covers the whole box, so nothing is
    // cleared beneath it. Without a surface paintEvent draws nothing, and the attribute must stay
    // off for the background to appear.
    setFocusPolicy(Qt::NoFocus);
    if (surface_)
        setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::paintEvent(QPaintEvent*)
{
    if (!surface_)
        return;
    QPainter p(this);
    const QImage& picture = surface_->image();
    // Only a fractional screen ratio leaves a step to scale; smooth it so no
    // thin line drops out.
    if (picture.devicePixelRatio() != devicePixelRatioF())
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, picture);
}

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    // initFrom knows nothing of a button's pressed state, so it is added here; otherwise the bevel
    // would look the same while held down.
    opt.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &opt, &p, this);
    // Centred on the button and clipped to it: the picture is the larger.
    p.setClipRect(rect());
    // Negative when the picture is larger: 200 pixels on a 120 pixel button give x = -40, which
    // cuts 40 off each side.
    const int x = (width() - picture_.width()) / 2;
    const int y = (height() - picture_.height()) / 2;
    p.drawImage(x, y, picture_);
}

Panel::Panel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAutoFillBackground(true);
}

void Panel::setCaption(const QString& text)
{
    caption_ = text;
    update();
}

void Panel::paintEvent(QPaintEvent* event)
{
    // The frame goes first so that the caption lies on top of it.
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(rect(), Qt::AlignCenter, caption_);
}

// Grows a label to its text but does not shrink it: 50 x 13 with a hint of 64 x 12 becomes 64 x
// 13. The top left corner stays, so it grows to the right and downwards.
void fitLabel(QLabel* label)
{
    const QSize want = label->sizeHint();
    label->resize(std::max(label->width(), want.width()), std::max(label->height(), want.height()));
}

QFont fontFor(const FontSpec& font)
{
    // Stays in force for a null family and for names not matched below.
    QString family = windowFontFamily();
    if (font.family && qstrcmp(font.family, "Tekton Pro") == 0)
        family = titleFontFamily();
    else if (font.family && qstrcmp(font.family, "Tekton Pro Ext") == 0)
        family = titleExtFontFamily();
    QFont f(family);
    // Pixels rather than points, so the height does not depend on the screen's DPI setting.
    f.setPixelSize(font.pixelSize);
    f.setBold(font.bold);
    f.setItalic(font.italic);
    return f;
}

namespace {

QWidget* makeWidget(const ControlSpec& row, QWidget* parent, const Surface* surface)
{
    const QString text = captionOf(row);
    switch (row.kind) {
    case ControlKind::PaintBox:
        // Just this one box shows the drawing; another paint box gets null and stays empty.
        return new PaintBox(row.id == Control::ZeichenFlaeche1 ? surface : nullptr, parent);
    case ControlKind::Label: {
        auto* l = new QLabel(text, parent);
        // Keeps a caption with characters such as < from being read as rich text.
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
    case ControlKind::PictureButton: {
        auto* b = new PictureButton(parent);
        b->setPicture(makeStartPicture());
        return b;
    }
    case ControlKind::Radio: {
        auto* r = new QRadioButton(text, parent);
        r->setChecked(row.checked);
        return r;
    }
    case ControlKind::Memo: {
        auto* m = new QPlainTextEdit(parent);
        m->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        m->setPlainText(helpLines().join(QLatin1Char('\n')));
        return m;
    }
    }
    // A kind without a case above still yields a widget, so createControl need not test for null.
    return new QWidget(parent);
}

}  // namespace

QWidget* createControl(const ControlSpec& row, QWidget* parent, const Surface* surface)
{
    QWidget* w = makeWidget(row, parent, surface);
    w->setObjectName(QString::fromLatin1(row.name));
    w->setGeometry(row.left, row.top, row.width, row.height);
    if (row.font.family)
        w->setFont(fontFor(row.font));
    // 0 means the palette's own colour. Opaque black is 0xff000000 and so still counts as a
    // colour.
    if (row.font.color != 0) {
        QPalette pal = w->palette();
        // Labels, edit boxes and buttons each read their text colour from a different role.
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            pal.setColor(role, QColor::fromRgba(row.font.color));
        w->setPalette(pal);
    }
    // Must follow the font, since the size hint is measured with it.
    if (auto* label = qobject_cast<QLabel*>(w))
        fitLabel(label);
    w->setEnabled(row.enabled);
    // A child appears along with its parent unless it was hidden explicitly.
    if (!row.visible)
        w->hide();
    return w;
}
