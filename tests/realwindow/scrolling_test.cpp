// SPDX-License-Identifier: GPL-3.0-or-later
// Past the fit and below the design: at 1280 x 720 the start buttons'
// captions stay whole, and at 1366 x 768 a zoom past the screen brings
// scroll bars that reach the last command button.
#include "screens.h"

#include "draw/surface.h"

#include <QThread>

namespace {

bool dark(QRgb p)
{
    return qGray(p) < 96;
}

// Columns of the text's dark pixels within a button, frame excluded.
struct Ink {
    int left = -1, right = -1;
};

Ink inkIn(const QImage& shot, QRect button)
{
    Ink ink;
    const QRect inner = button.adjusted(2, 2, -2, -2);
    for (int x = inner.left(); x <= inner.right(); ++x) {
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            if (dark(shot.pixel(x, y))) {
                ink.right = x;
                if (ink.left < 0)
                    ink.left = x;
                break;
            }
        }
    }
    return ink;
}

// Width of the band of the window's right (or bottom) edge that is not the
// window's face on a row (column) where the page shows only its face.
int barWidth(const QImage& shot, QPoint from, QPoint step, int limit)
{
    int n = 0;
    for (QPoint p = from; n < limit && shot.pixel(p) != color::Background; p += step)
        ++n;
    return n;
}

}  // namespace

// A caption cut at both ends runs into the button's sides; a whole one
// keeps clear of them by the same margin on the left and the right.
TEST_F(Screens, At1280x720GermanBothStartCaptionsAreWhole)
{
    ASSERT_NO_FATAL_FAILURE(start("1280x720x24"));
    ASSERT_NO_FATAL_FAILURE(launchMaximised());
    ASSERT_LT(k, 1.0);
    ASSERT_TRUE(settle());
    for (Control c : {Control::ButStart1, Control::ButStart2}) {
        SCOPED_TRACE(layoutOf(c).name);
        const QRect r = placeOf(c, k).translated(origin);
        const Ink ink = inkIn(shot, r);
        ASSERT_GE(ink.left, 0) << "no caption";
        EXPECT_GE(ink.left - r.left(), 5) << ink.left << " in " << r.left() << ".." << r.right();
        EXPECT_GE(r.right() - ink.right, 5) << ink.right << " in " << r.left() << ".." << r.right();
        EXPECT_LE(std::abs((ink.left - r.left()) - (r.right() - ink.right)), 3);
    }
}

TEST_F(Screens, At1366x768ZoomPastTheScreenScrollsToTheLastButton)
{
    ASSERT_NO_FATAL_FAILURE(start("1366x768x24"));
    ASSERT_NO_FATAL_FAILURE(launchMaximised());
    ASSERT_EQ(k, 1.0);
    startLessonOne();
    ASSERT_TRUE(settle());
    for (int i = 0; i < 3; ++i)
        keys({QStringLiteral("ctrl+plus")});
    k = 1.5;
    // The page's top row and left column show only the window's face; the
    // scroll bars take the right and bottom edges.
    ASSERT_TRUE(waitFor([&](const QImage& s) {
        return barWidth(s, at(client.width() - 1, 3), {-1, 0}, 40) > 4;
    })) << "no vertical scroll bar";
    ASSERT_TRUE(settle());
    const int vertical = barWidth(shot, at(client.width() - 1, 3), {-1, 0}, 40);
    const int horizontal = barWidth(shot, at(3, client.height() - 1), {0, -1}, 40);
    EXPECT_GT(horizontal, 4) << "no horizontal scroll bar";
    // The last command button lies beyond the window until scrolled to.
    const QSize page = scaledExtent(k);
    const QSize viewport = client - QSize(vertical, horizontal);
    ASSERT_FALSE(QRect(QPoint(), viewport).contains(placeOf(Control::ButHilfe, k)));

    // The wheel over the page's empty top right scrolls it to its ends.
    const QPoint empty = at(viewport.width() - 20, 4);
    xdotool({QStringLiteral("mousemove"), QString::number(empty.x()), QString::number(empty.y())});
    xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("30"), QStringLiteral("--delay"),
             QStringLiteral("20"), QStringLiteral("5")});
    xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("30"), QStringLiteral("--delay"),
             QStringLiteral("20"), QStringLiteral("7")});
    ASSERT_TRUE(settle());
    const QPoint scrolled(page.width() - viewport.width(), page.height() - viewport.height());
    const QRect button = placeOf(Control::ButHilfe, k).translated(-scrolled);
    ASSERT_TRUE(QRect(QPoint(), viewport).contains(button));
    // The help panel covers the drawing where it shows.
    const QRect helpArea = QRect(at(scaled({400, 400}, k) - scrolled), QSize(20, 20));
    const QImage before = shot.copy(helpArea);
    clickAt(button.center());
    EXPECT_TRUE(waitFor([&](const QImage& s) { return s.copy(helpArea) != before; }))
        << "the click on the scrolled-to Hilfe button showed no help";
}
