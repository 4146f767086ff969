// SPDX-License-Identifier: GPL-3.0-or-later
// The window fitted to its size both ways: the user's zoom that holds until
// "Fenster füllen", scroll bars past the fit, full screen there and back.
#include "window_fixture.h"

#include "app/window/designscale.h"
#include "app/window/designview.h"
#include "app/window/layout.h"
#include "app/window/windowscale.h"

#include <QAction>
#include <QScrollBar>

namespace {

class FitTest : public WindowTest {
protected:
    WindowScale& scale() { return window->windowScale(); }
    DesignView* view() { return window->findChild<DesignView*>(); }
    void resizeTo(QSize size)
    {
        window->resize(size);
        QApplication::processEvents();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        QTest::keyClick(window->windowHandle(), k, mods);
        QApplication::processEvents();
    }
    // Where a control lies in the window's client area just now.
    QRect shownPlace(Control c) const
    {
        QWidget* w = window->control(c);
        return QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size());
    }
};

}  // namespace

TEST_F(FitTest, FollowsTheWindowUpAndDown)
{
    showWindow();
    struct Case {
        QSize client;
        double k;
    };
    const Case cases[] = {{{1920, 1057}, 1.46}, {{1366, 745}, 1.0}, {{1024, 745}, 0.9}, {{1251, 795}, 1.1}};
    for (const Case& c : cases) {
        resizeTo(c.client);
        EXPECT_DOUBLE_EQ(window->designScale(), c.k) << c.client.width() << "x" << c.client.height();
        // Fitted: every control of the window inside, no scroll bar.
        EXPECT_FALSE(view()->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(view()->verticalScrollBar()->isVisible());
        EXPECT_TRUE(window->rect().contains(shownPlace(Control::ListBoxTaste)));
        EXPECT_TRUE(window->rect().contains(shownPlace(Control::ButFahren)));
    }
}

TEST_F(FitTest, TheUsersZoomHoldsUntilFitToWindow)
{
    showWindow();
    resizeTo({1366, 745});
    key(Qt::Key_Plus);
    ASSERT_DOUBLE_EQ(window->designScale(), 1.1);
    EXPECT_FALSE(scale().fitsWindow());
    resizeTo({1920, 1057});
    EXPECT_DOUBLE_EQ(window->designScale(), 1.1);
    resizeTo({1024, 745});
    EXPECT_DOUBLE_EQ(window->designScale(), 1.1);
    key(Qt::Key_0);  // Fenster füllen
    EXPECT_TRUE(scale().fitsWindow());
    EXPECT_DOUBLE_EQ(window->designScale(), fitScale(window->size(), scale().maxScale()));
    resizeTo({1920, 1057});
    EXPECT_DOUBLE_EQ(window->designScale(), 1.46);
    // Originalgröße is a chosen size like any other.
    key(Qt::Key_1);
    EXPECT_DOUBLE_EQ(window->designScale(), 1.0);
    resizeTo({1920, 1057});
    EXPECT_DOUBLE_EQ(window->designScale(), 1.0);
    EXPECT_EQ(scale().fitAction()->text(), QStringLiteral("Fenster füllen"));
    scale().fitAction()->trigger();
    EXPECT_DOUBLE_EQ(window->designScale(), 1.46);
}

// Past the fit the page scrolls; the last command button can be scrolled
// to and clicked, and the command keys move the skier, not the page.
TEST_F(FitTest, ScrollBarsPastTheFitReachEveryControl)
{
    showWindow();
    QTest::mouseClick(window->control(Control::ButStart1), Qt::LeftButton);
    scale().setFixedScale(1.5);
    resizeTo({1366, 745});
    ASSERT_DOUBLE_EQ(window->designScale(), 1.5);
    QScrollBar* down = view()->verticalScrollBar();
    ASSERT_TRUE(down->isVisible());
    EXPECT_TRUE(view()->horizontalScrollBar()->isVisible());
    const QRect hidden = shownPlace(Control::ButHilfe);
    EXPECT_FALSE(view()->viewport()->rect().contains(hidden)) << hidden.y();

    // The lesson's keys move the skier, never the page; also from a button
    // with the focus, which lets Page Down go to its parents (its arrow keys
    // move the focus, and the page shows the focused control).
    const double xo = window->core().s.Xo;
    struct Keys {
        Control focus;
        std::vector<Qt::Key> keys;
    };
    for (const Keys& c : {Keys{Control::ListBoxTaste, {Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown, Qt::Key_PageUp}},
                          Keys{Control::ButZoomen, {Qt::Key_PageDown}}}) {
        const Control focus = c.focus;
        window->control(focus)->setFocus();
        QApplication::processEvents();
        const QPoint scrolled(view()->horizontalScrollBar()->value(), down->value());
        for (Qt::Key k : c.keys)
            key(k, Qt::NoModifier);
        EXPECT_EQ(QPoint(view()->horizontalScrollBar()->value(), down->value()), scrolled) << layoutOf(focus).name;
    }
    EXPECT_NE(window->core().s.Xo, xo);

    down->setValue(down->maximum());
    view()->horizontalScrollBar()->setValue(view()->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    const QRect reached = shownPlace(Control::ButHilfe);
    EXPECT_TRUE(view()->viewport()->rect().contains(reached)) << reached.y();
    ASSERT_TRUE(window->control(Control::HilfePanel)->isHidden());
    QTest::mouseClick(window->control(Control::ButHilfe), Qt::LeftButton);
    EXPECT_TRUE(window->control(Control::HilfePanel)->isVisible());
}

// F11 fills the screen; F11 again restores the window, its place and the
// zoom chosen before.
TEST_F(FitTest, FullScreenThereAndBack)
{
    showWindow();
    key(Qt::Key_Minus);
    ASSERT_DOUBLE_EQ(window->designScale(), 0.9);
    const QRect before = window->geometry();
    key(Qt::Key_F11, Qt::NoModifier);
    ASSERT_TRUE(window->isFullScreen());
    EXPECT_DOUBLE_EQ(window->designScale(), fitScale(window->screen()->geometry().size(), scale().maxScale()));
    EXPECT_TRUE(scale().fitsWindow());
    key(Qt::Key_F11, Qt::NoModifier);
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_DOUBLE_EQ(window->designScale(), 0.9);
    EXPECT_FALSE(scale().fitsWindow());
    EXPECT_EQ(window->geometry(), before);
}

// Started full screen at a chosen zoom: it keeps that zoom, and leaving
// gives a maximised window within the screen, still at that zoom.
TEST_F(FitTest, StartedFullScreenWithAZoom)
{
    scale().setFixedScale(1.5);
    scale().showFullScreenKeepingZoom();
    QApplication::processEvents();
    ASSERT_TRUE(window->isFullScreen());
    EXPECT_DOUBLE_EQ(window->designScale(), 1.5);
    key(Qt::Key_F11, Qt::NoModifier);
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_TRUE(window->isMaximized());
    EXPECT_DOUBLE_EQ(window->designScale(), 1.5);
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->geometry()));
}
