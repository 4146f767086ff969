// SPDX-License-Identifier: GPL-3.0-or-later
// Shaped texts are kept per font height: switching heights back and forth
// (as every picture does) must never reuse a text shaped at another height.
#include "draw/fonts.h"
#include "draw/surface.h"

#include <QFont>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

int widthAt(int height, const QString& text)
{
    QFont f(windowFontFamily());
    f.setPixelSize(height);
    return QFontMetrics(f).horizontalAdvance(text);
}

}  // namespace

TEST(SurfaceTextCache, WidthFollowsTheCurrentHeightAfterSwitching)
{
    const QString text = QStringLiteral("Xo = -0.6");
    ASSERT_NE(widthAt(11, text), widthAt(20, text));
    Surface s;
    for (int round = 0; round < 2; ++round) {
        for (int height : {11, 15, 20, 15, 11}) {
            s.dsettextstyle(height, 0, 0xFFFFFF00);
            s.textxy(10, 100, 1, text);
            EXPECT_EQ(s.textWidth(text), widthAt(height, text)) << "height " << height;
            // The cell drawn is as wide as the current height's text.
            EXPECT_EQ(s.position().x(), 10 + widthAt(height, text)) << "height " << height;
        }
        s.clear();
    }
}
