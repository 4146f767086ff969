// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: any bytes as a lesson file. Reading never crashes; a
// refused file names its problem, and an accepted one survives a write and
// read, opens as in the window and keeps the command fuzzer's invariants.
#include "../lesson_checks.h"

#include "draw/fonts.h"

#include <QGuiApplication>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The picture is drawn: fonts and images need a GUI application. It is
    // never destroyed: libFuzzer leaves by exit(), after Qt's thread data.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static const QGuiApplication* const app = new QGuiApplication(*argc, *argv);
    (void)app;
    loadFonts();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string why = checkLessonFile(data, size);
    if (!why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        std::abort();
    }
    return 0;
}
