// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menus/taskmenu.h"
#include "app/program/classcli.h"
#include "app/program/ending.h"
#include "app/program/options.h"
#include "app/program/startprofile.h"
#include "app/program/translations.h"
#include "app/program/worksheetcli.h"
#include "app/window/mainwindow.h"
#include "base/nativepath.h"
#include "lesson/choice.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    // Null unless TALWEDLER_START_PROFILE is set: see startprofile.h.
    const auto profile = StartProfile::fromEnvironment();
    markStart(profile.get(), "main");
    // A lesson's name need not be UTF-8: keep its bytes, so it opens.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << pathFromNative(QByteArray(argv[i]));
    // --help, --version and bad options answer without opening a window.
    const Language localeLanguage = languageFromEnvironment();
    const ParsedCommandLine command = parseCommandLine(arguments, localeLanguage);
    if (command.exitCode >= 0) {
        std::fputs(command.out.toLocal8Bit().constData(), stdout);
        std::fputs(command.err.toLocal8Bit().constData(), stderr);
        return command.exitCode;
    }
    const Language language = command.options.language.value_or(localeLanguage);
    if (!command.options.worksheet.isEmpty())
        return writeWorksheetFromCommandLine(argc, argv, command.options, language);
    if (!command.options.classCsv.isEmpty() || !command.options.classPdf.isEmpty())
        return writeClassFromCommandLine(argc, argv, command.options, language);
    markStart(profile.get(), "command line");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talwedler"));
    // Lets the desktop match the window to its launcher and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.talwedler.talwedler"));
    markStart(profile.get(), "QApplication");
    const auto programTexts = setUpLanguage(app, language, profile.get());
    // What the start does not show is built once the first picture is out.
    MainWindow window(nullptr, {.putOff = true, .profile = profile.get()});
    if (!command.options.formula.isEmpty())
        preselectOwnFunction(window.core(), command.options.formula, command.options.from, command.options.to);
    window.showAsAsked(command.options);
    if (!command.options.lessonFile.isEmpty())
        window.openLessonAtStart(command.options.lessonFile);
    if (!command.options.classFolder.isEmpty())
        window.taskMenu().showClass(command.options.classFolder);
    markStart(profile.get(), "show");
    Ending ending(window);
    markStart(profile.get(), "event loop");
    return QApplication::exec();
}
