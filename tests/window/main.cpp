// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of the window tests: a widget application on the offscreen
// platform with the program's fonts and the German locale. The platform's
// screen is a 2560 x 1440 monitor, where a zoomed window still fits.
#include "draw/fonts.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryFile>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QTemporaryFile screens;
    if (!screens.open())
        return 2;
    screens.write(R"({"screens": [{"name": "Monitor", "x": 0, "y": 0, "width": 2560, "height": 1440}]})");
    screens.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    QApplication app(argc, argv);
    loadFonts();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
