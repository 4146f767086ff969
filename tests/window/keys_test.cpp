// SPDX-License-Identifier: GPL-3.0-or-later
// The key watcher: virtual-key codes, key state, key preview and the rule
// of one handler call per key press.
#include "window_fixture.h"

#include "app/window/keyfilter.h"
#include "app/window/keymap.h"
#include "base/keystate.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QWindow>

// Key presses are turned into virtual-key codes, recorded as up or down and passed to a handler,
// and these tests pin each of those steps. The first checks the plain mapping by table. The
// KeyFilterTest cases put a KeyFilter on the application: it writes to keys, asks preview whether
// the handler may run and counts the runs in calls. Recording does not depend on preview. The last
// test repeats the rule with the real window and its command log.
TEST(KeyMap, QtKeysBecomeVirtualKeyCodes)
{
    struct Case {
        int qt;
        // Tells apart keys that share a Qt code: Key_0 gives 48 on the main row and 96 on the
        // keypad, Key_Minus 189 and 109. The left arrow gives 37 either way.
        bool keypad;
        int vk;
    };
    // Keys without a code, such as the volume key, must give 0.
    const Case cases[] = {
        {Qt::Key_Left, false, 37}, {Qt::Key_Up, false, 38}, {Qt::Key_Right, false, 39},
        {Qt::Key_Down, false, 40}, {Qt::Key_PageUp, false, 33}, {Qt::Key_PageDown, false, 34},
        {Qt::Key_A, false, 65}, {Qt::Key_Z, false, 90}, {Qt::Key_0, false, 48}, {Qt::Key_9, false, 57},
        {Qt::Key_Return, false, 13}, {Qt::Key_Enter, true, 13}, {Qt::Key_Space, false, 32},
        {Qt::Key_Backspace, false, 8}, {Qt::Key_Tab, false, 9}, {Qt::Key_Escape, false, 27},
        {Qt::Key_Delete, false, 46}, {Qt::Key_Home, false, 36}, {Qt::Key_End, false, 35},
        {Qt::Key_0, true, 96}, {Qt::Key_7, true, 103}, {Qt::Key_Comma, false, 188},
        {Qt::Key_Period, false, 190}, {Qt::Key_Minus, false, 189}, {Qt::Key_Minus, true, 109},
        {Qt::Key_F1, false, 112}, {Qt::Key_Shift, false, 16}, {Qt::Key_Left, true, 37},
        {Qt::Key_unknown, false, 0}, {Qt::Key_VolumeUp, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(virtualKey(c.qt, c.keypad), c.vk) << std::hex << c.qt;
}

namespace {

// A window with a child that ignores every key, so Qt hands each key event
// on to the parents.
class KeyFilterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        top.resize(200, 100);
        // Each widget belongs to its parent, so inner and leaf go with top and are not deleted
        // here. The nesting gives an ignored key two parents to climb through.
        inner = new QWidget(&top);
        leaf = new QWidget(inner);
        leaf->setFocusPolicy(Qt::StrongFocus);
        // Both callbacks read the fixture when they are called, so a test can switch preview after
        // the filter is built.
        filter = std::make_unique<KeyFilter>(
            keys, &top, [this] { return preview; }, [this] { ++calls; });
        // Installed on the application, the filter meets the same key press again at each widget
        // it is passed to.
        qApp->installEventFilter(filter.get());
        top.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
        top.activateWindow();
        (void)QTest::qWaitForWindowActive(&top);
        // Keys sent to the window's handle go to the focused widget, so leaf needs the focus
        // before a test starts.
        leaf->setFocus();
        QApplication::processEvents();
    }
    // The filter works with top, keys and callbacks into the fixture, so it is destroyed while
    // they still exist; Qt then drops it from the application's filters.
    void TearDown() override { filter.reset(); }

    QWidget top;
    QWidget* inner = nullptr;
    QWidget* leaf = nullptr;
    KeyState keys;
    bool preview = true;
    int calls = 0;
    std::unique_ptr<KeyFilter> filter;
};

}  // namespace

TEST_F(KeyFilterTest, OneHandlerCallPerKeyPressThoughQtPassesItUpwards)
{
    // The press passes leaf, inner and top, yet the handler may run just once.
    QTest::keyPress(top.windowHandle(), Qt::Key_Right);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(keys.isDown(39));
    QTest::keyRelease(top.windowHandle(), Qt::Key_Right);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(keys.isDown(39));
    // Released, but pressed since the last query; the query clears that.
    EXPECT_TRUE(keys.query(39));
    EXPECT_FALSE(keys.query(39));

    // Events sent straight to the widget follow the same rule.
    QTest::keyClick(leaf, Qt::Key_Left);
    QTest::keyClick(leaf, Qt::Key_Left);
    // One call from the first press and one from each of the two clicks.
    EXPECT_EQ(calls, 3);
}

TEST_F(KeyFilterTest, AutoRepeatRunsTheHandlerAndKeepsTheKeyDown)
{
    QTest::keyPress(leaf, Qt::Key_Right);
    // The final true marks the event as auto-repeat. Such a release comes while the key is still
    // held, so it must not clear the key's state; the repeated press then makes the second call.
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(leaf, &repeatRelease);
    QKeyEvent repeatPress(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(leaf, &repeatPress);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(keys.isDown(39));
}

TEST_F(KeyFilterTest, KeysAreRecordedWhileKeyPreviewIsOff)
{
    preview = false;
    QTest::keyPress(top.windowHandle(), Qt::Key_PageUp);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(keys.isDown(33));
    QTest::keyRelease(top.windowHandle(), Qt::Key_PageUp);
    EXPECT_FALSE(keys.isDown(33));
}

TEST_F(KeyFilterTest, ShortcutOverrideAndOtherWindowsRunNoHandler)
{
    // Qt sends this event ahead of the real key press, to ask whether a widget wants the key.
    // Counting it would run the handler twice for one press.
    QKeyEvent overrideEvent(QEvent::ShortcutOverride, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(leaf, &overrideEvent);
    EXPECT_EQ(calls, 0);
    // This widget is outside top: its keys run no handler but are still recorded, as the query for
    // 38 shows.
    QWidget other;
    QTest::keyClick(&other, Qt::Key_Up);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(keys.query(38));
}

TEST_F(KeyFilterTest, LosingTheWindowReleasesEveryKey)
{
    QTest::keyPress(leaf, Qt::Key_Down);
    QTest::keyPress(leaf, Qt::Key_A);
    ASSERT_TRUE(keys.isDown(40));
    // Once the window is inactive, the releases may go elsewhere, and keys left down would seem
    // held for good.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&top, &deactivate);
    EXPECT_FALSE(keys.isDown(40));
    EXPECT_FALSE(keys.isDown(65));
}

TEST_F(WindowTest, KeyPressRunsTheKeyHandlerOnceWhileKeyPreviewIsOn)
{
    showWindow();
    ASSERT_EQ(QApplication::focusWidget(), find("ListBoxTaste"));
    // Before a lesson the cursor keys only log their command.
    QTest::keyClick(window->windowHandle(), Qt::Key_Right);
    EXPECT_EQ(window->ui().lines(Control::ListBoxTaste), QStringList{QStringLiteral("Talwedler nach rechts")});
    EXPECT_EQ(window->core().s.Xo, 0.0);

    // With preview on, this key would add a second line to the log; the unchanged list shows that
    // no handler ran.
    window->ui().setKeyPreview(false);
    QTest::keyClick(window->windowHandle(), Qt::Key_Left);
    EXPECT_EQ(window->ui().lines(Control::ListBoxTaste), QStringList{QStringLiteral("Talwedler nach rechts")});
}
