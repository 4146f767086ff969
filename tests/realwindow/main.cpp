// SPDX-License-Identifier: GPL-3.0-or-later
// The test process itself needs no display: the core replays the lessons on
// the offscreen platform, the program under test runs on its own Xvfb.
#include "draw/fonts.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    loadFonts();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
