// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens.h"

#include "recorder.h"
#include "session/session.h"
#include "lesson/lessonstart.h"

// Plays the lesson's start click on a Session that talks to a RecorderUi, so no window is involved
// and the expected picture comes from the program's own drawing code. The result becomes RGB32
// because grab() returns that format and QImage counts pictures of different formats as unequal.
QImage lessonOnePicture(double k)
{
    RecorderUi ui;
    Session c(ui);
    c.ZeichenFlaeche1.setScale(k);
    ButStart1Click(c);
    return c.ZeichenFlaeche1.image().convertToFormat(QImage::Format_RGB32);
}

bool Screens::pressShows(Control c)
{
const QRect r = placeOf(c, k).translated(origin);
        const QPoint p = r.center();
        xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
        settle(150, 2000);
        const QImage hover = shot.copy(r);
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        // The pointer already rests on the button when `hover` is taken, so its highlight is part
        // of that picture and a difference has to come from the press.
        const bool pressed = waitFor([&](const QImage& s) { return s.copy(r) != hover; }, 2000);
        rest();
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        return pressed;
    }

void Screens::expectYellowFrame(QRect area, int minHeight)
{
    const int x = area.center().x();
    int top = -1, bottom = -1;
    for (int y = 0; y < shot.height(); ++y) {
        if (shot.pixel(x, y) == Yellow) {
            bottom = y;
            if (top < 0)
                top = y;
        }
    }
    ASSERT_GE(top, 0);
    EXPECT_GE(bottom - top + 1, minHeight) << top << ".." << bottom;
    int left = -1, right = -1;
    for (int xx = 0; xx < shot.width(); ++xx) {
        if (shot.pixel(xx, top) == Yellow) {
            right = xx;
            if (left < 0)
                left = xx;
        }
    }
    EXPECT_EQ(QRect(QPoint(left, top), QPoint(right, bottom)), area);
    int broken = 0;
    // Corner pixels are counted twice, which does no harm because the only accepted sum is 0.
    for (int xx = left; xx <= right; ++xx)
        broken += (shot.pixel(xx, top) != Yellow) + (shot.pixel(xx, bottom) != Yellow);
    for (int y = top; y <= bottom; ++y)
        broken += (shot.pixel(left, y) != Yellow) + (shot.pixel(right, y) != Yellow);
    EXPECT_EQ(broken, 0);
    // One device pixel (k rounded) wide: the next row inward is not yellow
    // in the frame's middle.
    EXPECT_NE(shot.pixel(x, top + deviceWidth(1, k)), Yellow);
}
