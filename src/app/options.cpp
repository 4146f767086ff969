// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/options.h"
#include "app/usage.h"

#include "app/designscale.h"

#include "math/numbers.h"
#include "math/ownfunction.h"
#include "math/owntexts.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

// The build passes CMake's project version.
#ifndef TALWEDLER_VERSION
#error "TALWEDLER_VERSION is not defined"
#endif

namespace {

// Qt's own options, which QApplication reads later; accepted, not listed.
void acceptQtOptions(QCommandLineParser& parser)
{
    // These take a value and must be declared that way: in "-platform offscreen" the second word
    // would otherwise count as a positional argument and be taken for the lesson file.
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "display", "style",
                             "stylesheet", "qwindowgeometry", "qwindowtitle", "qwindowicon", "plugin"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // Plain switches without a value, so the word after one of them stays an argument of its own.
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

// Lesson files and worksheets: the file is the one positional argument.
void declareLessonOptions(QCommandLineParser& parser, const QTranslator* texts)
{
    parser.addPositionalArgument(QStringLiteral("datei"),
                                 text(texts, QT_TRANSLATE_NOOP("Options", "Eine Lektion (.talwedler), die geöffnet wird.")),
                                 QStringLiteral("[DATEI.talwedler]"));
    // Both names belong to one option. Asking the parser for "arbeitsblatt" therefore also finds
    // "--worksheet", which is why the readers below use only the German names.
    parser.addOption({{QStringLiteral("arbeitsblatt"), QStringLiteral("worksheet")},
                      text(texts, QT_TRANSLATE_NOOP("Options", "Schreibt das Arbeitsblatt der Lektion als PDF und endet, ohne Fenster.")),
                      QStringLiteral("blatt.pdf")});
    parser.addOption({{QStringLiteral("loesungen"), QStringLiteral("solutions")},
                      text(texts, QT_TRANSLATE_NOOP("Options", "Mit --arbeitsblatt: das Lösungsblatt, jede Steigung ausgefüllt."))});
}

// Fills the three lesson fields first and checks their combination afterwards. On false, options
// may already be partly filled, so the caller must go by the result.
bool readLessonOptions(const QCommandLineParser& parser, StartOptions& options, QString& err, const QTranslator* texts)
{
    const QStringList files = parser.positionalArguments();
    // One file is the limit. With "a.talwedler b.talwedler" the message names the second, the
    // first one too many.
    if (files.size() > 1) {
        err = text(texts, QT_TRANSLATE_NOOP("Options", "Unbekanntes Argument: %1")).arg(files.at(1));
        return false;
    }
    // value(0) gives an empty string when no file was named, where at(0) would be out of range.
    options.lessonFile = files.value(0);
    options.worksheet = parser.value(QStringLiteral("arbeitsblatt"));
    options.solutions = parser.isSet(QStringLiteral("loesungen"));
    // isSet is asked as well as the value, because "--arbeitsblatt=" is set with an empty name.
    // Testing the value alone would take that for an option not given and start normally.
    if (parser.isSet(QStringLiteral("arbeitsblatt")) && (options.lessonFile.isEmpty() || options.worksheet.isEmpty())) {
        err = text(texts, QT_TRANSLATE_NOOP("Options", "--arbeitsblatt braucht eine Lektion und einen Dateinamen, z. B. talwedler stunde.talwedler --arbeitsblatt blatt.pdf"));
        return false;
    }
    if (options.solutions && !parser.isSet(QStringLiteral("arbeitsblatt"))) {
        err = text(texts, QT_TRANSLATE_NOOP("Options", "--loesungen gilt nur zusammen mit --arbeitsblatt."));
        return false;
    }
    return true;
}

// Used for both passes over the command line, so the early search for the language splits the
// arguments exactly as the real pass does.
void declareOptions(QCommandLineParser& parser, const QTranslator* texts)
{
    acceptQtOptions(parser);
    parser.setApplicationDescription(text(texts, QT_TRANSLATE_NOOP("Options", "Talwedler: die Ableitung als Skipiste.")));
    // Help and version are declared as ordinary options, so their descriptions go through text()
    // like the others; parseCommandLine produces the answers itself.
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      text(texts, QT_TRANSLATE_NOOP("Options", "Zeigt diese Hilfe und endet."))});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      text(texts, QT_TRANSLATE_NOOP("Options", "Zeigt die Version und endet."))});
    parser.addOption({{QStringLiteral("sprache"), QStringLiteral("language")},
                      text(texts, QT_TRANSLATE_NOOP("Options", "Sprache der Texte: de oder en.")),
                      QStringLiteral("de|en")});
    parser.addOption({QStringLiteral("zoom"),
                      text(texts, QT_TRANSLATE_NOOP("Options", "Startgröße, z. B. 1,5 (0,6 bis 3).")),
                      QStringLiteral("faktor")});
    parser.addOption({QStringLiteral("vollbild"), text(texts, QT_TRANSLATE_NOOP("Options", "Startet im Vollbild (für Beamer)."))});
    parser.addOption({QStringLiteral("funktion"),
                      text(texts, QT_TRANSLATE_NOOP("Options", "Eigene Funktion f(x), z. B. \"0,5*x^2 - 2\".")),
                      QStringLiteral("formel")});
    declareLessonOptions(parser, texts);
}

// Values of the options; false with a message in err when one is bad.
bool readOptions(const QCommandLineParser& parser, StartOptions& options, QString& err, const QTranslator* texts)
{
    if (parser.isSet(QStringLiteral("sprache"))) {
        const QString name = parser.value(QStringLiteral("sprache"));
        options.language = languageFromName(name);
        // The asked language is tested here and not in askedLanguage, which can't report an
        // unknown name.
        if (!options.language) {
            err = text(texts, QT_TRANSLATE_NOOP("Options", "Unbekannte Sprache: %1 (möglich sind de und en)")).arg(name);
            return false;
        }
    }
    options.fullScreen = parser.isSet(QStringLiteral("vollbild"));
    if (parser.isSet(QStringLiteral("zoom"))) {
        // Both 1,5 and 1.5, whatever the locale.
        const double k = readNumberAnySeparator(parser.value(QStringLiteral("zoom"))).value_or(0);
        // Unreadable text became 0 above and fails here with the numbers out of range, so "abc"
        // and "9" get the same message while "1,5" passes. Written as a negated range, the test
        // also rejects NaN, for which each comparison is false.
        if (!(k >= MinDesignScale && k <= MaxDesignScale)) {
            err = text(texts, QT_TRANSLATE_NOOP("Options", "Ungültiger Wert für --zoom: \"%1\". Erlaubt ist eine Zahl von 0,6 bis 3, z. B. 1,5."))
                      .arg(parser.value(QStringLiteral("zoom")));
            return false;
        }
        options.zoom = k;
    }
    // Runs before the formula is read, so when both are wrong the message about the lesson options
    // is the one shown.
    if (!readLessonOptions(parser, options, err, texts))
        return false;
    if (parser.isSet(QStringLiteral("funktion"))) {
        options.formula = parser.value(QStringLiteral("funktion"));
        // Has to be a named object: it lives to the end of this block and so spans the reading of
        // the formula and the use of its message. An unnamed temporary would be gone before
        // readOwnFunction runs.
        const owntext::TextsForCommandLine inLanguage(texts);
        const OwnFunctionReading r = readOwnFunction(options.formula, QString(), QString());
        // The formula is read only to check it; the function is dropped and options keeps the text
        // as typed.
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
    // No texts are loaded yet, hence nullptr; the descriptions made here are never shown. The
    // options are still needed, or the parser wouldn't know which of them take a value.
    declareOptions(parser, nullptr);
    // The result is ignored on purpose of order: errors are reported by the second pass. An
    // unknown option doesn't stop the parser, so "--foo --sprache en" still gets its error in
    // English.
    parser.parse(arguments);
    if (!parser.isSet(QStringLiteral("sprache")))
        return std::nullopt;
    return languageFromName(parser.value(QStringLiteral("sprache")));
}

}  // namespace

// Parses twice: once for the language alone, then with the texts of that language. A bad command
// line gives exit code 2 with message and usage in err, help and version give 0 with their text in
// out. Otherwise exitCode keeps its default and options holds the result.
ParsedCommandLine parseCommandLine(const QStringList& arguments, Language localeLanguage)
{
    ParsedCommandLine result;
    // With no language asked for, or an unknown one, the locale decides, so the complaint about
    // "--sprache fr" appears in the locale's language.
    const std::unique_ptr<QTranslator> texts = loadProgramTexts(askedLanguage(arguments).value_or(localeLanguage));
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    declareOptions(parser, texts.get());
    // The usage shows the name the program was called by, without its folder: "/opt/bin/talwedler"
    // gives "talwedler".
    const QString program = arguments.isEmpty() || arguments.first().isEmpty()
                                ? QStringLiteral("talwedler")
                                : QFileInfo(arguments.first()).fileName();
    QString err;
    // parse() only reports an error, where process() would print it and end the program itself.
    if (!parser.parse(arguments)) {
        err = parseErrorText(parser.errorText(), texts.get());
    } else if (!readOptions(parser, result.options, err, texts.get())) {
        // Failure is recognised below by err alone, so a false without a message must get one here
        // or it would pass as success.
        if (err.isEmpty())
            err = text(texts.get(), QT_TRANSLATE_NOOP("Options", "Ungültiger Wert."));
    }
    // Errors come before help and version: "--help --zoom 9" ends with code 2 and the message, not
    // with 0.
    if (!err.isEmpty()) {
        result.exitCode = 2;
        result.err = err + QStringLiteral("\n\n") + usageText(parser, program, texts.get());
    } else if (parser.isSet(QStringLiteral("help"))) {
        result.exitCode = 0;
        result.out = usageText(parser, program, texts.get());
    } else if (parser.isSet(QStringLiteral("version"))) {
        result.exitCode = 0;
        // The literals are joined at compile time, so TALWEDLER_VERSION must expand to a quoted
        // string.
        result.out = QStringLiteral("talwedler " TALWEDLER_VERSION "\n");
    }
    return result;
}
