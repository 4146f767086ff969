// SPDX-License-Identifier: GPL-3.0-or-later
// Every way a desktop ends the program, on X11 and on Wayland alike: the
// close button while a message is open, SIGTERM, SIGINT and SIGHUP (also
// during the ride), and the display going away under the program.
#include "model.h"
#include "session.h"

#include <QElapsedTimer>
#include <csignal>
#include <iostream>

namespace {

class EndOfProgram : public RealWindow, public ::testing::WithParamInterface<Platform> {
protected:
    EndOfProgram() { platform = GetParam(); }

    void startLessonOne()
    {
        const Model m(1);
        const auto curveMissing = [&] {
            return waitForAll({greenNear(m.curvePixel(16), "curve"), greenNear(m.curvePixel(3), "curve")});
        };
        click(Control::ButStart1);
        QString missing = curveMissing();
        // Weston now and then drops the first click into a window that has
        // just replaced another one, more often on a busy machine; the start
        // panel is still there, so the click is simply made again.
        for (int again = 0; again < 3 && !missing.isEmpty() && platform == Platform::Wayland; ++again) {
            std::cout << "the start click was lost; clicking again" << std::endl;
            movePointerIn();
            click(Control::ButStart1);
            missing = curveMissing();
        }
        ASSERT_EQ(missing, QString());
    }

    // Lesson 1 runs and the message about a text that is no number is open.
    void openMessage()
    {
        ASSERT_NO_FATAL_FAILURE(startLessonOne());
        ASSERT_FALSE(messageShown(shot));
        answer(QStringLiteral("abc"));
        ASSERT_TRUE(waitForMessage()) << "no message appeared";
    }

    void expectCleanEnd(const char* how)
    {
        ASSERT_TRUE(waitForExit()) << how << ": the program did not end";
        EXPECT_EQ(program->exitStatus(), QProcess::NormalExit) << how;
        EXPECT_EQ(program->exitCode(), 0) << how;
    }
};

TEST_P(EndOfProgram, CloseButtonWhileAMessageIsOpenEndsWithZero)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(openMessage());
    closeWindow();
    expectCleanEnd("close with the message open");
}

TEST_P(EndOfProgram, TerminationSignalsEndWithZero)
{
    struct Case {
        int sig;
        bool withMessage;
        const char* what;
    };
    for (const Case& c : {Case{SIGTERM, false, "SIGTERM at the start panel"},
                          Case{SIGTERM, true, "SIGTERM with the message open"},
                          Case{SIGINT, true, "SIGINT with the message open"},
                          Case{SIGHUP, true, "SIGHUP with the message open"}}) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(launch());
        if (c.withMessage) {
            ASSERT_NO_FATAL_FAILURE(openMessage());
        }
        signalProgram(c.sig);
        expectCleanEnd(c.what);
    }
}

TEST_P(EndOfProgram, SigtermDuringTheRideEndsWithZero)
{
    // Four right answers at Xo = 10 (secant slope (X + 10) / 50 for the
    // widths 10, 9.5, 9, 8.5) and the take-over message earn the ride.
    ASSERT_NO_FATAL_FAILURE(launch(QStringLiteral("de_DE.UTF-8")));
    ASSERT_NO_FATAL_FAILURE(startLessonOne());
    const QStringList answers = {QStringLiteral("0,6"), QStringLiteral("0,59"), QStringLiteral("0,58"),
                                 QStringLiteral("0,57")};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            keys({QStringLiteral("Down")});
        answer(answers[i]);
        if (i < 3) {
            ASSERT_EQ(waitForAll({verdict(Control::Erfolgsmeldung1, QStringLiteral("Richtig !"))}), QString()) << i;
        }
    }
    ASSERT_TRUE(waitForMessage()) << "no take-over message";
    keys({QStringLiteral("Return")});
    ASSERT_TRUE(waitFor([this](const QImage& s) { return !messageShown(s); })) << "the message did not close";
    ASSERT_TRUE(settle());
    const QImage before = shot.copy(surfaceRect());
    click(Control::ButFahren);
    ASSERT_TRUE(waitFor([&](const QImage& s) { return s.copy(surfaceRect()) != before; })) << "the ride did not start";
    signalProgram(SIGTERM);
    expectCleanEnd("SIGTERM during the ride");
}

// The desktop logs out: the X server or the compositor ends first. The
// program follows without hanging and without a crash; any exit code.
TEST_P(EndOfProgram, DisplayGoneEndsTheProgramWithoutACrash)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    ASSERT_NO_FATAL_FAILURE(startLessonOne());
    QElapsedTimer t;
    t.start();
    endDisplay();
    ASSERT_TRUE(waitForExit(5000)) << "the program still runs without its display";
    std::cout << "program ended " << t.elapsed() << " ms after its display, exit code " << program->exitCode()
              << std::endl;
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
}

INSTANTIATE_TEST_SUITE_P(, EndOfProgram, ::testing::Values(Platform::X11, Platform::Wayland),
                         [](const ::testing::TestParamInfo<Platform>& p) {
                             return p.param == Platform::Wayland ? "Wayland" : "X11";
                         });

// The program as a Wayland client: start, a lesson start click, an answer
// checked, and the ordinary close button.
class OnWayland : public RealWindow {
protected:
    OnWayland() { platform = Platform::Wayland; }
};

TEST_F(OnWayland, StartsTakesALessonClickAndAnAnswerAndCloses)
{
    const Model m(1);
    ASSERT_DOUBLE_EQ(double(m.slope()), 0.6);
    ASSERT_NO_FATAL_FAILURE(launch(QStringLiteral("de_DE.UTF-8")));
    click(Control::ButStart1);
    EXPECT_EQ(waitForAll({surfaceColour({0, 353}, Yellow, "outer frame left"),
                          surfaceColour({832, 353}, Yellow, "outer frame right"),
                          surfaceColour(m.pixel(17.5, -2.5), Black, "plot area"),
                          surfaceColour(m.pixel(5, -2.5), Blue, "grid column x=5"),
                          greenNear(m.curvePixel(3), "curve"), greenNear(m.curvePixel(16), "curve"),
                          verdict(Control::Erfolgsmeldung1, QString())}),
              QString());
    answer(QStringLiteral("0,6"));
    EXPECT_EQ(waitForAll({verdict(Control::Erfolgsmeldung1, QStringLiteral("Richtig !")),
                          verdict(Control::Erfolgsmeldung2, QString())}),
              QString());
    closeWindow();
    ASSERT_TRUE(waitForExit()) << "the program did not end after closing";
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
}

}  // namespace
