#include "app/options.h"

#include "math/ownfunction.h"

#include <QCommandLineParser>

#ifndef TALWEDLER_VERSION
#define TALWEDLER_VERSION "0"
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
    parser.addOption({QStringLiteral("funktion"),
                      QStringLiteral("Startet mit der eigenen Funktion f(x) = <formel>, "
                                     "zum Beispiel \"0,5*x^2 - 2\"."),
                      QStringLiteral("formel")});
}

// Values of the options; false with a message in err when one is bad.
bool readOptions(const QCommandLineParser& parser, StartOptions& options, QString& err)
{
    if (parser.isSet(QStringLiteral("funktion"))) {
        options.formula = parser.value(QStringLiteral("funktion"));
        const OwnFunctionReading r = readOwnFunction(options.formula, QString(), QString());
        if (!r.function) {
            err = QStringLiteral("--funktion: ") + r.message;
            return false;
        }
    }
    return true;
}

}  // namespace

ParsedCommandLine parseCommandLine(const QStringList& arguments)
{
    ParsedCommandLine result;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    declareOptions(parser);
    QString err;
    const bool ok = parser.parse(arguments) && readOptions(parser, result.options, err);
    if (!ok) {
        result.exitCode = 2;
        result.err = (err.isEmpty() ? parser.errorText() : err) + QLatin1Char('\n') + parser.helpText();
        return result;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        result.exitCode = 0;
        result.out = parser.helpText();
    } else if (parser.isSet(QStringLiteral("version"))) {
        result.exitCode = 0;
        result.out = QStringLiteral("talwedler " TALWEDLER_VERSION "\n");
    } else if (!parser.positionalArguments().isEmpty()) {
        result.exitCode = 2;
        result.err = QStringLiteral("Unbekanntes Argument: ") + parser.positionalArguments().first() +
                     QLatin1Char('\n') + parser.helpText();
    }
    return result;
}
