// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/classcli.h"

#include "app/translations.h"
#include "lesson/classoverview.h"
#include "lesson/classpage.h"
#include "lesson/safewrite.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIODevice>
#include <cstdio>

namespace {

// Returns the exit status 1, so a caller can report and leave in one step with `return fail(...)`.
// The text is turned into the local 8-bit encoding because fprintf takes bytes.
int fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return 1;
}

// Returns the error text; the caller takes an empty one as success. A short write counts as
// failed, since the lambda compares the bytes written with the size of the whole CSV.
QString writeCsv(const ClassOverview& o, const QString& path)
{
    const QByteArray bytes = classCsv(o);
    return saveSafely(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }).text();
}
}  // namespace

int writeClassFromCommandLine(int argc, char** argv, const StartOptions& options, Language language)
{
    // No display is needed: nothing is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const auto programTexts = setUpLanguage(app, language);
    if (!QFileInfo(options.classFolder).isDir())
        return fail(QCoreApplication::translate("ClassOverview", "Den Ordner „%1“ gibt es nicht.").arg(options.classFolder));
    const ClassOverview o = readClass(lessonFilesIn(options.classFolder));
    // A file that could not be counted is named on stderr but leaves the exit status alone; the
    // run fails here only when no row is left.
    for (const ClassProblem& p : o.problems)
        std::fprintf(stderr, "%s\n", (p.file + QStringLiteral(": ") + p.reason).toLocal8Bit().constData());
    if (o.rows.empty())
        return fail(QCoreApplication::translate("ClassOverview", "Im Ordner „%1“ ist keine Schülerdatei einer Aufgabe.").arg(options.classFolder));
    QString error;
    if (!options.classCsv.isEmpty())
        error = writeCsv(o, options.classCsv);
    // Skipped once the CSV has failed, so `error` keeps the first failure.
    if (error.isEmpty() && !options.classPdf.isEmpty())
        error = writeClassPdf(o, options.classPdf);
    return error.isEmpty() ? 0 : fail(error);
}
