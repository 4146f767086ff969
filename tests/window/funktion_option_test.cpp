// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's --funktion: a readable formula is kept for the start,
// anything else ends the start with the reader's message, in the language
// of the command line's other texts.
#include "../support/acceptance_cases.h"
#include "app/program/options.h"
#include "math/numbers.h"
#include "texts/ownreading.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Argument lists go through parseCommandLine, and the tests compare the exit code, the error or
// help text and the stored options. An exit code of -1 lets the start go on with the options
// filled, and 2 ends it with a message in err. The language passed as second argument decides the
// texts and how numbers are read, unless --sprache in the arguments names another. The first two
// tests also change the process-wide default locale and set it to C at their end. The formula and
// its range stay texts in the options, while --zoom becomes a number.
TEST(FunktionOption, TakesAFormulaInTheLocalesNumbers)
{
    // This default holds for the whole process, so it is set before the first parse and put back
    // to C at the end; otherwise tests running later would inherit German.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        const char* formula;
        int exitCode;
        const char* err;  // start of the message on standard error
    };
    // An empty formula is refused although the option was given. The last row is well formed, but
    // -1-x^2 is at most -1 for real x, so the logarithm has no value anywhere and the formula is
    // turned down for that.
    const Case cases[] = {
        {"0,5*x^2 - 2", -1, ""},
        {"sin(x)", -1, ""},
        {"sinn(x)", 2, "--funktion: Unbekannter Name \"sinn\" an Stelle 1."},
        {"", 2, "--funktion: Bitte gib eine Funktion ein"},
        {"ln(-1-x^2)", 2, "--funktion: Die Funktion hat im gewählten Bereich keinen Wert."},
    };
    for (const Case& c : cases) {
        const ParsedCommandLine p = parseCommandLine(
            {QStringLiteral("talwedler"), QStringLiteral("--funktion"), QString::fromUtf8(c.formula)});
        EXPECT_EQ(p.exitCode, c.exitCode) << c.formula;
        if (c.exitCode < 0) {
            EXPECT_TRUE(p.err.isEmpty()) << c.formula;
            // The formula is kept as typed, with the comma and the spaces of "0,5*x^2 - 2".
            EXPECT_EQ(p.options.formula, QString::fromUtf8(c.formula));
        } else {
            // Just the start of the message is compared, so more text may follow it in err.
            EXPECT_TRUE(p.err.startsWith(QString::fromUtf8(c.err))) << c.formula << ": " << p.err.toStdString();
        }
    }
    // Without --funktion the stored formula is empty. A given but empty one ends with code 2
    // above, so after an accepted parse an empty text means that none was given.
    const ParsedCommandLine none = parseCommandLine({QStringLiteral("talwedler")});
    EXPECT_TRUE(none.options.formula.isEmpty());
    QLocale::setDefault(QLocale::c());
}

TEST(FunktionOption, MessageFollowsTheLanguageOfTheCommandLine)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString talwedler = QStringLiteral("talwedler");
    const QString bad = QStringLiteral("sinn(x)");
    // The language comes from the second argument alone here. The expected text ends in a line
    // break, so the message must fill the first line of err exactly.
    const ParsedCommandLine byLocale =
        parseCommandLine({talwedler, QStringLiteral("--funktion"), bad}, Language::English);
    EXPECT_TRUE(byLocale.err.startsWith(QStringLiteral("--funktion: Unknown name \"sinn\" at position 1.\n")))
        << byLocale.err.toStdString();
    // The environment says German, but --sprache en wins, for the reader's message as well.
    const ParsedCommandLine byOption = parseCommandLine(
        {talwedler, QStringLiteral("--sprache"), QStringLiteral("en"), QStringLiteral("--funktion"), bad}, Language::German);
    EXPECT_TRUE(byOption.err.startsWith(QStringLiteral("--funktion: Unknown name \"sinn\" at position 1.\n")))
        << byOption.err.toStdString();
    // The same the other way round. "x*" stops after an operator, so the message speaks of the end
    // of the formula and gives no position.
    const ParsedCommandLine german = parseCommandLine(
        {talwedler, QStringLiteral("--sprache"), QStringLiteral("de"), QStringLiteral("--funktion"), QStringLiteral("x*")},
        Language::English);
    EXPECT_TRUE(german.err.startsWith(
        QStringLiteral("--funktion: Die Funktion endet zu früh: am Ende fehlt noch etwas.\n")))
        << german.err.toStdString();
    // Read later in the program, the messages come from its installed texts again.
    EXPECT_EQ(readOwnFunction(bad, {}, {}).message, QStringLiteral("Unbekannter Name \"sinn\" an Stelle 1."));
    QLocale::setDefault(QLocale::c());
}

// The same table as the function panel's: the same verdicts and messages.
TEST(FunktionOption, AcceptsExactlyWhatThePanelAccepts)
{
    int count = 0;
    const AcceptanceCase* cases = acceptanceCases(count);
    for (int i = 0; i < count; ++i) {
        const AcceptanceCase& c = cases[i];
        const ParsedCommandLine p = parseCommandLine({QStringLiteral("talwedler"), QStringLiteral("--funktion"), c.formula,
                                                      QStringLiteral("--von"), QString::fromUtf8(c.von),
                                                      QStringLiteral("--bis"), QString::fromUtf8(c.bis)},
                                                     Language::German);
        // A null message marks a case that must be accepted; any other case carries the exact text
        // expected.
        if (!c.message) {
            EXPECT_EQ(p.exitCode, -1) << i << ": " << p.err.toStdString();
            // Formula and bounds must come back as the texts that went in, not as numbers
            // rewritten from them.
            EXPECT_EQ(p.options.formula, c.formula);
            EXPECT_EQ(p.options.from, QString::fromUtf8(c.von));
            EXPECT_EQ(p.options.to, QString::fromUtf8(c.bis));
            continue;
        }
        EXPECT_EQ(p.exitCode, 2) << i;
        const QString message = QString::fromUtf8(c.message);
        // The panel's message names the field at fault, and the command line puts the matching
        // option in front. A text starting with Im Feld "von" is expected as --von: followed by
        // that same text; a message about neither bound belongs to --funktion.
        const QString option = message.startsWith(QStringLiteral("Im Feld \"von\""))   ? QStringLiteral("--von: ")
                               : message.startsWith(QStringLiteral("Im Feld \"bis\"")) ? QStringLiteral("--bis: ")
                                                                                        : QStringLiteral("--funktion: ");
        EXPECT_TRUE(p.err.startsWith(option + message + QLatin1Char('\n'))) << i << ": " << p.err.toStdString();
    }
}

TEST(FunktionOption, RangeAndEnglishNames)
{
    const QString t = QStringLiteral("talwedler");
    // The English names fill the same options as the German ones. "-1" after --from must be taken
    // as its value, although it starts with a dash like an option.
    const ParsedCommandLine english = parseCommandLine(
        {t, QStringLiteral("--function"), QStringLiteral("x^2"), QStringLiteral("--from"), QStringLiteral("-1"),
         QStringLiteral("--to"), QStringLiteral("2"), QStringLiteral("--fullscreen")},
        Language::English);
    EXPECT_EQ(english.exitCode, -1) << english.err.toStdString();
    EXPECT_EQ(english.options.formula, QStringLiteral("x^2"));
    EXPECT_EQ(english.options.from, QStringLiteral("-1"));
    EXPECT_EQ(english.options.to, QStringLiteral("2"));
    EXPECT_TRUE(english.options.fullScreen);

    // A bound without a formula is an error, even when the number itself is readable.
    const ParsedCommandLine alone = parseCommandLine({t, QStringLiteral("--bis"), QStringLiteral("2")});
    EXPECT_EQ(alone.exitCode, 2);
    EXPECT_TRUE(alone.err.startsWith(QStringLiteral("--von und --bis gehören zu --funktion.\n"))) << alone.err.toStdString();
    // The message gives the option names of its own language: --from and --to here, --von and
    // --bis above.
    const ParsedCommandLine aloneEn = parseCommandLine({t, QStringLiteral("--to"), QStringLiteral("2")}, Language::English);
    EXPECT_TRUE(aloneEn.err.startsWith(QStringLiteral("--from and --to go with --function.\n"))) << aloneEn.err.toStdString();
    // The formula is fine, so the refusal comes from the bound: "2,5" has a decimal comma, which
    // is no number in English.
    const ParsedCommandLine badTo = parseCommandLine(
        {t, QStringLiteral("--function"), QStringLiteral("x"), QStringLiteral("--to"), QStringLiteral("2,5")}, Language::English);
    EXPECT_TRUE(badTo.err.startsWith(QStringLiteral(
        "--to: The field \"to\" holds no number: write decimals with \".\", for example 0.5.\n"))) << badTo.err.toStdString();
}

// Numbers follow the language, whichever the environment's: the command
// line's formula, range and --zoom, and the slope box's reading and texts.
TEST(FunktionOption, NumbersFollowTheChosenLanguage)
{
    const QString t = QStringLiteral("talwedler");
    struct Case {
        // Passed as the second argument; it counts as long as the row names no language in
        // sprache.
        Language environment;
        const char* sprache;  // "" : none given
        const char* formula;
        const char* von;
        bool accepted;
    };
    // The rows mostly pair a text with its counterpart in the other separator. Where the comma is
    // the decimal sign, arguments are parted by a semicolon: max(x; 1) in German, max(x, 1) in
    // English. A row with the plain formula x tests the bound alone.
    const Case cases[] = {
        {Language::German, "", "0,5*x", "-1,5", true},
        {Language::German, "", "0.5*x", "", false},
        {Language::German, "", "x", "-1.5", false},
        {Language::German, "en", "0.5*x", "-1.5", true},
        {Language::German, "en", "0,5*x", "", false},
        {Language::German, "en", "max(x, 1)", "", true},
        {Language::English, "", "0.5*x", "-1.5", true},
        {Language::English, "", "x", "-1,5", false},
        {Language::English, "de", "0,5*x", "-1,5", true},
        {Language::English, "de", "max(x; 1)", "", true},
    };
    for (const Case& c : cases) {
        // --von is passed in every row, even with an empty value. Rows with an empty bound that
        // are accepted show that it is no error.
        QStringList args{t, QStringLiteral("--funktion"), QString::fromUtf8(c.formula), QStringLiteral("--von"),
                         QString::fromUtf8(c.von)};
        // The language option is appended after the formula and the bound, so it must take effect
        // on values that stand before it. An empty sprache leaves the option out altogether.
        if (*c.sprache)
            args << QStringLiteral("--sprache") << QString::fromUtf8(c.sprache);
        const ParsedCommandLine p = parseCommandLine(args, c.environment);
        EXPECT_EQ(p.exitCode, c.accepted ? -1 : 2) << c.formula << " " << c.von << " " << c.sprache << ": "
                                                   << p.err.toStdString();
    }
    // --zoom reads the language's separator, and the other one as well.
    for (Language l : {Language::German, Language::English})
        for (const char* zoom : {"1,5", "1.5"})
            EXPECT_EQ(parseCommandLine({t, QStringLiteral("--zoom"), QString::fromUtf8(zoom)}, l).options.zoom, 1.5);
    // 7 lies above the upper limit of 3, so the message has to give the range, with its numbers in
    // the language's own form: 0.6 in English, 0,6 in German.
    const ParsedCommandLine badZoom = parseCommandLine({t, QStringLiteral("--zoom"), QStringLiteral("7")}, Language::English);
    EXPECT_TRUE(badZoom.err.contains(QStringLiteral("from 0.6 to 3, e.g. 1.5"))) << badZoom.err.toStdString();
    const ParsedCommandLine badZoomDe = parseCommandLine({t, QStringLiteral("--zoom"), QStringLiteral("7")}, Language::German);
    EXPECT_TRUE(badZoomDe.err.contains(QStringLiteral("von 0,6 bis 3, z. B. 1,5"))) << badZoomDe.err.toStdString();

    // The slope box and every general number text.
    const QLocale de = numberLocale(Language::German), en = numberLocale(Language::English);
    EXPECT_EQ(readNumber(QStringLiteral("0,6"), de), 0.6);
    // Unlike --zoom, readNumber takes the separator of its locale and refuses the other one.
    EXPECT_FALSE(readNumber(QStringLiteral("0.6"), de));
    EXPECT_EQ(readNumber(QStringLiteral("0.6"), en), 0.6);
    EXPECT_FALSE(readNumber(QStringLiteral("0,6"), en));
    // The text has no thousands separator: 1172,8663, not 1.172,8663.
    EXPECT_EQ(generalNumberText(1172.8663, de), QStringLiteral("1172,8663"));
    EXPECT_EQ(generalNumberText(1172.8663, en), QStringLiteral("1172.8663"));
}

TEST(FunktionOption, EnglishHelpShowsEnglishNames)
{
    const ParsedCommandLine en = parseCommandLine({QStringLiteral("talwedler"), QStringLiteral("--help")}, Language::English);
    // Both names of an option are listed, with the one in the help's own language first.
    for (const char* shown : {"--fullscreen, --vollbild", "--function, --funktion <formula>", "--from, --von <number>",
                              "--to, --bis <number>", "--zoom <factor>", "--language, --sprache <de|en>"})
        EXPECT_TRUE(en.out.contains(QString::fromUtf8(shown))) << shown << "\n" << en.out.toStdString();
    // Since German option names do belong in the English help, the placeholders are what shows an
    // untranslated line.
    for (const char* german : {"<faktor>", "<formel>", "<zahl>"})
        EXPECT_FALSE(en.out.contains(QString::fromUtf8(german))) << german;
    const ParsedCommandLine de = parseCommandLine({QStringLiteral("talwedler"), QStringLiteral("--help")}, Language::German);
    for (const char* shown : {"--vollbild, --fullscreen", "--funktion, --function <formel>", "--von, --from <zahl>",
                              "--zoom <faktor>"})
        EXPECT_TRUE(de.out.contains(QString::fromUtf8(shown))) << shown << "\n" << de.out.toStdString();
}

}  // namespace
