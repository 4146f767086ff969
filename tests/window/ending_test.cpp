// SPDX-License-Identifier: GPL-3.0-or-later
// Ending the program: the platform's close request while a modal message
// blocks the window, and the termination signals, also during the ride.
// Each makes the application's event loop return 0.
#include "app/program/ending.h"
#include "window_fixture.h"

#include <QMessageBox>
#include <QTimer>
#include <QWindow>
#include <csignal>
#include <qpa/qwindowsysteminterface.h>
#include <unistd.h>

namespace {

class EndingTest : public WindowTest {
protected:
    // Runs the application's event loop with `start` as its first task; a
    // loop nobody ended returns 99 after ten seconds.
    int runLoop(const std::function<void()>& start)
    {
        QTimer::singleShot(0, window.get(), start);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        guard.start(10000);
        return QApplication::exec();
    }

    // Shows a real modal message; `whileOpen` runs once it blocks the window.
    void showMessageThen(std::function<void()> whileOpen)
    {
        auto* poll = new QTimer(window.get());
        QObject::connect(poll, &QTimer::timeout, [this, poll, whileOpen] {
            if (!QApplication::activeModalWidget())
                return;
            poll->stop();
            messageSeen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
            whileOpen();
        });
        poll->start(10);
        window->ui().showMessage(QStringLiteral("Gib einen Zahlenwert ein!"));
        messageReturned = true;
    }

    // What the window manager or compositor sends for the close button.
    void platformClose() { QWindowSystemInterface::handleCloseEvent(window->windowHandle()); }

    bool messageSeen = false;
    bool messageReturned = false;
};

TEST_F(EndingTest, CloseRequestWhileAMessageIsOpenEndsTheLoopWithZero)
{
    showWindow();
    Ending ending(*window);
    const int code = runLoop([this] { showMessageThen([this] { platformClose(); }); });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(messageSeen);
    EXPECT_TRUE(messageReturned);
}

// Qt drops the request while the message blocks the window: without the
// ending the program would stay open.
TEST_F(EndingTest, WithoutItQtDropsTheBlockedCloseRequest)
{
    showWindow();
    bool stillOpen = false;
    const int code = runLoop([&] {
        showMessageThen([&] {
            platformClose();
            QTimer::singleShot(200, [&] {
                stillOpen = window->isVisible() && QApplication::activeModalWidget() != nullptr;
                QCoreApplication::exit(7);
            });
        });
    });
    EXPECT_EQ(code, 7);
    EXPECT_TRUE(stillOpen);
}

TEST_F(EndingTest, AnUnblockedCloseRequestClosesTheWindowAsBefore)
{
    showWindow();
    Ending ending(*window);
    platformClose();
    QWindowSystemInterface::flushWindowSystemEvents();
    QApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(EndingTest, EachTerminationSignalWhileAMessageIsOpenEndsTheLoopWithZero)
{
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(sig);
        messageSeen = messageReturned = false;
        window = std::make_unique<MainWindow>();  // an ended window shows no more messages
        showWindow();
        Ending ending(*window);
        const int code = runLoop([this, sig] { showMessageThen([sig] { ::kill(::getpid(), sig); }); });
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(messageSeen);
        EXPECT_TRUE(messageReturned);
    }
}

// Counts the paint box's paints.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        paints += e->type() == QEvent::Paint;
        return false;
    }
};

TEST_F(EndingTest, ASignalDuringTheRideEndsItWithoutFurtherFrames)
{
    showWindow();
    Ending ending(*window);
    // The same ride, uninterrupted and without pauses, in another window.
    MainWindow other;
    other.ui().setRidePause(0);
    QTest::mouseClick(other.control(Control::ButStart1), Qt::LeftButton);
    other.control(Control::ButFahren)->setEnabled(true);
    QTest::mouseClick(other.control(Control::ButFahren), Qt::LeftButton);
    QTest::mouseClick(find("ButStart1"), Qt::LeftButton);
    PaintCounter counter;
    find("ZeichenFlaeche1")->installEventFilter(&counter);
    int paintsAtSignal = -1;
    // Timers run between the ride's frames, as paint events do.
    QTimer::singleShot(150, [&] {
        paintsAtSignal = counter.paints;
        ::kill(::getpid(), SIGTERM);
    });
    // The button is earned by four right answers; here it is simply enabled.
    find("ButFahren")->setEnabled(true);
    const int code = runLoop([this] { QTest::mouseClick(find("ButFahren"), Qt::LeftButton); });
    EXPECT_EQ(code, 0);
    EXPECT_GT(paintsAtSignal, 0) << "the ride had not started";
    // The signal is read between frames: at most two more of the ride's
    // fifty are painted.
    EXPECT_LE(counter.paints - paintsAtSignal, 2);
    // The ride still went all the way.
    EXPECT_EQ(window->core().s.Xo, other.core().s.Xo);
    EXPECT_EQ(window->core().s.Fahrtrichtung, other.core().s.Fahrtrichtung);
}

}  // namespace
