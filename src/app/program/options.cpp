// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program/options.h"
#include "app/program/usage.h"

#include "app/window/designscale.h"

#include "math/numbers.h"
#include "navigation/ownview.h"
#include "texts/owntexts.h"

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
    // These take a value, so each is declared with a value name and the parser consumes the
    // argument after it. Without one, in "-platform offscreen stunde.talwedler" the word offscreen
    // would count as a positional argument, and readLessonOptions would reject the lesson file as
    // a second one.
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "display", "style",
                             "stylesheet", "qwindowgeometry", "qwindowtitle", "qwindowicon", "plugin"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // Plain flags: a value name here would make the parser swallow the argument that follows, for
    // example the lesson file after "-reverse".
    for (const char* name : {"reverse", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// Looks up one text in the context "Options". The QT_TRANSLATE_NOOP marks in this file must name
// the same context, or the entry they create is not the one looked up here. askedLanguage passes
// null for texts.
QString text(const QTranslator* texts, const char* source)
{
    return translatedBy(texts, "Options", source);
}

// An option's German and English names, the one of the help's language
// first, so that its help lists that one first.
QStringList names(Language language, const char* german, const char* english)
{
    // For "sprache" and "language", German gives {sprache, language} and English {language,
    // sprache}. Both names are declared either way, so either is accepted in both languages, and
    // the reading code can ask for the German name because the parser resolves aliases.
    QStringList both{QString::fromLatin1(german), QString::fromLatin1(english)};
    if (language == Language::English)
        both.swapItemsAt(0, 1);
    return both;
}

// Lesson files and worksheets: the file is the one positional argument.
void declareLessonOptions(QCommandLineParser& parser, const QTranslator* texts, Language language)
{
    // This only describes the argument for the help; the parser does not enforce its number.
    // readLessonOptions does that.
    parser.addPositionalArgument(text(texts, QT_TRANSLATE_NOOP("Options", "datei")),
                                 text(texts, QT_TRANSLATE_NOOP("Options", "Eine Lektion (.talwedler), die geöffnet wird.")),
                                 text(texts, QT_TRANSLATE_NOOP("Options", "[DATEI.talwedler]")));
    parser.addOption({names(language, "arbeitsblatt", "worksheet"),
                      text(texts, QT_TRANSLATE_NOOP("Options", "Schreibt das Arbeitsblatt der Lektion als PDF und endet, ohne Fenster.")),
                      text(texts, QT_TRANSLATE_NOOP("Options", "blatt.pdf"))});
    parser.addOption({names(language, "loesungen", "solutions"),
                      text(texts, QT_TRANSLATE_NOOP("Options", "Mit --arbeitsblatt: das Lösungsblatt, jede Steigung ausgefüllt."))});
}

bool readLessonOptions(const QCommandLineParser& parser, StartOptions& options, QString& err, const QTranslator* texts)
{
    // Runs before readClassOptions, which looks at the lesson file and worksheet stored here.
    // Returns false with err set at the first broken rule.
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        // The first argument is taken as the lesson, so the message names the second: for
        // "a.talwedler b.talwedler" it is b.talwedler.
        err = text(texts, QT_TRANSLATE_NOOP("Options", "Unbekanntes Argument: %1")).arg(files.at(1));
        return false;
    }
    // QStringList::value gives an empty string when there is no positional argument, which stands
    // for no lesson.
    options.lessonFile = files.value(0);
    options.worksheet = parser.value(QStringLiteral("arbeitsblatt"));
    options.solutions = parser.isSet(QStringLiteral("loesungen"));
    // Tests isSet as well as the value, because an explicitly empty file name leaves worksheet as
    // empty as a missing option does. Only isSet tells the two apart, and the empty name must be
    // an error.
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

// The class overview: a folder, and where to write it without a window.
void declareClassOptions(QCommandLineParser& parser, const QTranslator* texts, Language language)
{
    parser.addOption({names(language, "klasse", "class"),
                      text(texts, QT_TRANSLATE_NOOP("Options", "Zeigt die Klassenübersicht der Schülerdateien eines Ordners.")),
                      text(texts, QT_TRANSLATE_NOOP("Options", "ordner"))});
    parser.addOption({QStringLiteral("csv"),
                      text(texts, QT_TRANSLATE_NOOP("Options", "Mit --klasse: schreibt die Übersicht als CSV und endet, ohne Fenster.")),
                      text(texts, QT_TRANSLATE_NOOP("Options", "tabelle.csv"))});
    parser.addOption({QStringLiteral("pdf"),
                      text(texts, QT_TRANSLATE_NOOP("Options", "Mit --klasse: schreibt die Übersicht als PDF und endet, ohne Fenster.")),
                      text(texts, QT_TRANSLATE_NOOP("Options", "klasse.pdf"))});
}

bool readClassOptions(const QCommandLineParser& parser, StartOptions& options, QString& err, const QTranslator* texts)
{
    // An option that was not given yields an empty string, which is how StartOptions says that it
    // is not wanted.
    options.classFolder = parser.value(QStringLiteral("klasse"));
    options.classCsv = parser.value(QStringLiteral("csv"));
    options.classPdf = parser.value(QStringLiteral("pdf"));
    // Tests the folder's value, not whether the option is set, so an empty folder name together
    // with --csv is refused too.
    if ((parser.isSet(QStringLiteral("csv")) || parser.isSet(QStringLiteral("pdf"))) && options.classFolder.isEmpty()) {
        err = text(texts, QT_TRANSLATE_NOOP("Options", "--csv und --pdf gelten nur zusammen mit --klasse, z. B. talwedler --klasse 8b --csv 8b.csv"));
        return false;
    }
    // Relies on readLessonOptions having filled lessonFile. For "--klasse 8b stunde.talwedler" the
    // lesson is already stored, and the combination is refused.
    if (parser.isSet(QStringLiteral("klasse")) && (!options.lessonFile.isEmpty() || !options.worksheet.isEmpty())) {
        err = text(texts, QT_TRANSLATE_NOOP("Options", "--klasse liest einen Ordner; eine Lektion dazu ist nicht möglich."));
        return false;
    }
    return true;
}

// Declares the complete set of options on a fresh parser. Both passes, askedLanguage and
// parseCommandLine, go through here, so they split the same arguments into options and values in
// the same way. A new option belongs here or in one of the functions called from here.
void declareOptions(QCommandLineParser& parser, const QTranslator* texts, Language language)
{
    acceptQtOptions(parser);
    parser.setApplicationDescription(text(texts, QT_TRANSLATE_NOOP("Options", "Talwedler: die Ableitung als Skipiste.")));
    // Help and version are declared by hand so that their descriptions come from the program's own
    // texts. The parser merely records them; parseCommandLine acts on them.
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      text(texts, QT_TRANSLATE_NOOP("Options", "Zeigt diese Hilfe und endet."))});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      text(texts, QT_TRANSLATE_NOOP("Options", "Zeigt die Version und endet."))});
    parser.addOption({names(language, "sprache", "language"),
                      text(texts, QT_TRANSLATE_NOOP("Options", "Sprache der Texte: de oder en.")),
                      QStringLiteral("de|en")});
    parser.addOption({QStringLiteral("zoom"),
                      text(texts, QT_TRANSLATE_NOOP("Options", "Startgröße, z. B. 1,5 (0,6 bis 3).")),
                      text(texts, QT_TRANSLATE_NOOP("Options", "faktor"))});
    parser.addOption({names(language, "vollbild", "fullscreen"),
                      text(texts, QT_TRANSLATE_NOOP("Options", "Startet im Vollbild (für Beamer)."))});
    parser.addOption({names(language, "funktion", "function"),
                      text(texts, QT_TRANSLATE_NOOP("Options", "Eigene Funktion f(x), z. B. \"0,5*x^2 - 2\".")),
                      text(texts, QT_TRANSLATE_NOOP("Options", "formel"))});
    parser.addOption({names(language, "von", "from"),
                      text(texts, QT_TRANSLATE_NOOP("Options", "Linker Rand für --funktion (fehlt er: -5; fehlen beide: nach der Kurve).")),
                      text(texts, QT_TRANSLATE_NOOP("Options", "zahl"))});
    parser.addOption({names(language, "bis", "to"),
                      text(texts, QT_TRANSLATE_NOOP("Options", "Rechter Rand für --funktion (fehlt er: 5; fehlen beide: nach der Kurve).")),
                      text(texts, QT_TRANSLATE_NOOP("Options", "zahl"))});
    declareLessonOptions(parser, texts, language);
    declareClassOptions(parser, texts, language);
}

// Of an option's names, the one the user typed.
QString typedName(const QCommandLineParser& parser, const QStringList& names)
{
    // optionNames lists the names as they were typed, without resolving aliases. If the user wrote
    // --to and names is {bis, to}, the result is "to", so an error message repeats the user's own
    // word. If none was typed, the first name serves, which is that of the help's language.
    const QStringList typed = parser.optionNames();
    for (const QString& name : names) {
        if (typed.contains(name))
            return name;
    }
    return names.first();
}

// The own function of the command line, accepted by the same rule as the
// function panel's.
bool readOwnFunctionOption(const QCommandLineParser& parser, StartOptions& options, QString& err,
                           const QTranslator* texts, Language language)
{
    // A range without a function is an error, while neither of them is fine and leaves formula,
    // from and to empty.
    const bool hasRange = parser.isSet(QStringLiteral("von")) || parser.isSet(QStringLiteral("bis"));
    if (!parser.isSet(QStringLiteral("funktion"))) {
        if (hasRange)
            err = text(texts, QT_TRANSLATE_NOOP("Options", "--von und --bis gehören zu --funktion."));
        return !hasRange;
    }
    options.formula = parser.value(QStringLiteral("funktion"));
    options.from = parser.value(QStringLiteral("von"));
    options.to = parser.value(QStringLiteral("bis"));
    // The reading serves only as a check here: options keep the three strings as typed, and the
    // accepted function is not stored. The numbers are read in the locale of the chosen language.
    const OwnFunctionReading r = acceptOwnFunction(options.formula, options.from, options.to, numberLocale(language));
    if (r.function)
        return true;
    // Only these two kinds concern a boundary. Other problems are blamed on the formula, and
    // problem.field is not consulted for them.
    const bool range = r.problem.kind == OwnProblem::Kind::BadRangeNumber
                       || r.problem.kind == OwnProblem::Kind::RangeDecimalSeparator;
    // With English texts, a BadRangeNumber for the field Von selects {from, von}; if the user
    // typed --from, the message starts with "--from: ".
    const QStringList option = !range ? names(language, "funktion", "function")
                               : r.problem.field == RangeField::Von ? names(language, "von", "from")
                                                                    : names(language, "bis", "to");
    err = QStringLiteral("--") + typedName(parser, option) + QStringLiteral(": ") + owntext::message(r.problem, texts);
    return false;
}

// Values of the options; false with a message in err when one is bad.
bool readOptions(const QCommandLineParser& parser, StartOptions& options, QString& err, const QTranslator* texts,
                 Language language)
{
    // When the option is absent, options.language stays empty and the caller can tell that no
    // language was asked for.
    if (parser.isSet(QStringLiteral("sprache"))) {
        const QString name = parser.value(QStringLiteral("sprache"));
        options.language = languageFromName(name);
        if (!options.language) {
            err = text(texts, QT_TRANSLATE_NOOP("Options", "Unbekannte Sprache: %1 (möglich sind de und en)")).arg(name);
            return false;
        }
    }
    options.fullScreen = parser.isSet(QStringLiteral("vollbild"));
    if (parser.isSet(QStringLiteral("zoom"))) {
        // The language's way first; the other separator cannot be misread here.
        const QString value = parser.value(QStringLiteral("zoom"));
        // Text that neither reading accepts becomes 0, which the range check below rejects, so
        // "abc" gets the same message as a number out of range.
        const double k = readNumber(value, numberLocale(language)).value_or(readNumberAnySeparator(value).value_or(0));
        // Written as a negated "inside" test so that NaN is refused as well: comparisons with NaN
        // are false, and "k < min or k > max" would let it pass.
        if (!(k >= MinDesignScale && k <= MaxDesignScale)) {
            err = text(texts, QT_TRANSLATE_NOOP("Options", "Ungültiger Wert für --zoom: \"%1\". Erlaubt ist eine Zahl von 0,6 bis 3, z. B. 1,5."))
                      .arg(value);
            return false;
        }
        // Stored only when given and valid; otherwise zoom keeps its default 0, which fits the
        // window.
        options.zoom = k;
    }
    // The order matters, since the class check uses the lesson's results. The short circuit also
    // keeps the first error from being overwritten by a later one.
    if (!readLessonOptions(parser, options, err, texts) || !readClassOptions(parser, options, err, texts))
        return false;
    return readOwnFunctionOption(parser, options, err, texts, language);
}

// The language the command line asks for, read before the texts of the
// real pass are chosen; nothing when none or an unknown one is asked for.
std::optional<Language> askedLanguage(const QStringList& arguments)
{
    // A first pass whose only result is the language. All options are declared nevertheless, so
    // that a value belonging to another option is not mistaken for an option itself. The German
    // order of names and the null texts don't matter, because no help is printed from this parser.
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    declareOptions(parser, nullptr, Language::German);
    // The result is ignored on purpose: parseCommandLine parses the same arguments again and
    // reports any error, by then in the right language.
    parser.parse(arguments);
    if (!parser.isSet(QStringLiteral("sprache")))
        return std::nullopt;
    return languageFromName(parser.value(QStringLiteral("sprache")));
}

}  // namespace

// Parses twice: once to find the language, then with texts in that language. It neither prints nor
// exits; the caller gets the exit code and the finished strings.
ParsedCommandLine parseCommandLine(const QStringList& arguments, Language localeLanguage)
{
    ParsedCommandLine result;
    // An unknown language name also falls back to localeLanguage here, so that readOptions can
    // report it in that language.
    const Language language = askedLanguage(arguments).value_or(localeLanguage);
    const std::unique_ptr<QTranslator> texts = loadProgramTexts(language);
    QCommandLineParser parser;
    // Makes "-platform" one long option instead of a bundle of single letters. It is set per
    // parser, so both passes need it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    declareOptions(parser, texts.get(), language);
    // The usage line shows only the file name, so /usr/bin/talwedler becomes talwedler. A missing
    // or empty program name gets a fixed one.
    const QString program = arguments.isEmpty() || arguments.first().isEmpty()
                                ? QStringLiteral("talwedler")
                                : QFileInfo(arguments.first()).fileName();
    QString err;
    if (!parser.parse(arguments)) {
        err = parseErrorText(parser.errorText(), texts.get());
    } else if (!readOptions(parser, result.options, err, texts.get(), language)) {
        // The decision below looks only at err. A failed reading that left no message would
        // otherwise count as success and start the program.
        if (err.isEmpty())
            err = text(texts.get(), QT_TRANSLATE_NOOP("Options", "Ungültiger Wert."));
    }
    // Errors come before help and version: "--help --zoom 9" ends with code 2 and the message on
    // standard error. With both --help and --version, help wins.
    if (!err.isEmpty()) {
        result.exitCode = 2;
        result.err = err + QStringLiteral("\n\n") + usageText(parser, program, texts.get());
    } else if (parser.isSet(QStringLiteral("help"))) {
        result.exitCode = 0;
        result.out = usageText(parser, program, texts.get());
    } else if (parser.isSet(QStringLiteral("version"))) {
        result.exitCode = 0;
        result.out = QStringLiteral("talwedler " TALWEDLER_VERSION "\n");
    }
    // If no branch above applied, exitCode is still -1 and the program starts with result.options.
    return result;
}
