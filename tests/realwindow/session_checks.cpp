// SPDX-License-Identifier: GPL-3.0-or-later
// Answers typed as a student does, and what the screen shows of them.
#include "session.h"

#include "app/window/controls.h"
#include "app/window/layout.h"

#include <QFontMetrics>
#include <algorithm>

bool RealWindow::messageShown(const QImage& s) const
{
    // Cut to the image, so a surface reaching past the screen isn't read outside it.
    const QRect r = surfaceRect() & s.rect();
    int face = 0;
    // Every second row and column is enough: 417 by 353 samples, each standing for four pixels, so
    // 2000 match about 8000 pixels.
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        for (int x = r.left(); x <= r.right(); x += 2)
            face += s.pixel(x, y) == DialogFace;
    }
    // A dialog gives thousands; the picture none.
    return face > 2000;
}

void RealWindow::answer(const QString& text)
{
    click(Control::EditSteigung);
    // Selects the old text, so that typing replaces it.
    keys({QStringLiteral("ctrl+a")});
    type(text);
    click(Control::ButSteigungPruefen);
}

int RealWindow::textRight(const QImage& s, Control label) const
{
    const ControlSpec& l = layoutOf(label);
    int right = -1;
    for (int y = l.top; y < l.top + l.height; ++y) {
        // Reads on to the window's right edge, past the label's own width, so text longer than
        // expected shows up.
        for (int x = l.left; x < 1184; ++x) {
            if (qGray(s.pixel(at(x, y))) < 110)
                right = std::max(right, x);
        }
    }
    return right;
}

int RealWindow::expectedRight(Control label, const QString& text)
{
    const QFontMetrics fm(fontFor(layoutOf(label).font));
    return layoutOf(label).left + fm.boundingRect(text).right();
}

RealWindow::Expect RealWindow::verdict(Control label, const QString& text)
{
    // An empty text has no ink, for which textRight gives -1. Otherwise three columns either way
    // are allowed: 300 accepts 297 to 303.
    const int want = text.isEmpty() ? -1 : expectedRight(label, text);
    return {QStringLiteral("%1 shows \"%2\" (ink to column %3)").arg(QString::fromUtf8(layoutOf(label).name), text).arg(want),
            [=, this](const QImage& s) {
                const int right = textRight(s, label);
                return text.isEmpty() ? right < 0 : std::abs(right - want) <= 3;
            }};
}
