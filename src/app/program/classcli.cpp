// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program/classcli.h"

#include "app/program/translations.h"
#include "app/program/worksheetcli.h"
#include "classtable/classoverview.h"
#include "print/classpage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

int writeClassFromCommandLine(int argc, char** argv, const StartOptions& options, Language language)
{
    // Must come before QGuiApplication, whose constructor already chooses the platform.
    useNoDisplay();
    QGuiApplication app(argc, argv);
    const auto programTexts = setUpLanguage(app, language);
    if (!QFileInfo(options.classFolder).isDir())
        return failOnCommandLine(QCoreApplication::translate("ClassOverview", "Den Ordner „%1“ gibt es nicht.").arg(options.classFolder));
    const ClassOverview o = readClass(lessonFilesIn(options.classFolder));
    // Skipped files are listed before the rows are tested, so their reasons appear even when no
    // row is left and the run fails.
    for (const ClassProblem& p : o.problems)
        std::fprintf(stderr, "%s\n", (p.file + QStringLiteral(": ") + p.reason).toLocal8Bit().constData());
    if (o.rows.empty())
        return failOnCommandLine(QCoreApplication::translate("ClassOverview", "Im Ordner „%1“ ist keine Schülerdatei einer Aufgabe.").arg(options.classFolder));
    QString error;
    // The table is written first. If that fails, the PDF is not attempted; if only the PDF fails,
    // the table stays and the exit still reports the error.
    if (!options.classCsv.isEmpty())
        error = writeClassCsv(o, options.classCsv);
    if (error.isEmpty() && !options.classPdf.isEmpty())
        error = writeClassPdf(o, options.classPdf);
    return error.isEmpty() ? 0 : failOnCommandLine(error);
}
