// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/captionfit.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>

namespace {

// Widget properties that keep the unfitted font between fittings.
constexpr char FullFont[] = "talwedlerFullFont";
constexpr char OwnFont[] = "talwedlerOwnFont";

}  // namespace

QRect captionRoom(const QAbstractButton* button)
{
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    if (auto* push = qobject_cast<const QPushButton*>(button)) {
        // Styles may reserve a margin for the default frame of such a button; without the flag the
        // room would come out wider than what the caption really gets.
        if (push->autoDefault() || push->isDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
    }
    if (qobject_cast<const QRadioButton*>(button))
        return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, button);
    return button->contentsRect();
}

// `full` must be sized in pixels: a font set in points reports pixelSize() -1, skips the loop and
// comes back at 1 px.
QFont fittedFont(const QFont& full, const QString& text, int width)
{
    QFont f = full;
    for (int px = full.pixelSize(); px > 1; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(text) <= width)
            return f;
    }
    f.setPixelSize(1);
    return f;
}

void setFullFont(QWidget* control, const QFont& full, bool ownFont)
{
    control->setProperty(FullFont, full);
    control->setProperty(OwnFont, ownFont);
}

// Starts from the stored full font, not the control's present one, so a shorter caption or larger
// box lets the font grow back. Does nothing until setFullFont() has run for the control.
void fitCaption(QWidget* control)
{
    auto* button = qobject_cast<QAbstractButton*>(control);
    const QVariant stored = control->property(FullFont);
    if (!button || !stored.isValid())
        return;
    const QFont full = stored.value<QFont>();
    const bool own = control->property(OwnFont).toBool();
    // Measured at the full font: the room does not depend on the font.
    const QFont fitted = fittedFont(full, button->text(), captionRoom(button).width());
    // With a full font of 20 px and a caption that first fits at 17, the control gets 17 px; after
    // a shorter text the later branches restore 20.
    if (fitted.pixelSize() < full.pixelSize())
        control->setFont(fitted);
    else if (own)
        control->setFont(full);
    else
        control->setFont(QFont());  // back to the window's font
}
