// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point for the core's unit tests: a QGuiApplication on the
// offscreen platform, so fonts and images work without a display.
#include "draw/fonts.h"

#include <QGuiApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    loadFonts();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
