#include "app/options.h"

#include "math/ownfunction.h"

#include <QCommandLineParser>
#include <QTranslator>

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

QString text(const QTranslator* texts, const char* source)
{
    return translatedBy(texts, "Options", source);
}

void declareOptions(QCommandLineParser& parser, const QTranslator* texts)
{
    acceptQtOptions(parser);
    parser.setApplicationDescription(text(texts, QT_TRANSLATE_NOOP("Options", "Talwedler: die Ableitung als Skipiste.")));
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      text(texts, QT_TRANSLATE_NOOP("Options", "Zeigt diese Hilfe und endet."))});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      text(texts, QT_TRANSLATE_NOOP("Options", "Zeigt die Version und endet."))});
    parser.addOption({{QStringLiteral("sprache"), QStringLiteral("language")},
                      text(texts, QT_TRANSLATE_NOOP("Options", "Sprache der Texte: de (Deutsch) oder en (Englisch).")),
                      QStringLiteral("de|en")});
    parser.addOption({QStringLiteral("funktion"),
                      QStringLiteral("Startet mit der eigenen Funktion f(x) = <formel>, "
                                     "zum Beispiel \"0,5*x^2 - 2\"."),
                      QStringLiteral("formel")});
}

// Values of the options; false with a message in err when one is bad.
bool readOptions(const QCommandLineParser& parser, StartOptions& options, QString& err, const QTranslator* texts)
{
    if (parser.isSet(QStringLiteral("sprache"))) {
        const QString name = parser.value(QStringLiteral("sprache"));
        options.language = languageFromName(name);
        if (!options.language) {
            err = text(texts, QT_TRANSLATE_NOOP("Options", "Unbekannte Sprache: %1 (möglich sind de und en)")).arg(name);
            return false;
        }
    }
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

// The language the command line asks for, read before the texts of the
// real pass are chosen; nothing when none or an unknown one is asked for.
std::optional<Language> askedLanguage(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    declareOptions(parser, nullptr);
    parser.parse(arguments);
    if (!parser.isSet(QStringLiteral("sprache")))
        return std::nullopt;
    return languageFromName(parser.value(QStringLiteral("sprache")));
}

}  // namespace

ParsedCommandLine parseCommandLine(const QStringList& arguments, Language localeLanguage)
{
    ParsedCommandLine result;
    const std::unique_ptr<QTranslator> texts = loadProgramTexts(askedLanguage(arguments).value_or(localeLanguage));
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    declareOptions(parser, texts.get());
    QString err;
    const bool ok = parser.parse(arguments) && readOptions(parser, result.options, err, texts.get());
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
        result.err = text(texts.get(), QT_TRANSLATE_NOOP("Options", "Unbekanntes Argument: %1"))
                         .arg(parser.positionalArguments().first())
                     + QLatin1Char('\n') + parser.helpText();
    }
    return result;
}
