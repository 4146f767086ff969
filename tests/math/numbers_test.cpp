// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/numbers.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <chrono>
#include <cmath>
#include <limits>
#include <iomanip>
#include <ostream>
#include <random>

// Checks turning numbers into text and back: fixed-point texts, texts padded to a remembered
// length, general texts in German and English form, and the strict reading of typed input. Tables
// of cases run through one loop per test, and two tests close a circle, one reading back the
// general text, the other comparing dropLastDecimal with a slower rule built on st. The default
// locale is shared by the whole process, so tests that depend on it set it first. PrintTo stands
// in the global namespace beside QString so that GoogleTest finds it and shows readable text in
// failures.
void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Explicit locales keep the expected separators independent of the settings of the machine that
// runs the tests.
const QLocale German(QLocale::German, QLocale::Germany);
const QLocale English(QLocale::English, QLocale::UnitedStates);

// Here breite is the least width before zeros are cut, and stellen the largest number of decimals.
struct StCase {
    int breite;
    int stellen;
    long double x;
    const char* expected;
};

TEST(St, CompactFixedPointTexts)
{
    // Order matters in the padded rows: 2.5 with four decimals is "2.5000", six characters, so
    // width 8 puts two blanks in front, and cutting three zeros leaves "  2.5", shorter than the
    // width. Zeros before the point stay, as in 100. A value that rounds to zero loses its minus
    // sign, and a negative decimal count acts like 0.
    const StCase cases[] = {
        {1, 4, 2.5L, "2.5"},
        {1, 4, 3, "3"},
        {1, 4, 0, "0"},
        {1, 4, 100, "100"},
        {1, 0, 100, "100"},
        {1, 4, -0.00001L, "0"},
        {1, 4, -0.5L, "-0.5"},
        {1, 6, 0.000001L, "0.000001"},
        {1, 6, 50, "50"},
        {1, 8, -1.234567891L, "-1.23456789"},
        {1, 4, 1234.56789L, "1234.5679"},
        {1, 4, 0.25L, "0.25"},
        {1, 4, -0.0L, "0"},
        {1, 4, -0.00005001L, "-0.0001"},
        {1, 10, 0.1L, "0.1"},
        {1, 2, 1000, "1000"},
        {1, 0, 2.7L, "3"},
        {1, -3, 2.7L, "3"},
        {0, 4, 1.5L, "1.5"},
        // Padding in front comes before the zeros are cut.
        {6, 4, 2.5L, "2.5"},
        {8, 4, 2.5L, "  2.5"},
        {8, 1, 2.0L, "     2"},
        {3, 4, 7, "7"},
    };
    for (const StCase& c : cases) {
        EXPECT_EQ(st(c.breite, c.stellen, c.x), QString::fromLatin1(c.expected))
            << "st(" << c.breite << ", " << c.stellen << ", " << static_cast<double>(c.x) << ")";
    }
}

TEST(St, DecimalPointEvenInACommaLocale)
{
    // A German default would bring in a comma if st followed the locale. The setting outlasts this
    // test.
    QLocale::setDefault(German);
    EXPECT_EQ(st(1, 4, 2.5L), "2.5");
    EXPECT_EQ(st(1, 6, -0.6L), "-0.6");
}

TEST(St, WidthIsCappedAt255)
{
    EXPECT_EQ(st(255, 0, 1).size(), 255);
    // A width of 100000 gives the same 255 characters as a width of 255: 254 blanks and the digit.
    // A negative width, as in the last check, adds no padding.
    EXPECT_EQ(st(100000, 0, 1).size(), 255);
    EXPECT_TRUE(st(100000, 0, 1).endsWith(" 1"));
    EXPECT_EQ(st(-5, 2, 1.5L), "1.5");
}

TEST(St, HugeDecimalCountIsCapped)
{
    // 1/3 with as many decimals as asked would be endless; 30 is the cap.
    const QString text = st(1, 1000000, 1.0L / 3);
    // The 32 characters are "0." and 30 decimals. Below, 2.5 shows that trailing zeros are still
    // cut after the cap has been applied.
    EXPECT_EQ(text.size(), 32);
    EXPECT_TRUE(text.startsWith("0.33333333333333333"));
    EXPECT_EQ(st(1, 1000000, 2.5L), "2.5");
    EXPECT_EQ(st(1, std::numeric_limits<int>::max(), -0.0L), "0");
}

TEST(St, ExtremeValuesGiveTextsWithoutCrashing)
{
    const QString big = st(1, 4, std::numeric_limits<long double>::max());
    // The largest extended-precision value is about 1.19E4932, which takes 4933 digits before the
    // point. The expected text relies on a long double with that exponent range.
    EXPECT_EQ(big.size(), 4933);
    EXPECT_TRUE(big.startsWith("11897314953572317650"));
    // 2 to the power 70 does not fit in a 64-bit integer, so a conversion through one would fail
    // here. As a power of two it is held exactly, and each digit can be checked.
    EXPECT_EQ(st(1, 4, -0x1p70L), "-1180591620717411303424");
    EXPECT_FALSE(st(1, 4, std::numeric_limits<long double>::quiet_NaN()).isEmpty());
    EXPECT_FALSE(st(1, 4, std::numeric_limits<long double>::infinity()).isEmpty());
}

TEST(StLaenge, PadsToTheRememberedLength)
{
    // The length is passed by reference and carried from call to call: "2.5" raises it from 0 to
    // 3, "2" is then filled up with two blanks, "-12.25" raises it to 6, and "1" gets five blanks.
    int laenge = 0;
    EXPECT_EQ(st_laenge(laenge, 1, 4, 2.5L), "2.5");
    EXPECT_EQ(laenge, 3);
    EXPECT_EQ(st_laenge(laenge, 1, 4, 2), "2  ");
    EXPECT_EQ(laenge, 3);
    EXPECT_EQ(st_laenge(laenge, 1, 4, -12.25L), "-12.25");
    EXPECT_EQ(laenge, 6);
    EXPECT_EQ(st_laenge(laenge, 1, 4, 1), "1     ");
    EXPECT_EQ(laenge, 6);
}

TEST(StLaenge, PaddingIsAtMostSevenBlanks)
{
    // Eleven blanks would be needed to reach 12, but seven are added, and the remembered length
    // stays at 12. With 8 the need is exactly seven, the edge of the cap.
    int laenge = 12;
    EXPECT_EQ(st_laenge(laenge, 1, 4, 5), "5       ");
    EXPECT_EQ(laenge, 12);
    laenge = 8;
    EXPECT_EQ(st_laenge(laenge, 1, 4, 5), "5       ");
}

TEST(StLaenge, NeverShortensNorLowers)
{
    int laenge = 2;
    EXPECT_EQ(st_laenge(laenge, 1, 6, 1234.5L), "1234.5");
    EXPECT_EQ(laenge, 6);
    // A negative remembered length asks for no padding and is replaced by the length of the new
    // text, here 1.
    laenge = -4;
    EXPECT_EQ(st_laenge(laenge, 1, 4, 7), "7");
    EXPECT_EQ(laenge, 1);
}

TEST(Compare, GleichMaximumMinimum)
{
    EXPECT_TRUE(gleich(1, 1 + 1E-11));
    EXPECT_TRUE(gleich(1 + 1E-11, 1));
    EXPECT_FALSE(gleich(1, 1.000000001));
    // The limit itself is excluded: a difference of 1E-10 counts as unequal, 0.99E-10 as equal.
    // The argument order makes no difference, and NaN equals nothing.
    EXPECT_FALSE(gleich(0, 1E-10));
    EXPECT_FALSE(gleich(1E-10, 0));
    EXPECT_TRUE(gleich(0, 0.99E-10));
    EXPECT_TRUE(gleich(-3.5, -3.5));
    EXPECT_FALSE(gleich(0, std::nan("")));

    EXPECT_EQ(maximum(3, 7), 7);
    EXPECT_EQ(maximum(7, 3), 7);
    EXPECT_EQ(minimum(3, 7), 3);
    EXPECT_EQ(minimum(7, 3), 3);
    EXPECT_EQ(maximum(-2.5L, -2.5L), -2.5L);
    EXPECT_EQ(minimum(-2.5L, -2.5L), -2.5L);
    // Two negative numbers show that the order goes by value and not by magnitude: -1 is the
    // larger one.
    EXPECT_EQ(maximum(-1, -9), -1);
    EXPECT_EQ(minimum(-1, -9), -9);
}

struct GeneralCase {
    double v;
    const char* german;
    const char* english;
};

TEST(GeneralNumberText, BothLocales)
{
    // Values are rounded to 15 significant digits, so 0.1 + 0.2 becomes 0.3 and 3.000000000000001
    // becomes 3. Plain notation runs from 0.0001 to below 1E15; outside it an exponent without
    // plus sign or leading zeros is used. Thousands are not grouped.
    const GeneralCase cases[] = {
        {10, "10", "10"},
        {-0.6, "-0,6", "-0.6"},
        {0, "0", "0"},
        {-0.0, "0", "0"},
        {2.5, "2,5", "2.5"},
        {1000000, "1000000", "1000000"},
        {0.0001, "0,0001", "0.0001"},
        {0.00001, "1E-5", "1E-5"},
        {-0.00000025, "-2,5E-7", "-2.5E-7"},
        {0.00012345, "0,00012345", "0.00012345"},
        {1.5e20, "1,5E20", "1.5E20"},
        {1e15, "1E15", "1E15"},
        {999999999999999, "999999999999999", "999999999999999"},
        {123456789012345, "123456789012345", "123456789012345"},
        {123456789012345678.0, "1,23456789012346E17", "1.23456789012346E17"},
        {0.1 + 0.2, "0,3", "0.3"},
        {1.0 / 3, "0,333333333333333", "0.333333333333333"},
        {2.0 / 3, "0,666666666666667", "0.666666666666667"},
        {-1234.5678, "-1234,5678", "-1234.5678"},
        {3.00000000000001, "3,00000000000001", "3.00000000000001"},
        {3.000000000000001, "3", "3"},
        {1e-300, "1E-300", "1E-300"},
        {1.7976931348623157e308, "1,79769313486232E308", "1.79769313486232E308"},
        // Rounding to 15 digits can lift a value over a limit.
        {std::nextafter(0.0001, 0.0), "0,0001", "0.0001"},
        {0.00009999, "9,999E-5", "9.999E-5"},
    };
    for (const GeneralCase& c : cases) {
        EXPECT_EQ(generalNumberText(c.v, German), QString::fromUtf8(c.german)) << c.v;
        EXPECT_EQ(generalNumberText(c.v, English), QString::fromUtf8(c.english)) << c.v;
    }
}

TEST(GeneralNumberText, NotFiniteGivesSomeText)
{
    EXPECT_FALSE(generalNumberText(std::nan(""), German).isEmpty());
    EXPECT_FALSE(generalNumberText(HUGE_VAL, German).isEmpty());
    // The wording for values that are not finite is left open, but the two infinities must be told
    // apart.
    EXPECT_NE(generalNumberText(HUGE_VAL, German), generalNumberText(-HUGE_VAL, German));
}

TEST(GeneralNumberText, UsesTheDefaultLocale)
{
    // Switching the default between two calls shows that it is looked up at each call and not
    // remembered from the first.
    QLocale::setDefault(English);
    EXPECT_EQ(generalNumberText(0.5), "0.5");
    QLocale::setDefault(German);
    EXPECT_EQ(generalNumberText(0.5), "0,5");
}

// For a refused text the value is a filler and is not compared.
struct ReadCase {
    const char* text;
    bool ok;
    double value;
};

// The count comes as an argument because the array arrives as a plain pointer. The value is
// compared only when a number was both read and expected, so an empty result is reported without
// being dereferenced.
void checkRead(const ReadCase* cases, std::size_t n, const QLocale& locale)
{
    for (std::size_t i = 0; i < n; ++i) {
        const ReadCase& c = cases[i];
        const std::optional<double> r = readNumber(QString::fromUtf8(c.text), locale);
        EXPECT_EQ(r.has_value(), c.ok) << '"' << c.text << '"';
        if (r && c.ok) {
            EXPECT_EQ(*r, c.value) << '"' << c.text << '"';
        }
    }
}

TEST(ReadNumber, GermanLocale)
{
    // A point is refused in the German form, so "1.000" cannot turn silently into 1 or 1000. Too
    // large and too small are treated differently: 1e400 is refused, while 1e-400 is accepted as
    // 0. Blanks, tabs and line ends around the number are allowed, inside it they are not, and
    // digits of other scripts are refused.
    const ReadCase cases[] = {
        {"0,5", true, 0.5},
        {"-0,6", true, -0.6},
        {"+2", true, 2},
        {"42", true, 42},
        {",5", true, 0.5},
        {"5,", true, 5},
        {"  1,25 ", true, 1.25},
        {"\t-3\n", true, -3},
        {"1E-5", true, 1e-5},
        {"1e3", true, 1000},
        {"2,5E+2", true, 250},
        {"-0", true, 0},
        {"0,1", true, 0.1},
        {"0.5", false, 0},
        {"1.000", false, 0},
        {"1,000,5", false, 0},
        {"1 000", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {",", false, 0},
        {"-", false, 0},
        {"+-1", false, 0},
        {"--1", false, 0},
        {"abc", false, 0},
        {"1a", false, 0},
        {"0x10", false, 0},
        {"1E", false, 0},
        {"1E+", false, 0},
        {"E5", false, 0},
        {"1e400", false, 0},
        {"-1e400", false, 0},
        {"nan", false, 0},
        {"NaN", false, 0},
        {"inf", false, 0},
        {"-INF", false, 0},
        {"infinity", false, 0},
        {"1e-400", true, 0},
        {"1E99999999999999999999", false, 0},
        {"1E-99999999999999999999", true, 0},
        {"٣", false, 0},
    };
    checkRead(cases, std::size(cases), German);
}

TEST(ReadNumber, EnglishLocale)
{
    // The roles of the separators are swapped: now the comma is refused, even where it could group
    // thousands as in "1,000".
    const ReadCase cases[] = {
        {"0.5", true, 0.5},
        {"-0.6", true, -0.6},
        {".25", true, 0.25},
        {"1.5E20", true, 1.5e20},
        {"0,5", false, 0},
        {"1,000", false, 0},
        {"1.2.3", false, 0},
    };
    checkRead(cases, std::size(cases), English);
}

TEST(ReadNumber, ReadsBackTheGeneralText)
{
    const double values[] = {0.3, -0.6, 1e-5, 1.5e20, -2.5e-7, 123456789012345.0, 0.0001};
    for (double v : values) {
        for (const QLocale& loc : {German, English}) {
            const std::optional<double> r = readNumber(generalNumberText(v, loc), loc);
            ASSERT_TRUE(r.has_value()) << v;
            // The text keeps 15 significant digits, so the value may come back slightly changed.
            // The tolerance grows with the size of the value.
            EXPECT_NEAR(*r, v, std::fabs(v) * 1e-14) << v;
        }
    }
}

TEST(ReadNumber, NegativeZeroKeepsItsSign)
{
    const std::optional<double> r = readNumber("-0", German);
    ASSERT_TRUE(r.has_value());
    // Comparing with 0 cannot tell the two zeros apart, so the sign bit is checked directly.
    EXPECT_TRUE(std::signbit(*r));
}

TEST(ReadNumber, HugeInputIsQuick)
{
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(readNumber(QString(10000, QLatin1Char('9')), German).has_value());
    EXPECT_FALSE(readNumber(QString(10000, QLatin1Char('x')), German).has_value());
    EXPECT_FALSE(readNumber(QString(10000, QLatin1Char(',')), German).has_value());
    const std::optional<double> tiny = readNumber("0," + QString(10000, QLatin1Char('0')) + "1", German);
    ASSERT_TRUE(tiny.has_value());
    EXPECT_EQ(*tiny, 0);
    const std::optional<double> longOne = readNumber("1," + QString(10000, QLatin1Char('0')), German);
    ASSERT_TRUE(longOne.has_value());
    EXPECT_EQ(*longOne, 1);
    // The digits alone far exceed the range of a double, but with the exponent the value is 7.
    // Range may therefore be judged only after digits and exponent have been combined.
    const std::optional<double> small = readNumber("7" + QString(9990, QLatin1Char('0')) + "E-9990", German);
    ASSERT_TRUE(small.has_value());
    EXPECT_EQ(*small, 7);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start).count();
    // The limit covers the six long inputs together, so a reader whose time grows steeply with the
    // length would miss it.
    EXPECT_LT(ms, 200);
}

}  // namespace

// The shown text with its last character dropped, read back: what the
// rounding command must give, written the long way as the reference.
double droppedByText(double v)
{
    // Ten decimals at most, with trailing zeros already cut, so the last character after a point
    // is a digit that counts.
    QString text = st(1, 10, v);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    // Without a point there is nothing to drop, and the value itself is returned rather than its
    // rounded text. So 0.99999999999, shown as "1", stays as it is.
    if (point < 0)
        return v;
    // With a single decimal the point has to go as well: "1.2" loses two characters and becomes
    // "1", while "1.25" loses one and becomes "1.2".
    text.chop(text.size() - point - 1 == 1 ? 2 : 1);
    bool ok = false;
    // The C locale reads the point that st writes, whatever default locale an earlier test has
    // left behind.
    const double r = QLocale::c().toDouble(text, &ok);
    return ok ? r : v;
}

TEST(DropLastDecimal, Examples)
{
    // Digits are cut, not rounded: 123.456 gives 123.45. Going toward zero holds for negative
    // numbers too, so -1.25 gives -1.2. A value such as 1e-12, which shows no decimals at ten
    // places, comes back unchanged.
    const struct {
        double in, out;
    } cases[] = {{1.25, 1.2},   {1.2, 1},        {0.5, 0},          {-1.25, -1.2},     {7, 7},
                 {0.7000000001, 0.7}, {123.456, 123.45}, {-0.6, 0}, {0.99999999999, 0.99999999999},
                 {1e-12, 1e-12}, {0x1p-11, 0.000488281}, {-3.0000000005, -3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_DOUBLE_EQ(dropLastDecimal(c.in), c.out);
        // The line above allows a few units in the last place against the written value; this one
        // demands the same value as the text rule.
        EXPECT_EQ(dropLastDecimal(c.in), droppedByText(c.in));
    }
    EXPECT_TRUE(std::isnan(dropLastDecimal(std::nan(""))));
    EXPECT_EQ(dropLastDecimal(-INFINITY), -INFINITY);
}

// Bit for bit the text rule, over values of every size and digit count.
TEST(DropLastDecimal, AgreesWithTheTextRule)
{
    // A fixed seed repeats the same values from run to run, so a failure can be reproduced.
    std::mt19937_64 rng(20261217);
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-14, 17);
    // Eleven goes one beyond the ten decimals that st is asked for, so rounding in the shown text
    // is covered too.
    std::uniform_int_distribution<int> digits(0, 11);
    for (int i = 0; i < 200000; ++i) {
        double v = mantissa(rng) * std::pow(10.0, exponent(rng));
        if (i % 2) {
            // Few decimals, as steps of the zoom levels leave them.
            const double p = std::pow(10.0, digits(rng));
            // With two digits, 3.14159 becomes 314 / 100 = 3.14.
            v = std::nearbyint(v * p) / p;
        }
        // Stopping at the first mismatch avoids a flood of messages, and 17 digits identify the
        // double exactly.
        ASSERT_EQ(dropLastDecimal(v), droppedByText(v)) << std::setprecision(17) << v;
    }
}

TEST(ReadNumberAnySeparator, CommaOrPoint)
{
    // An empty result is unequal to the number, so a refused text fails the check without being
    // dereferenced.
    EXPECT_EQ(readNumberAnySeparator(QStringLiteral("1,5")), 1.5);
    EXPECT_EQ(readNumberAnySeparator(QStringLiteral(" 1.5 ")), 1.5);
    EXPECT_EQ(readNumberAnySeparator(QStringLiteral("2")), 2.0);
    // Either sign may serve as the decimal separator, but a second one makes the text invalid.
    EXPECT_FALSE(readNumberAnySeparator(QStringLiteral("1,5,")));
    EXPECT_FALSE(readNumberAnySeparator(QStringLiteral("x")));
    EXPECT_FALSE(readNumberAnySeparator(QStringLiteral("inf")));
}
