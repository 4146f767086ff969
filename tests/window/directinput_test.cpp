// SPDX-License-Identifier: GPL-3.0-or-later
// The picture taken by hand: mouse drags, wheel notches, one-finger drags
// and two-finger pinches on the paint box, each against a second window
// given the command keys that should leave the same state and pixels.
#include "scene/plotview.h"
#include "window_fixture.h"

#include "app/window/pictureinput.h"
#include "app/window/windowscale.h"
#include "base/keystate.h"
#include "lesson/directinput.h"
#include "math/functions.h"
#include "samestate.h"
#include "scene/pixels.h"

#include <QPointingDevice>
#include <QTimer>
#include <QWheelEvent>
#include <memory>

namespace {

// Checks the paint box's pointer input by driving one lesson window with synthetic mouse, wheel or
// touch events and, where a key equivalent exists, a second window with key clicks. Pointer
// targets are computed from the window's live state, turned into design places and then into
// widget pixels. The two windows are compared after the gestures in state, key list, verdict,
// picture and description. This list is shared by all windows of a test through the message hook,
// so it has to be emptied before each test for the asserted sizes to hold.
std::vector<QString> shownMessages;
void recordMessage(const QString& text) { shownMessages.push_back(text); }

class DirectInputTest : public ::testing::Test {
protected:
    void SetUp() override { shownMessages.clear(); }

    // A window at design scale k with the lesson started.
    std::unique_ptr<MainWindow> lessonWindow(int lesson, double k = 1.0)
    {
        // The hook goes in before the start button is clicked, so a message raised by the start is
        // recorded too. The scale is fixed before the window is shown and before any test computes
        // a pixel from it.
        auto w = std::make_unique<MainWindow>();
        w->ui().setMessageHook(recordMessage);
        w->ui().setRidePause(0);
        w->windowScale().setFixedScale(k);
        w->resize(1900, 1300);  // room for the picture at every k here
        w->show();
        // EXPECT instead of ASSERT, because the fatal form returns without a value and does not
        // compile in a function that returns a window.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        const char* start = lesson == 1 ? "ButStart1" : "ButStart2";
        QTest::mouseClick(w->findChild<QWidget*>(start), Qt::LeftButton);
        return w;
    }

    static QWidget* box(MainWindow& w) { return w.control(Control::ZeichenFlaeche1); }
    // A reference to the live state, not a snapshot: values read through it change as the window
    // is driven, so a test that needs the old value copies it first.
    static const ProgramState& state(MainWindow& w) { return w.core().s; }

    // Widget pixel of a design place.
    static QPoint widgetAt(MainWindow& w, QPointF design) { return (design * w.designScale()).toPoint(); }
    static QPointF xoPoint(const ProgramState& s)
    {
        // The point lies on the curve, so its row comes from the function's value at Xo and not
        // from a stored coordinate.
        return QPointF(scenepx::nx(s, s.Xo), scenepx::ny(s, Zuweisung(s, 1, s.Xo)));
    }
    static QPointF xPoint(const ProgramState& s)
    {
        return QPointF(scenepx::nx(s, s.X), scenepx::ny(s, Zuweisung(s, 1, s.X)));
    }
    // Design column `steps` steps right of the world x.
    static double columnAfter(const ProgramState& s, double x, double steps)
    {
        // World to design column: go the steps in world units, take off the left edge, scale,
        // shift. With Xo 10 and a step of 0.5, 4.2 steps aim at world x 12.1. Fractions are kept
        // here; rounding to a pixel happens in widgetAt.
        return (x + steps * s.Schrittweite - s.XMin) * plotMapping(s).FaktorX + plotMapping(s).VerschiebungX;
    }

    static void pressKeys(MainWindow& w, Qt::Key key, int n)
    {
        // The keys go to the key list box, one full press and release per step, so n counts
        // commands and 0 sends none.
        for (int i = 0; i < n; ++i)
            QTest::keyClick(w.findChild<QWidget*>("ListBoxTaste"), key);
    }

    static void expectSame(MainWindow& a, MainWindow& b)
    {
        // All five checks are non-fatal, so one run shows every way in which the two windows
        // differ.
        EXPECT_TRUE(sameState(state(a), state(b)));
        EXPECT_EQ(a.ui().lines(Control::ListBoxTaste), b.ui().lines(Control::ListBoxTaste));
        EXPECT_EQ(a.ui().caption(Control::Erfolgsmeldung1), b.ui().caption(Control::Erfolgsmeldung1));
        EXPECT_TRUE(a.core().ZeichenFlaeche1.image() == b.core().ZeichenFlaeche1.image());
        EXPECT_EQ(box(a)->accessibleDescription(), box(b)->accessibleDescription());
    }
};

TEST_F(DirectInputTest, MouseDragIsTheKeySequence)
{
    // steps is signed and may be fractional, presses is the number of whole steps expected from
    // it: 4.2 gives 4 and -3.3 gives 3 to the left. second selects X instead of Xo, whose keys are
    // Up and Down.
    struct Case {
        const char* name;
        int lesson;
        double k;
        bool second;
        double steps;
        Qt::Key key;
        int presses;
    } cases[] = {
        {"skier right", 1, 1.0, false, 4.2, Qt::Key_Right, 4},
        {"skier left at 1.5", 1, 1.5, false, -3.3, Qt::Key_Left, 3},
        {"skier far left, refused at the edge", 1, 1.0, false, -40, Qt::Key_Left, 40},
        {"X closer at 0.8", 1, 0.8, true, -5.1, Qt::Key_Down, 5},
        {"X farther", 1, 1.0, true, 2.2, Qt::Key_Up, 2},
        {"lesson 2 skier right", 2, 1.0, false, 6, Qt::Key_Right, 6},
        {"lesson 2 skier left at 1.25", 2, 1.25, false, -2, Qt::Key_Left, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new pair for each case, so no case starts from points another one has moved.
        auto dragged = lessonWindow(c.lesson, c.k);
        auto keyed = lessonWindow(c.lesson, c.k);
        const ProgramState& s = state(*dragged);
        const QPointF from = c.second ? xPoint(s) : xoPoint(s);
        // Start and target are fixed before the press. Computed later, they would be measured from
        // a skier the drag has already moved.
        const double column = columnAfter(s, c.second ? s.X : s.Xo, c.steps);
        const QPoint press = widgetAt(*dragged, from);
        QTest::mousePress(box(*dragged), Qt::LeftButton, {}, press);
        EXPECT_EQ(box(*dragged)->cursor().shape(), Qt::ClosedHandCursor);
        // Half way first, so the drag runs in two pointer moves.
        const QPoint half = widgetAt(*dragged, QPointF((from.x() + column) / 2, from.y()));
        QTest::mouseMove(box(*dragged), half);
        // The row stays that of the press although the curve rises or falls on the way, so the
        // pointer leaves the curve and only its column follows the target.
        const QPoint end = widgetAt(*dragged, QPointF(column, from.y()));
        QTest::mouseMove(box(*dragged), end);
        QTest::mouseRelease(box(*dragged), Qt::LeftButton, {}, end);
        pressKeys(*keyed, c.key, c.presses);
        expectSame(*dragged, *keyed);
        // Both windows record into the same list, so this covers drag and keys: even the refusal
        // at the edge opens no message. The drag leaves a note instead, checked below.
        EXPECT_TRUE(shownMessages.empty());
        // The exact comparison works because -40 is a literal that a double holds exactly.
        const bool refused = c.steps == -40;
        EXPECT_EQ(dragged->pictureInput().lastNote().isEmpty(), !refused);
    }
}

TEST_F(DirectInputTest, PressesOffThePointsDoNothingAndTheCursorTells)
{
    auto w = lessonWindow(1);
    const ProgramState& s = state(*w);
    // Copied, since s follows the window and would otherwise be compared with itself.
    const double xo = s.Xo;
    const QImage before = w->core().ZeichenFlaeche1.image();
    QTest::mousePress(box(*w), Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseMove(box(*w), QPoint(300, 30));
    QTest::mouseRelease(box(*w), Qt::LeftButton, {}, QPoint(300, 30));
    EXPECT_EQ(s.Xo, xo);
    EXPECT_TRUE(w->core().ZeichenFlaeche1.image() == before);
    // The list still shows the entry from the start button, so the stray drag was not entered as a
    // command.
    EXPECT_EQ(w->ui().lines(Control::ListBoxTaste), QStringList{"Start"});

    // No button is down here: hovering over the point shows the open hand, and moving off it
    // brings the arrow back.
    QTest::mouseMove(box(*w), widgetAt(*w, xoPoint(s)));
    EXPECT_EQ(box(*w)->cursor().shape(), Qt::OpenHandCursor);
    QTest::mouseMove(box(*w), QPoint(30, 30));
    EXPECT_EQ(box(*w)->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(DirectInputTest, WheelNotchesAreTheZoomKeys)
{
    auto wheeled = lessonWindow(2);
    auto keyed = lessonWindow(2);
    const QPointF at = widgetAt(*wheeled, QPointF(400, 300));
    auto turn = [&](int angle) {
        // The angle is in eighths of a degree, so 120 is one notch of a common wheel and 240 is
        // two notches in one event.
        QWheelEvent e(at, box(*wheeled)->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(box(*wheeled), &e);
    };
    turn(120);
    turn(240);
    // One notch and then two in a single event make three key presses, so an event counts by its
    // angle and not as one step.
    pressKeys(*keyed, Qt::Key_PageUp, 3);
    expectSame(*wheeled, *keyed);
    turn(-120);
    pressKeys(*keyed, Qt::Key_PageDown, 1);
    expectSame(*wheeled, *keyed);
    EXPECT_EQ(wheeled->ui().lines(Control::ListBoxTaste), QStringList{QString::fromUtf8("Zurückzoomen")});

    // Refused as the key is: the same message, once per notch.
    auto one = lessonWindow(1);
    const int level = state(*one).SchrittStufe;
    QWheelEvent e(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(box(*one), &e);
    EXPECT_EQ(state(*one).SchrittStufe, level);
    // The count also shows that the three successful notches above and their keys raised no
    // message.
    ASSERT_EQ(shownMessages.size(), 1u);
    EXPECT_TRUE(shownMessages[0].startsWith("Der Abstand der beiden Punkte"));
}

TEST_F(DirectInputTest, OneFingerDragsAndTwoFingersPinch)
{
    // Ours to delete; deleting it also takes it off the device list.
    const std::unique_ptr<QPointingDevice> device(QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
    // The device is declared before the windows and so destroyed after them.
    QPointingDevice* screen = device.get();
    auto touched = lessonWindow(2);
    auto keyed = lessonWindow(2);
    const ProgramState& s = state(*touched);
    const QPoint from = widgetAt(*touched, xoPoint(s));
    const QPoint to = widgetAt(*touched, QPointF(columnAfter(s, s.Xo, 5), xoPoint(s).y()));
    // Each statement sends one touch event when its temporary sequence ends. Touches go to the
    // top-level window, hence the mapping out of the paint box.
    QTest::touchEvent(touched.get(), screen).press(0, box(*touched)->mapTo(touched.get(), from));
    QTest::touchEvent(touched.get(), screen).move(0, box(*touched)->mapTo(touched.get(), to));
    QTest::touchEvent(touched.get(), screen).release(0, box(*touched)->mapTo(touched.get(), to));
    pressKeys(*keyed, Qt::Key_Right, 5);
    expectSame(*touched, *keyed);

    // Spread from 60 to 250 pixels: two doublings, two levels in.
    auto at = [&](int x) { return box(*touched)->mapTo(touched.get(), QPoint(x, 600)); };
    // The distance goes 60, 160, 250. 160 is past one doubling (120) and 250 past the second
    // (240), so the levels are measured from the distance at the press, not from move to move.
    QTest::touchEvent(touched.get(), screen).press(0, at(300)).press(1, at(360));
    QTest::touchEvent(touched.get(), screen).move(0, at(250)).move(1, at(410));
    QTest::touchEvent(touched.get(), screen).move(0, at(200)).move(1, at(450));
    QTest::touchEvent(touched.get(), screen).release(0, at(200)).release(1, at(450));
    pressKeys(*keyed, Qt::Key_PageUp, 2);
    expectSame(*touched, *keyed);
    // Pinch to a third: one level out (a quarter is not reached).
    QTest::touchEvent(touched.get(), screen).press(0, at(100)).press(1, at(400));
    // 300 shrinks to 100: below the half at 150, above the quarter at 75. The new press starts a
    // new measure, so the earlier spread does not count.
    QTest::touchEvent(touched.get(), screen).move(0, at(200)).move(1, at(300));
    QTest::touchEvent(touched.get(), screen).release(0, at(200)).release(1, at(300));
    pressKeys(*keyed, Qt::Key_PageDown, 1);
    expectSame(*touched, *keyed);
    EXPECT_EQ(touched->ui().lines(Control::ListBoxTaste), QStringList{QString::fromUtf8("Zurückzoomen")});
}

TEST_F(DirectInputTest, NoDragWhileAMessageIsOpenOrTheSkierRides)
{
    // Static, so that the message hook's lambda can reach window, point and drag without capturing
    // anything. They are set anew from w below and serve only while w lives.
    static MainWindow* window = nullptr;
    static QPoint skier;
    auto w = lessonWindow(1);
    window = w.get();
    skier = widgetAt(*w, xoPoint(state(*w)));
    const double xo = state(*w).Xo;
    static auto tryDrag = [] {
        QWidget* b = window->control(Control::ZeichenFlaeche1);
        QTest::mousePress(b, Qt::LeftButton, {}, skier);
        QTest::mouseMove(b, skier + QPoint(100, 0));
        QTest::mouseRelease(b, Qt::LeftButton, {}, skier + QPoint(100, 0));
    };
    // The zoom's refusal opens a message; a drag meanwhile does nothing.
    w->ui().setMessageHook([](const QString& text) {
        // The hook runs inside the key click, so the drag is tried while the zoom command is still
        // waiting for its message to return.
        shownMessages.push_back(text);
        tryDrag();
    });
    QTest::keyClick(w->findChild<QWidget*>("ListBoxTaste"), Qt::Key_PageUp);
    ASSERT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(state(*w).Xo, xo);
    // The refused key is listed all the same; the drag has added nothing to it.
    EXPECT_EQ(w->ui().lines(Control::ListBoxTaste), QStringList{"Zoomen"});

    // During the ride only timers run; the drag from one is not taken.
    w->ui().setRidePause(1);
    w->ui().setEnabled(Control::ButFahren, true);
    bool tried = false;
    // Queued before the click, so it fires when the ride first lets timers run. The flag proves
    // that this happened before the click returned.
    QTimer::singleShot(0, [&] {
        tried = true;
        tryDrag();
    });
    QTest::mouseClick(w->findChild<QWidget*>("ButFahren"), Qt::LeftButton);
    EXPECT_TRUE(tried);
    // The ride has moved the skier and brought him back, so Xo is compared with a tolerance; a
    // drag that was taken would shift it by far more.
    EXPECT_NEAR(state(*w).Xo, xo, 1e-9);
    EXPECT_EQ(w->ui().lines(Control::ListBoxTaste), QStringList{"Zoomen"});
    EXPECT_EQ(w->pictureInput().held(), DragPoint::None);
}

}  // namespace
