// SPDX-License-Identifier: GPL-3.0-or-later
// Captions that always fit: where a button's scaled font is wider than its
// scaled box, the font gives way a pixel at a time; the box never grows.
#pragma once

#include <QFont>
#include <QRect>

class QAbstractButton;
class QString;
class QWidget;

// The rectangle a button's caption is drawn in (inside frame and
// indicator), as its style lays it out.
QRect captionRoom(const QAbstractButton* button);

// `full`, or the largest smaller pixel size at which `text` is no wider
// than `width` (at least one pixel).
QFont fittedFont(const QFont& full, const QString& text, int width);

// Remembers the font a control has at its scale before any fitting; the
// window's font for a control without one of its own.
void setFullFont(QWidget* control, const QFont& full, bool ownFont);

// Fits a button's caption to its place again (after a new text or size);
// other controls are left alone.
void fitCaption(QWidget* control);
