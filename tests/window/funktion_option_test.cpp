// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's --funktion: a readable formula is kept for the start,
// anything else ends the start with the reader's message, in the language
// of the command line's other texts.
#include "app/options.h"
#include "math/ownfunction.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

TEST(FunktionOption, TakesAFormulaInTheLocalesNumbers)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        const char* formula;
        int exitCode;
        const char* err;  // start of the message on standard error
    };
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
            EXPECT_EQ(p.options.formula, QString::fromUtf8(c.formula));
        } else {
            EXPECT_TRUE(p.err.startsWith(QString::fromUtf8(c.err))) << c.formula << ": " << p.err.toStdString();
        }
    }
    const ParsedCommandLine none = parseCommandLine({QStringLiteral("talwedler")});
    EXPECT_TRUE(none.options.formula.isEmpty());
    QLocale::setDefault(QLocale::c());
}

TEST(FunktionOption, MessageFollowsTheLanguageOfTheCommandLine)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString talwedler = QStringLiteral("talwedler");
    const QString bad = QStringLiteral("sinn(x)");
    const ParsedCommandLine byLocale =
        parseCommandLine({talwedler, QStringLiteral("--funktion"), bad}, Language::English);
    EXPECT_TRUE(byLocale.err.startsWith(QStringLiteral("--funktion: Unknown name \"sinn\" at position 1.\n")))
        << byLocale.err.toStdString();
    const ParsedCommandLine byOption = parseCommandLine(
        {talwedler, QStringLiteral("--sprache"), QStringLiteral("en"), QStringLiteral("--funktion"), bad}, Language::German);
    EXPECT_TRUE(byOption.err.startsWith(QStringLiteral("--funktion: Unknown name \"sinn\" at position 1.\n")))
        << byOption.err.toStdString();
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

}  // namespace
