// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the teacher's formula: values, every kind of message, the range
// boxes, the first view and the raised exponents of its label.
#include "texts/ownreading.h"
#include "scene/functionlabel.h"
#include "navigation/ownview.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks how a typed formula and its two range boxes become an OwnFunction, or a message that says
// what is wrong. From an accepted function the later tests go on to its values and slopes, to the
// first view that ownView chooses for it, and to the pieces splitExponents makes of its text. The
// locale is passed in explicitly, because it decides the decimal sign, the separator between
// arguments and the language of the messages.
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale English(QLocale::English, QLocale::UnitedStates);

// Reads with both range boxes empty and drops the message, so a refused formula comes back as a
// null pointer. Callers that go on to use the function assert it first or pass a formula known to
// be valid.
std::shared_ptr<const OwnFunction> read(const QString& formula, const QLocale& l = German)
{
    return readOwnFunction(formula, QString(), QString(), l).function;
}

TEST(OwnFunction, ValidFormulasHaveTheirValues)
{
    struct Case {
        const char* formula;
        double x;
        double value;
    };
    // Several rows fix the order of operations. Powers group from the right, so 2^3^2 is 2^9 = 512
    // and not 8^2 = 64; the minus sign binds less than the power, so -x^2 at 3 is -9. log and lg
    // both have base 10, which makes log(1000) + lg(10) = 3 + 1.
    const Case cases[] = {
        {"0,5*x^2 - 3*x + 1", 2, -3},
        {"0,5*x^2 - 2", -3, 2.5},
        {"sin(x)", 1, std::sin(1.0)},
        {"cos(pi*x)", 1, -1},
        {"e^x", 1, std::exp(1.0)},
        {"exp(-x/5)*sin(x)", 2, std::exp(-0.4) * std::sin(2.0)},
        {"ln(e^2)", 0, 2},
        {"log(1000) + lg(10)", 0, 4},
        {"sqrt(abs(x))", -9, 3},
        {"tan(x)", 0.5, std::tan(0.5)},
        {"-x^2", 3, -9},
        {"2^3^2", 0, 512},
        {"max(x; 2)", 1, 2},
        {"  x  ", 7, 7},
        {"1/x", 4, 0.25},
        {"cbrt(x)", -8, -2},
        {"cbrt(x)", 27, 3},
        {"cbrt(x-1)", 0, -1},
        // e after an operator is Euler's number; right after digits, a power of ten.
        {"2*e*x", 3, 6 * std::exp(1.0)},
        {"2*e", 0, 2 * std::exp(1.0)},
        {"2e1*x", 3, 60},
        {"1,5E-1*x", 2, 0.3},
    };
    for (const Case& c : cases) {
        const auto fn = read(QString::fromUtf8(c.formula));
        // Fatal, because the next line reads through the pointer.
        ASSERT_TRUE(fn) << c.formula;
        EXPECT_NEAR(fn->f(c.x), c.value, 1e-12) << c.formula;
    }
    // In English the point is the decimal separator and "," separates arguments.
    const auto en = read(QStringLiteral("0.5*x^2 + max(x, 1)"), English);
    ASSERT_TRUE(en);
    // 0.5 * 4 + max(2, 1) = 4; reading the comma as a decimal sign could not give this.
    EXPECT_DOUBLE_EQ(en->f(2), 4);
    // With a decimal point, "0,5*x" is a list, never silently 5*x.
    const OwnFunctionReading list = readOwnFunction(QStringLiteral("0,5*x"), {}, {}, English);
    EXPECT_FALSE(list.function);
    EXPECT_EQ(list.message, QStringLiteral("An Stelle 2 steht \",\": schreibe Dezimalzahlen mit \".\", zum Beispiel 0.5."));
}

TEST(OwnFunction, UnreadableFormulasNameTheProblemAndItsPlace)
{
    struct Case {
        const char* formula;
        const char* message;
    };
    // Places count from 1 and include blanks: in "x + y" the y is at 5, and in "sin(x) + cosx*2"
    // cos begins at 10. For "sin(x;2)" the place named is 8, the closing bracket. A formula that
    // can be read but has no value in the range, such as ln(-1), is refused as well.
    const Case cases[] = {
        {"", "Bitte gib eine Funktion ein, zum Beispiel 0,5*x^2 - 2."},
        {"   ", "Bitte gib eine Funktion ein, zum Beispiel 0,5*x^2 - 2."},
        {"sinn(x)", "Unbekannter Name \"sinn\" an Stelle 1."},
        {"x + y", "Unbekannter Name \"y\" an Stelle 5."},
        {"2x", "Unerwartet \"x\" an Stelle 2: fehlt ein Rechenzeichen (zum Beispiel *)?"},
        {"x*", "Die Funktion endet zu früh: am Ende fehlt noch etwas."},
        {"(x+1", "Es fehlt eine schließende Klammer: schreibe zum Beispiel (x+1)."},
        {"x)", "Unerwartete Klammer an Stelle 2."},
        {"x ä 2", "Das Zeichen \"ä\" an Stelle 3 ist in einer Funktion nicht erlaubt."},
        {"sin(x;2)", "Zu viele Werte für \"sin\" an Stelle 8."},
        {"x^^2", "Unerwartetes Rechenzeichen \"^\" an Stelle 3."},
        {"0.5*x", "An Stelle 2 steht \".\": schreibe Dezimalzahlen mit \",\", zum Beispiel 0,5."},
        {"x $ 2", "Unbekanntes Zeichen \"$\" an Stelle 3."},
        {"sin(x) + cosx*2", "Nach \"cos\" an Stelle 10 fehlt die Klammer: schreibe cos(x) statt cos x."},
        {"sqrt(-1-x^2)", "Die Funktion hat im gewählten Bereich keinen Wert."},
        {"ln(-1)", "Die Funktion hat im gewählten Bereich keinen Wert."},
        {"x; 2", "Unerwartetes Trennzeichen an Stelle 2."},
    };
    for (const Case& c : cases) {
        const OwnFunctionReading r = readOwnFunction(QString::fromUtf8(c.formula), QString(), QString(), German);
        EXPECT_FALSE(r.function) << c.formula;
        EXPECT_EQ(r.message, QString::fromUtf8(c.message)) << c.formula;
    }
    // 201 times x would also be an unknown name, so this message shows that the length is looked
    // at first.
    const OwnFunctionReading longOne = readOwnFunction(QString(201, QLatin1Char('x')), {}, {}, German);
    EXPECT_EQ(longOne.message, QStringLiteral("Die Funktion ist zu lang: höchstens 200 Zeichen."));
    // One x and 99 times "+x" make 199 characters, just under the limit of 200.
    EXPECT_TRUE(readOwnFunction(QStringLiteral("x") + QStringLiteral("+x").repeated(99), {}, {}, German).function);
}

TEST(OwnFunction, RangeBoxesAreOptionalNumbers)
{
    struct Case {
        const char* von;
        const char* bis;
        double from, to;
        const char* message;
    };
    // An empty box is filled before the comparison, so "" and "-2" give -5..-2. The width comes
    // before the limits: -1E7..0 breaks both rules and gets the message about the width, while
    // 2E6..2000001 is 1 wide and gets the one about the limits. Both ends of the width rule are
    // allowed, as 0..0,01 and -5E5..5E5 show.
    const Case cases[] = {
        {"", "", -5, 5, nullptr},
        {"-1,5", "2,5", -1.5, 2.5, nullptr},
        {"0", "", 0, 5, nullptr},
        {"", "-2", -5, -2, nullptr},
        {"abc", "", 0, 0, "Im Feld \"von\" steht keine Zahl. Lass es leer oder gib eine Zahl ein."},
        {"", "1.000", 0, 0, "Im Feld \"bis\" steht keine Zahl: schreibe Dezimalzahlen mit \",\", zum Beispiel 0,5."},
        {"3", "3", 0, 0, "\"bis\" muss größer sein als \"von\"."},
        {"4", "-4", 0, 0, "\"bis\" muss größer sein als \"von\"."},
        // The refusal names the limits.
        {"0", "0,001", 0, 0, "Der Bereich muss zwischen 0,01 und 1000000 breit sein."},
        {"1", "1,001", 0, 0, "Der Bereich muss zwischen 0,01 und 1000000 breit sein."},
        {"-1E7", "0", 0, 0, "Der Bereich muss zwischen 0,01 und 1000000 breit sein."},
        {"-1E6", "1E6", 0, 0, "Der Bereich muss zwischen 0,01 und 1000000 breit sein."},
        {"0", "0,01", 0, 0.01, nullptr},
        {"-5E5", "5E5", -5e5, 5e5, nullptr},
        {"2E6", "2000001", 0, 0, "\"von\" und \"bis\" müssen zwischen -1000000 und 1000000 liegen."},
    };
    for (const Case& c : cases) {
        const OwnFunctionReading r =
            readOwnFunction(QStringLiteral("x"), QString::fromUtf8(c.von), QString::fromUtf8(c.bis), German);
        if (c.message) {
            EXPECT_FALSE(r.function) << c.von << ".." << c.bis;
            EXPECT_EQ(r.message, QString::fromUtf8(c.message));
        } else {
            ASSERT_TRUE(r.function) << c.von << ".." << c.bis;
            // Compared exactly, so the numbers in the boxes must arrive unrounded and without a
            // margin.
            EXPECT_EQ(r.function->from, c.from);
            EXPECT_EQ(r.function->to, c.to);
        }
    }
    // sqrt has values only right of 0: a range left of it has none.
    EXPECT_EQ(readOwnFunction(QStringLiteral("sqrt(x)"), QStringLiteral("-3"), QStringLiteral("-1"), German).message,
              QStringLiteral("Die Funktion hat im gewählten Bereich keinen Wert."));
}

TEST(OwnFunction, FunctionAndSlopeHaveNoValueAtGapsAndPoles)
{
    const auto root = read(QStringLiteral("sqrt(x)"));
    const auto hyperbola = read(QStringLiteral("1/x"));
    const auto log = read(QStringLiteral("ln(x)"));
    ASSERT_TRUE(root && hyperbola && log);
    EXPECT_TRUE(std::isnan(root->f(-1)));
    EXPECT_FALSE(root->usableAt(0));  // f(0) = 0, but no slope there
    EXPECT_TRUE(root->usableAt(0.25));
    // The slope of sqrt is 1 / (2 * sqrt(x)), at 0.25 therefore 1 / (2 * 0.5) = 1.
    EXPECT_NEAR(static_cast<double>(root->slope(0.25)), 1.0, 1e-9);
    EXPECT_TRUE(std::isnan(hyperbola->f(0)));  // inf is no value
    EXPECT_FALSE(hyperbola->usableAt(0));
    EXPECT_TRUE(hyperbola->usableAt(-0.5));
    // Here the function itself has no value, unlike sqrt at 0, where only the slope is missing;
    // usableAt needs both.
    EXPECT_FALSE(log->usableAt(-1));
    // x^(1/3) has no value left of 0; the cube root has one everywhere.
    EXPECT_TRUE(std::isnan(read(QStringLiteral("x^(1/3)"))->f(-8)));
    EXPECT_FALSE(read(QStringLiteral("cbrt(x)"))->usableAt(0));  // upright tangent
    EXPECT_TRUE(read(QStringLiteral("cbrt(x)"))->usableAt(-1));
}

TEST(OwnView, RangeStepAndStartPoint)
{
    const auto parabola = read(QStringLiteral("0,5*x^2 - 2"));
    ASSERT_TRUE(parabola);
    // The second argument tells the lessons apart: false is lesson 1, true lesson 2. The result is
    // optional, so it is asserted before it is read.
    const std::optional<OwnView> v1 = ownView(*parabola, false);
    ASSERT_TRUE(v1);
    // Zeros at -2 and 2, minimum at 0: the range holds them with a margin.
    EXPECT_DOUBLE_EQ(v1->XMin, -2.4);
    // From -2 to 2 the marked points span 4, and a tenth of that, 0.4, is added on either side.
    EXPECT_DOUBLE_EQ(v1->XMax, 2.4);
    // Values -2..0.88; a little room below, more above for the texts.
    EXPECT_NEAR(v1->YMin, -2 - 0.06 * 2.88, 1e-9);
    // At the edge 0.5 * 2.4^2 - 2 = 0.88, so the values span 2.88. With 6 percent of that below
    // and 32 percent above, the y range runs from about -2.17 to 1.80.
    EXPECT_NEAR(v1->YMax, 0.88 + 0.32 * 2.88, 1e-9);
    EXPECT_EQ(v1->SchrittStufe, 10);  // 0.05: about 80 steps across 4.8
    EXPECT_EQ(v1->Xo, 0);
    // 4.8 / 6 = 0.8, which is 16 steps of 0.05 and needs no rounding to the grid.
    EXPECT_DOUBLE_EQ(v1->DeltaX, 0.8);  // lesson 1: a sixth of the width, on the step grid
    const std::optional<OwnView> v2 = ownView(*parabola, true);
    ASSERT_TRUE(v2);
    EXPECT_EQ(v2->DeltaX, 0);  // lesson 2: the points start together

    // 1/x: the start keeps away from the pole, and the pole does not
    // stretch the y range.
    const auto hyperbola = read(QStringLiteral("1/x"));
    const std::optional<OwnView> h = ownView(*hyperbola, true);
    ASSERT_TRUE(h);
    EXPECT_GE(std::fabs(h->Xo), 0.2);
    EXPECT_LT(h->YMax - h->YMin, 40);

    // A range given in the boxes is the x range.
    const auto ranged = readOwnFunction(QStringLiteral("x^3"), QStringLiteral("-1"), QStringLiteral("3"), German).function;
    const std::optional<OwnView> r = ownView(*ranged, false);
    ASSERT_TRUE(r);
    // A range from the boxes gets no margin, unlike the one found from the curve above: the limits
    // come back exactly.
    EXPECT_EQ(r->XMin, -1);
    EXPECT_EQ(r->XMax, 3);
    EXPECT_EQ(r->SchrittStufe, 10);  // 0.05 for a width of 4
    EXPECT_EQ(r->Xo, 1);
}

TEST(OwnLabel, ExponentsAreRaisedWhereTheShapeAllows)
{
    struct Case {
        const char* formula;
        // The expected pieces in reading order, each with a flag that says whether it is raised.
        std::vector<std::pair<const char*, bool>> pieces;
    };
    // The caret is dropped where an exponent is raised, and so are the brackets around it:
    // e^(-x/5) gives "e" and a raised "-x/5". A sign and a decimal comma stay with the exponent. A
    // function call as exponent, nested brackets or a missing exponent leave the text whole, caret
    // included, as one piece that is not raised.
    const Case cases[] = {
        {"0,5*x^2 - 3*x + 1", {{"0,5*x", false}, {"2", true}, {" - 3*x + 1", false}}},
        {"x^3", {{"x", false}, {"3", true}}},
        {"e^(-x/5)*sin(x)", {{"e", false}, {"-x/5", true}, {"*sin(x)", false}}},
        {"2^x", {{"2", false}, {"x", true}}},
        {"x^-1,5", {{"x", false}, {"-1,5", true}}},
        {"sin(x)", {{"sin(x)", false}}},
        {"2^sin(x)", {{"2^sin(x)", false}}},
        {"x^(1+(x))", {{"x^(1+(x))", false}}},
        {"x^", {{"x^", false}}},
    };
    for (const Case& c : cases) {
        const std::vector<LabelPiece> got = splitExponents(QString::fromUtf8(c.formula));
        // Fatal, because the loop uses the index of got for the expected pieces as well.
        ASSERT_EQ(got.size(), c.pieces.size()) << c.formula;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, QString::fromUtf8(c.pieces[i].first)) << c.formula;
            EXPECT_EQ(got[i].raised, c.pieces[i].second) << c.formula;
        }
    }
}

}  // namespace
