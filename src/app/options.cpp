#include "app/options.h"

#include "app/designscale.h"

#include <QCommandLineParser>
#include <QLocale>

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
    parser.addOption({QStringLiteral("zoom"),
                      QStringLiteral("Startet in dieser Größe, z. B. 1,5 für anderthalbfach (0,6 bis 3)."),
                      QStringLiteral("faktor")});
    parser.addOption({QStringLiteral("vollbild"), QStringLiteral("Startet im Vollbild (für Beamer).")});
}

// Values of the options; false with a message in err when one is bad.
bool readOptions(const QCommandLineParser& parser, StartOptions& options, QString& err)
{
    options.fullScreen = parser.isSet(QStringLiteral("vollbild"));
    if (parser.isSet(QStringLiteral("zoom"))) {
        // Both 1,5 and 1.5, whatever the locale.
        QString text = parser.value(QStringLiteral("zoom")).trimmed();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double k = QLocale::c().toDouble(text, &ok);
        if (!ok || !(k >= MinDesignScale && k <= MaxDesignScale)) {
            err = QStringLiteral("Ungültiger Wert für --zoom: \"%1\". Erlaubt ist eine Zahl von 0,6 bis 3, z. B. 1,5.")
                      .arg(parser.value(QStringLiteral("zoom")));
            return false;
        }
        options.zoom = k;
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
