// SPDX-License-Identifier: GPL-3.0-or-later
// The typed formula in another language's numbers and as mathematics.
#include "math/formula.h"
#include "math/formulatext.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Checks how a typed formula is rewritten for another decimal point, either as printed mathematics
// or as text that can still be typed. The point it was typed with is passed in explicitly, so no
// test depends on the locale. One test also ties the printed form to the value the parser
// computes.
const QChar Comma = QLatin1Char(','), Point = QLatin1Char('.');

TEST(FormulaText, MathematicsInTheSheetsNumbers)
{
    struct Case {
        const char* typed;
        // Needed to read the text at all: in "max(x,1.5)" the comma separates arguments, in
        // "max(x;1,5)" it belongs to the number.
        QChar typedPoint;
        const char* german;
        const char* english;
    };
    // Exponents such as 2, -2 and -x are raised, while 1/3, 0,5 and -x^2 keep the "^". The product
    // sign vanishes in "3*x" but stays as a dot in "x*x".
    const Case cases[] = {
        {"0,5*x^2-2", Comma, "0,5x² − 2", "0.5x² − 2"},
        {"0.5*x^2 - 2", Point, "0,5x² − 2", "0.5x² − 2"},
        {"-0,2*x^3+0,585*x^2+0,5", Comma, "−0,2x³ + 0,585x² + 0,5", "−0.2x³ + 0.585x² + 0.5"},
        {"x^3-3*x", Comma, "x³ − 3x", "x³ − 3x"},
        {"sqrt(4-x^2)", Comma, "√(4 − x²)", "√(4 − x²)"},
        {"sqrt(x)", Point, "√x", "√x"},
        {"abs(x-1)", Comma, "|x − 1|", "|x − 1|"},
        {"(x^2-1)/(x-1)", Comma, "(x² − 1)/(x − 1)", "(x² − 1)/(x − 1)"},
        {"1/(x^2-4)", Comma, "1/(x² − 4)", "1/(x² − 4)"},
        {"2*sin(x)*cos(2*x)", Comma, "2sin(x)·cos(2x)", "2sin(x)·cos(2x)"},
        {"e^x", Comma, "eˣ", "eˣ"},
        {"2^(-x)", Comma, "2⁻ˣ", "2⁻ˣ"},
        {"x^(1/3)", Comma, "x^(1/3)", "x^(1/3)"},
        {"x^0,5", Comma, "x^0,5", "x^0.5"},
        {"e^(-x^2)", Comma, "e^(−x²)", "e^(−x²)"},
        {"2*pi*x", Comma, "2πx", "2πx"},
        {"x*x", Comma, "x·x", "x·x"},
        {"(x+1)*(x-1)", Comma, "(x + 1)(x − 1)", "(x + 1)(x − 1)"},
        {"x^-2", Comma, "x⁻²", "x⁻²"},
        {"max(x;1,5)", Comma, "max(x; 1,5)", "max(x, 1.5)"},
        {"max(x,1.5)", Point, "max(x; 1,5)", "max(x, 1.5)"},
        {"1,5e-3*x", Comma, "1,5e-3x", "1.5e-3x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromUtf8(c.typed);
        EXPECT_EQ(formulaAsMathematics(typed, c.typedPoint, Comma).toStdString(), c.german);
        EXPECT_EQ(formulaAsMathematics(typed, c.typedPoint, Point).toStdString(), c.english);
    }
}

// "−x²" on paper must be what the parser computes: minus the square.
TEST(FormulaText, LeadingMinusBindsAsThePrinted)
{
    const FormulaReading r = FormulaReading::read(QStringLiteral("-x^2"), Comma);
    ASSERT_TRUE(r.formula);
    // Minus the square gives -(3 * 3) = -9; a minus bound to x first would give 9.
    EXPECT_EQ(r.formula->value(3), -9);
    EXPECT_EQ(formulaAsMathematics(r.formula->text(), r.formula->decimalPoint(), Comma).toStdString(), "−x²");
}

// The argument separator has to change along with the point: a comma can only separate arguments
// once it is no longer the decimal sign. With equal points the text stays as it is.
TEST(FormulaText, TypedNumbersInAnotherPoint)
{
    EXPECT_EQ(formulaWithPoint(QStringLiteral("0,5*x^2 - max(x;1,5)"), Comma, Point),
              QStringLiteral("0.5*x^2 - max(x,1.5)"));
    EXPECT_EQ(formulaWithPoint(QStringLiteral("0.5*x^2 - max(x,1.5)"), Point, Comma),
              QStringLiteral("0,5*x^2 - max(x;1,5)"));
    EXPECT_EQ(formulaWithPoint(QStringLiteral("0,5*x"), Comma, Comma), QStringLiteral("0,5*x"));
}

}  // namespace
