// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: every option of the program is declared and read here,
// through one QCommandLineParser, before any window exists.
#pragma once

#include "base/language.h"

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks of this start. Defaults are the plain program.
struct StartOptions {
    double zoom = 0;          // --zoom: design scale at start; 0 fits the window
    bool fullScreen = false;  // --vollbild / --fullscreen: start in full screen
    std::optional<Language> language;  // --sprache / --language; nothing: the locale's
    QString formula;  // --funktion: the teacher's own function, preselected
    // A lesson file to open; --arbeitsblatt: write its worksheet (with
    // --loesungen the solution sheet) as a PDF and end, with no window.
    QString lessonFile;
    QString worksheet;
    bool solutions = false;
    QString from, to;  // --von, --bis: its range as typed ("": -5, 5)
    // --klasse: the class overview of a folder; with --csv or --pdf it is
    // written there with no window.
    QString classFolder, classCsv, classPdf;
};

struct ParsedCommandLine {
    StartOptions options;
    // -1: start the program; otherwise exit at once with this code.
    int exitCode = -1;
    QString out;  // text for standard output (--help, --version)
    QString err;  // text for standard error (a bad option or value)
};

// Reads arguments (argv, program name first). Needs no QCoreApplication.
// Help and error texts are in the language asked for on the command line,
// else in localeLanguage.
ParsedCommandLine parseCommandLine(const QStringList& arguments, Language localeLanguage = Language::German);
