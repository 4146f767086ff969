// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's --funktion: a readable formula is kept for the start,
// anything else ends the start with the reader's German message.
#include "app/options.h"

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

}  // namespace
