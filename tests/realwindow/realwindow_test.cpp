// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up in a real window: the start panel, disabled commands, a key that
// reaches the key handler, and a clean exit on closing.
#include "app/window/startpicture.h"
#include "session.h"

namespace {

class StartPanel : public RealWindow {
protected:
    // The start picture's pixel shown at a point of SpeedButton1, which sits
    // at (48, 125) in the window and shows the picture moved by (-15, -4).
    bool pictureShown(const QImage& s) const
    {
        static const QImage picture = makeStartPicture();
        for (QPoint b : {QPoint(100, 60), QPoint(304, 175), QPoint(500, 300), QPoint(250, 220)}) {
            if (s.isNull() || s.pixel(at(48 + b.x(), 125 + b.y())) != picture.pixel(b + QPoint(15, 4)))
                return false;
        }
        return true;
    }
};

}  // namespace

TEST_F(StartPanel, ShowsTheStartPanelIgnoresDisabledButtonsAndClosesCleanly)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    EXPECT_EQ(title(), QStringLiteral("Talwedler"));
    ASSERT_TRUE(waitFor([this](const QImage& s) { return pictureShown(s); })) << "start picture not on the screen";
    const QImage before = shot;
    // The start panel's face beside the picture and the window's face right of it.
    EXPECT_EQ(QColor(before.pixel(at(724, 618))), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(QColor(before.pixel(at(1150, 700))), QColor(0xF0, 0xF0, 0xF0));

    // Disabled command buttons: a click changes nothing on the screen.
    click(Control::ButTalwedler);
    click(Control::ButRechts);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(before.copy(windowRect()) == shot.copy(windowRect())) << "the window changed";

    // A cursor key reaches the key handler: ListBoxTaste logs the command.
    keys({QStringLiteral("Right")});
    const QRect keyList(at(847, 669), QSize(228, 36));
    EXPECT_TRUE(waitFor([&](const QImage& s) { return s.copy(keyList) != before.copy(keyList); }))
        << "the key list shows nothing new";
    EXPECT_TRUE(pictureShown(shot));

    closeWindow();
    ASSERT_TRUE(program->waitForFinished(10000)) << "the program did not end after closing";
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
}
