// SPDX-License-Identifier: GPL-3.0-or-later
// One table of own functions for every place that accepts one: the
// function panel and the command line must give the same verdicts and the
// same German messages (decimal comma).
#pragma once

#include <QString>

#include <iterator>

// Pairs the input of the function panel, a term and its range as typed, with the verdict expected
// for it. Callers fetch the table through acceptanceCases() and walk it by the returned count, so
// a row added there reaches each of them without further changes.
struct AcceptanceCase {
    QString formula;
    // Both limits are raw text, so that wrong input such as "zwei" can be tested; an empty string
    // stands for a field left blank.
    const char* von;
    const char* bis;
    const char* message;  // nullptr: accepted
};

// Returns the first row and writes the number of rows to count. The table is static, so the
// pointer stays valid after the call and must not be freed.
inline const AcceptanceCase* acceptanceCases(int& count)
{
    // One x plus 99 times "+x" makes 1 + 2 * 99 = 199 characters. One more character reaches the
    // limit of 200 and "+1" passes it with 201, so the "*" row fails for its missing operand and
    // not for its length.
    static const QString longest = QStringLiteral("x") + QStringLiteral("+x").repeated(99);  // 199
    // Places in the messages count from 1: in "2*x+3e999" the number starts at place 5. The
    // blank-free rows of 200 characters show that the length limit itself is still allowed.
    static const AcceptanceCase cases[] = {
        {QStringLiteral("x^3-3*x"), "", "", nullptr},
        {QStringLiteral("0,5*x^2 - 2"), "-1,5", "2,5", nullptr},
        {QStringLiteral("1/x"), "", "", nullptr},
        {longest + QStringLiteral(" "), "", "", nullptr},  // trailing blank does not count
        {longest + QStringLiteral("*"), "", "", "Die Funktion endet zu früh: am Ende fehlt noch etwas."},
        {longest + QStringLiteral("+1"), "", "", "Die Funktion ist zu lang: höchstens 200 Zeichen."},
        // A value at single points only: no slope anywhere.
        {QStringLiteral("sqrt(-x^2)"), "", "", "Die Funktion hat im gewählten Bereich keine Stelle mit Wert und Steigung."},
        {QStringLiteral("sqrt(x)+sqrt(-x)"), "", "", "Die Funktion hat im gewählten Bereich keine Stelle mit Wert und Steigung."},
        {QStringLiteral("sqrt(x-1)+sqrt(1-x)"), "", "", "Die Funktion hat im gewählten Bereich keine Stelle mit Wert und Steigung."},
        {QStringLiteral("1e308*x"), "", "", "Die Funktion hat im gewählten Bereich keine Stelle mit Wert und Steigung."},
        {QStringLiteral("ln(-x^2-1)"), "", "", "Die Funktion hat im gewählten Bereich keinen Wert."},
        {QStringLiteral("sqrt(x)"), "-3", "-1", "Die Funktion hat im gewählten Bereich keinen Wert."},
        {QStringLiteral("x=1"), "", "", "Das Gleichheitszeichen an Stelle 2 gehört nicht in die Funktion: gib nur den Term ein, also x^2 statt f(x) = x^2."},
        {QStringLiteral("1e309"), "", "", "Die Zahl \"1e309\" an Stelle 1 ist zu groß."},
        {QStringLiteral("2*x+3e999"), "", "", "Die Zahl \"3e999\" an Stelle 5 ist zu groß."},
        {QStringLiteral("x+") + QString::fromUcs4(U"\U0001F600", 1), "", "", "Das Zeichen U+1F600 an Stelle 3 ist in einer Funktion nicht erlaubt."},
        {QStringLiteral("x\t+1"), "", "", "Das Zeichen Tabulator an Stelle 2 ist in einer Funktion nicht erlaubt."},
        {QStringLiteral("x\n+1"), "", "", "Das Zeichen Zeilenumbruch an Stelle 2 ist in einer Funktion nicht erlaubt."},
        {QStringLiteral("x+\u0007"), "", "", "Das Zeichen U+0007 an Stelle 3 ist in einer Funktion nicht erlaubt."},
        {QString(200, QLatin1Char('(')), "", "", "Die Funktion endet zu früh: am Ende fehlt noch etwas."},
        {QStringLiteral("x"), "-1.5", "", "Im Feld \"von\" steht keine Zahl: schreibe Dezimalzahlen mit \",\", zum Beispiel 0,5."},
        {QStringLiteral("x"), "", "zwei", "Im Feld \"bis\" steht keine Zahl. Lass es leer oder gib eine Zahl ein."},
        {QStringLiteral("x"), "2", "1", "\"bis\" muss größer sein als \"von\"."},
    };
    // Taken from the array, so it cannot drift from the rows.
    count = static_cast<int>(std::size(cases));
    return cases;
}
