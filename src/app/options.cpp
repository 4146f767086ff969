// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options.h"
#include "app/usage.h"

#include <QCommandLineParser>
#include <QFileInfo>

// The build passes CMake's project version.
#ifndef TALWEDLER_VERSION
#error "TALWEDLER_VERSION is not defined"
#endif

namespace {

// Qt's own options, which QApplication reads later; accepted, not listed.
void acceptQtOptions(QCommandLineParser& parser)
{
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "display", "style",
                             "stylesheet", "qwindowgeometry", "qwindowtitle", "qwindowicon", "plugin"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void declareOptions(QCommandLineParser& parser)
{
    acceptQtOptions(parser);
    parser.setApplicationDescription(QStringLiteral("Talwedler: die Ableitung als Skipiste."));
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Zeigt diese Hilfe und endet.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Zeigt die Version und endet.")});
}

// Values of the options; false with a message in err when one is bad.
bool readOptions(const QCommandLineParser& parser, StartOptions& options, QString& err)
{
    Q_UNUSED(parser);
    Q_UNUSED(options);
    Q_UNUSED(err);
    return true;
}

}  // namespace

ParsedCommandLine parseCommandLine(const QStringList& arguments)
{
    ParsedCommandLine result;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    declareOptions(parser);
    const QString program = arguments.isEmpty() || arguments.first().isEmpty()
                                ? QStringLiteral("talwedler")
                                : QFileInfo(arguments.first()).fileName();
    QString err;
    if (!parser.parse(arguments)) {
        err = germanParseError(parser.errorText());
    } else if (!readOptions(parser, result.options, err)) {
        if (err.isEmpty())
            err = QStringLiteral("Ung\u00FCltiger Wert.");
    } else if (!parser.positionalArguments().isEmpty()) {
        err = QStringLiteral("Unbekanntes Argument \u201E%1\u201C.").arg(parser.positionalArguments().first());
    }
    if (!err.isEmpty()) {
        result.exitCode = 2;
        result.err = program + QStringLiteral(": ") + err + QStringLiteral("\n\n") + germanHelp(parser, program);
    } else if (parser.isSet(QStringLiteral("help"))) {
        result.exitCode = 0;
        result.out = germanHelp(parser, program);
    } else if (parser.isSet(QStringLiteral("version"))) {
        result.exitCode = 0;
        result.out = QStringLiteral("talwedler " TALWEDLER_VERSION "\n");
    }
    return result;
}
