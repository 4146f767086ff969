// SPDX-License-Identifier: GPL-3.0-or-later
// Closing the window ends the program with exit code 0, also while one of
// the program's modal messages is open.
#include "session.h"

namespace {

using Close = RealWindow;

TEST_F(Close, WhileAMessageIsOpenTheProgramStillEndsCleanly)
{
    ASSERT_NO_FATAL_FAILURE(launch());
    click(Control::ButStart1);
    ASSERT_TRUE(settle());
    // At the initial view of lesson 1 the points are too far apart to zoom:
    // Page Up brings the modal message.
    const QSet<QString> before = visibleWindows();
    keys({QStringLiteral("Prior")});
    ASSERT_FALSE(waitForNewWindow(before).isEmpty()) << "no message appeared";

    closeWindow();
    ASSERT_TRUE(program->waitForFinished(10000)) << "the program did not end after closing";
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
}

}  // namespace
