// SPDX-License-Identifier: GPL-3.0-or-later
// The hints of the formula messages: each says what to type instead, in
// German (decimal comma) and in English (decimal point).
#include "base/language.h"
#include "texts/ownreading.h"
#include "texts/owntexts.h"

#include <gtest/gtest.h>

namespace {

// Feeds faulty formulas to the reader and checks what comes back at two levels. The first test
// runs a table of inputs through readOwnFunction once per language and compares the finished
// sentences. The second calls FormulaReading::read directly and compares the typed problem, so a
// failure there points to the parsing and not to the wording.
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale English(QLocale::English, QLocale::UnitedStates);

// One mistake with its expected message in both languages. The two inputs differ only where a
// decimal separator matters.
struct Hint {
    const char* german;  // typed with a decimal comma
    const char* english; // typed with a decimal point
    // Text for the lower end of the range, written with a point. Empty means that the formula
    // itself is at fault.
    const char* von;
    const char* germanMessage;
    const char* englishMessage;
};

// Positions count characters from 1, not UTF-8 bytes: in "2*x³-x" the ³ is the fourth character.
// Where a message proposes a correction, it is built from the user's own input, so "0,5E x" leads
// to "0,5*e" in German and "0.5E x" to "0.5*e" in English.
const Hint hints[] = {
    {"sin x", "sin x", "", "Nach \"sin\" an Stelle 1 fehlt die Klammer: schreibe sin(x) statt sin x.",
     "\"sin\" at position 1 needs brackets: write sin(x) instead of sin x."},
    {"2*ln x", "2*ln x", "", "Nach \"ln\" an Stelle 3 fehlt die Klammer: schreibe ln(x) statt ln x.",
     "\"ln\" at position 3 needs brackets: write ln(x) instead of ln x."},
    {"sqrtx", "sqrtx", "", "Nach \"sqrt\" an Stelle 1 fehlt die Klammer: schreibe sqrt(x) statt sqrt x.",
     "\"sqrt\" at position 1 needs brackets: write sqrt(x) instead of sqrt x."},
    {"x²", "x²", "", "Das Zeichen \"²\" an Stelle 2: Hochzahlen schreibt man mit ^, also x^2 statt x².",
     "The character \"²\" at position 2: write powers with ^, so x^2 instead of x²."},
    {"2*x³-x", "2*x³-x", "", "Das Zeichen \"³\" an Stelle 4: Hochzahlen schreibt man mit ^, also x^3 statt x³.",
     "The character \"³\" at position 4: write powers with ^, so x^3 instead of x³."},
    {"2x", "2x", "", "Unerwartet \"x\" an Stelle 2: fehlt ein Rechenzeichen (zum Beispiel *)?",
     "Unexpected \"x\" at position 2: is an operator (for example *) missing?"},
    {"x**2", "x**2", "", "\"**\" an Stelle 2: Hochzahlen schreibt man mit ^, also x^2 statt x**2.",
     "\"**\" at position 2: write powers with ^, so x^2 instead of x**2."},
    {"e^(x", "e^(x", "", "Es fehlt eine schließende Klammer: schreibe zum Beispiel e^(x).",
     "A closing bracket is missing: write, for example, e^(x)."},
    {"e^(2*(x-1)", "e^(2*(x-1)", "", "Es fehlt eine schließende Klammer: schreibe zum Beispiel e^(2*(x-1)).",
     "A closing bracket is missing: write, for example, e^(2*(x-1))."},
    // e right after a number starts a power of ten, and its exponent is missing.
    {"2e*x", "2e*x", "", "An Stelle 1 steht \"2e\": direkt nach einer Zahl bedeutet e \"mal 10 hoch\" (2e3 ist 2000), doch die Hochzahl fehlt. Für die Eulersche Zahl schreibe 2*e.",
     "At position 1 there is \"2e\": right after a number, e means \"times 10 to the power\" (2e3 is 2000), but the power is missing. For Euler's number write 2*e."},
    {"x+3e", "x+3e", "", "An Stelle 3 steht \"3e\": direkt nach einer Zahl bedeutet e \"mal 10 hoch\" (2e3 ist 2000), doch die Hochzahl fehlt. Für die Eulersche Zahl schreibe 3*e.",
     "At position 3 there is \"3e\": right after a number, e means \"times 10 to the power\" (2e3 is 2000), but the power is missing. For Euler's number write 3*e."},
    {"2e+", "2e+", "", "An Stelle 1 steht \"2e+\": direkt nach einer Zahl bedeutet e \"mal 10 hoch\" (2e3 ist 2000), doch die Hochzahl fehlt. Für die Eulersche Zahl schreibe 2*e.",
     "At position 1 there is \"2e+\": right after a number, e means \"times 10 to the power\" (2e3 is 2000), but the power is missing. For Euler's number write 2*e."},
    {"0,5E x", "0.5E x", "", "An Stelle 1 steht \"0,5E\": direkt nach einer Zahl bedeutet e \"mal 10 hoch\" (2e3 ist 2000), doch die Hochzahl fehlt. Für die Eulersche Zahl schreibe 0,5*e.",
     "At position 1 there is \"0.5E\": right after a number, e means \"times 10 to the power\" (2e3 is 2000), but the power is missing. For Euler's number write 0.5*e."},
    // The other language's decimal separator, in the formula and in "von".
    {"0.5*x", "0,5*x", "", "An Stelle 2 steht \".\": schreibe Dezimalzahlen mit \",\", zum Beispiel 0,5.",
     "At position 2 there is \",\": write decimals with \".\", for example 0.5."},
    {"x", "x", "-1.5", "Im Feld \"von\" steht keine Zahl: schreibe Dezimalzahlen mit \",\", zum Beispiel 0,5.",
     "The field \"from\" holds no number: write decimals with \".\", for example 0.5."},
};

TEST(OwnHints, SayWhatToTypeInBothLanguages)
{
    // The translator is handed to message() explicitly for the English half; the same call without
    // one is expected to give the German text.
    const std::unique_ptr<QTranslator> english = loadProgramTexts(Language::English);
    ASSERT_TRUE(english);
    for (const Hint& h : hints) {
        QString von = QString::fromUtf8(h.von);
        const OwnFunctionReading de = readOwnFunction(QString::fromUtf8(h.german), von, {}, German);
        // A formula that is accepted after all ends the test here, as there would be no problem to
        // put into words. A wrong message only marks its row, and the loop goes on.
        ASSERT_FALSE(de.function) << h.german;
        EXPECT_EQ(owntext::message(de.problem), QString::fromUtf8(h.germanMessage))
            << h.german << ": " << owntext::message(de.problem).toStdString();
        // Each language must be given the separator it does not use. "-1.5" is already wrong for
        // German; for English it becomes "-1,5", so one table entry covers both.
        if (!von.isEmpty())
            von.replace(QLatin1Char('.'), QLatin1Char(','));
        const OwnFunctionReading en = readOwnFunction(QString::fromUtf8(h.english), von, {}, English);
        ASSERT_FALSE(en.function) << h.english;
        EXPECT_EQ(owntext::message(en.problem, english.get()), QString::fromUtf8(h.englishMessage))
            << h.english << ": " << owntext::message(en.problem, english.get()).toStdString();
    }
}

// The typed result carries kind, place and token, whatever the language.
TEST(OwnHints, ProblemsAreTypedWithPlaceAndToken)
{
    using Kind = OwnProblem::Kind;
    // What the reader must report for one formula, before any text is made from it.
    struct Case {
        const char* formula;
        Kind kind;
        // Counted from 1; 0 is expected when the input ends too early, where there is no character
        // to point at.
        int position;
        // The offending piece as typed, or empty for the kinds that are expected to carry none.
        const char* token;
    };
    // Place and token together mark the exact piece. In "x+2ex" the number starts at 3 and the
    // token is "2e", without the x that follows. In "x+1e309" the whole number is the token; it
    // lies beyond the largest double, about 1.8e308.
    const Case cases[] = {
        {"sin x", Kind::FunctionWithoutParenthesis, 1, "sin"},
        {"x+1e309", Kind::NumberTooLarge, 3, "1e309"},
        {"x+2ex", Kind::BrokenExponent, 3, "2e"},
        {"x=1", Kind::EqualsSign, 2, ""},
        {"x $ 1", Kind::UnknownCharacter, 3, "$"},
        {"x+", Kind::UnexpectedEnd, 0, ""},
        {"x)", Kind::UnexpectedParenthesis, 2, ""},
        {"y", Kind::UnknownName, 1, "y"},
    };
    for (const Case& c : cases) {
        // The comma is the decimal separator here, but none of these formulas contains a comma or
        // a point, so the results do not hang on it.
        const FormulaReading r = FormulaReading::read(QString::fromUtf8(c.formula), QLatin1Char(','));
        EXPECT_EQ(r.problem.kind, c.kind) << c.formula;
        EXPECT_EQ(r.problem.position, c.position) << c.formula;
        EXPECT_EQ(r.problem.token, QString::fromUtf8(c.token)) << c.formula;
    }
}

}  // namespace
