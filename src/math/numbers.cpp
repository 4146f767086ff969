// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace {

// More decimals than this carry nothing for an 80-bit value and would only
// make the text huge.
constexpr int MaxStellen = 30;
constexpr int MaxBreite = 255;

// Fixed-point text with "." whatever the C locale says (printf would follow
// LC_NUMERIC, which Qt sets from the environment).
std::string fixedText(int Stellen, long double x)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    char small[64];
    auto r = std::to_chars(small, small + sizeof small, x, std::chars_format::fixed, Stellen);
    if (r.ec == std::errc())
        return std::string(small, r.ptr);
    // Up to 4933 integer digits for the largest 80-bit values.
    std::string big(5000, '\0');
    r = std::to_chars(big.data(), big.data() + big.size(), x, std::chars_format::fixed, Stellen);
    big.resize(r.ec == std::errc() ? static_cast<std::size_t>(r.ptr - big.data()) : 0);
    return big;
}

// Steps 1 to 4 of the compact fixed-point form.
std::string compactText(int Breite, int Stellen, long double x)
{
    Stellen = std::clamp(Stellen, 0, MaxStellen);
    std::string text = fixedText(Stellen, x);
    const auto width = static_cast<std::size_t>(std::clamp(Breite, 0, MaxBreite));
    if (text.size() < width)
        text.insert(0, width - text.size(), ' ');
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    if (text == "-0")
        text = "0";
    return text;
}

}  // namespace

QString st(int Breite, int Stellen, long double x)
{
    return QString::fromLatin1(compactText(Breite, Stellen, x));
}

QString st_laenge(int& Laenge, int Breite, int Stellen, long double x)
{
    std::string text = compactText(Breite, Stellen, x);
    const int len = static_cast<int>(text.size());
    if (len > Laenge)
        Laenge = len;
    // The padding comes from a text of seven blanks.
    if (len < Laenge)
        text.append(static_cast<std::size_t>(std::min(Laenge - len, 7)), ' ');
    return QString::fromLatin1(text);
}

bool gleich(double a, double b)
{
    return std::fabs(static_cast<long double>(b) - static_cast<long double>(a)) < 1E-10L;
}

long double maximum(long double a, long double b)
{
    return b > a ? b : a;
}

long double minimum(long double a, long double b)
{
    return b < a ? b : a;
}

namespace {

// The value rounded to 15 significant digits: the digits without trailing
// zeros and the decimal exponent of the first one.
void significantDigits(double v, std::string& digits, int& exponent)
{
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
    const std::string text(buf, r.ptr);
    const auto e = text.find('e');
    digits.clear();
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            digits.push_back(text[i]);
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    exponent = std::stoi(text.substr(e + 1));
}

}  // namespace

QString generalNumberText(double v, const QLocale& locale)
{
    if (std::isnan(v))
        return QStringLiteral("NAN");
    if (std::isinf(v))
        return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (v == 0)
        return QStringLiteral("0");

    std::string digits;
    int e = 0;
    significantDigits(v, digits, e);
    const QString sep = locale.decimalPoint();
    QString text = v < 0 ? QStringLiteral("-") : QString();
    const int n = static_cast<int>(digits.size());

    if (e < -4 || e >= 15) {
        text += QLatin1Char(digits[0]);
        if (n > 1)
            text += sep + QString::fromLatin1(digits.data() + 1, n - 1);
        return text + QLatin1Char('E') + QString::number(e);
    }
    if (e < 0) {
        text += QLatin1Char('0') + sep + QString(-e - 1, QLatin1Char('0'));
        return text + QString::fromLatin1(digits);
    }
    const int whole = e + 1;
    if (n <= whole)
        return text + QString::fromLatin1(digits) + QString(whole - n, QLatin1Char('0'));
    return text + QString::fromLatin1(digits.data(), whole) + sep
           + QString::fromLatin1(digits.data() + whole, n - whole);
}

namespace {

// Decimal exponent of the leading digit of a mantissa written as digits with
// an optional point; used to tell an overflow from an underflow.
long long leadingExponent(const std::string& mantissa)
{
    const auto point = mantissa.find('.');
    const std::size_t intEnd = point == std::string::npos ? mantissa.size() : point;
    for (std::size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] >= '1' && mantissa[i] <= '9') {
            return i < intEnd ? static_cast<long long>(intEnd - i - 1)
                              : -static_cast<long long>(i - intEnd);
        }
    }
    return 0;
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A leading sign, '-'/'+' or the locale's own; moves i past it. True for minus.
bool readSign(const QString& t, qsizetype& i, const QLocale& locale)
{
    const QString minus = locale.negativeSign();
    const QString plus = locale.positiveSign();
    if (t.startsWith(QLatin1Char('-')) || (!minus.isEmpty() && t.startsWith(minus))) {
        i = t.startsWith(QLatin1Char('-')) ? 1 : minus.size();
        return true;
    }
    if (t.startsWith(QLatin1Char('+')) || (!plus.isEmpty() && t.startsWith(plus)))
        i = t.startsWith(QLatin1Char('+')) ? 1 : plus.size();
    return false;
}

// Digits with at most one separator sep, written with '.'; nothing without
// a digit.
std::optional<std::string> readMantissa(const QString& t, qsizetype& i, const QString& sep)
{
    std::string mantissa;
    bool seenPoint = false;
    int digitCount = 0;
    while (i < t.size()) {
        if (isDigit(t[i])) {
            mantissa.push_back(static_cast<char>(t[i].unicode()));
            ++digitCount;
            ++i;
        } else if (!seenPoint && !sep.isEmpty() && QStringView(t).mid(i).startsWith(sep)) {
            mantissa.push_back('.');
            seenPoint = true;
            i += sep.size();
        } else {
            break;
        }
    }
    if (digitCount == 0)
        return std::nullopt;
    return mantissa;
}

// "e"/"E", an optional sign and digits: the sign and digits, "" when there is
// no exponent, nothing when an "e" has no digits.
std::optional<std::string> readExponent(const QString& t, qsizetype& i)
{
    std::string exponent;
    const qsizetype n = t.size();
    if (i >= n || (t[i] != QLatin1Char('e') && t[i] != QLatin1Char('E')))
        return exponent;
    ++i;
    if (i < n && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+')))
        exponent.push_back(static_cast<char>(t[i++].unicode()));
    const qsizetype start = i;
    while (i < n && isDigit(t[i]))
        exponent.push_back(static_cast<char>(t[i++].unicode()));
    if (i == start)
        return std::nullopt;
    return exponent;
}

// Decimal exponent of the number's leading digit, the written exponent
// included (capped, so a long one cannot overflow).
long long magnitude(const std::string& mantissa, const std::string& exponent)
{
    long long exp10 = leadingExponent(mantissa);
    if (exponent.empty())
        return exp10;
    long long e = 0;
    for (char c : exponent) {
        if (c >= '0' && c <= '9')
            e = std::min(e * 10 + (c - '0'), 100000000LL);
    }
    return exp10 + (exponent[0] == '-' ? -e : e);
}

// The value of mantissa and exponent: too large is not a number we can hold;
// too small is zero.
std::optional<double> valueOf(const std::string& mantissa, const std::string& exponent)
{
    const std::string number = exponent.empty() ? mantissa : mantissa + 'e' + exponent;
    double value = 0;
    const auto r = std::from_chars(number.data(), number.data() + number.size(), value);
    if (r.ptr != number.data() + number.size())
        return std::nullopt;
    if (r.ec == std::errc::result_out_of_range)
        return magnitude(mantissa, exponent) > 0 ? std::nullopt : std::optional<double>(0.0);
    if (r.ec != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

// Accepted: blanks around the number, a sign, digits with at most one locale
// decimal separator (digits on at least one side of it) and an optional
// exponent ("1E-5", "2,5e3"), the form the program itself writes. Group
// separators, the other locale's separator, "nan", "inf" and values beyond
// the double range are refused; values too small for a double read as 0.
std::optional<double> readNumber(const QString& text, const QLocale& locale)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    const bool negative = readSign(t, i, locale);
    const std::optional<std::string> mantissa = readMantissa(t, i, locale.decimalPoint());
    if (!mantissa)
        return std::nullopt;
    const std::optional<std::string> exponent = readExponent(t, i);
    if (!exponent || i != t.size())
        return std::nullopt;
    const std::optional<double> value = valueOf(*mantissa, *exponent);
    if (!value)
        return std::nullopt;
    return negative ? -*value : *value;
}

std::optional<double> readNumberAnySeparator(const QString& text)
{
    QString value = text;
    value.replace(QLatin1Char(','), QLatin1Char('.'));
    return readNumber(value, QLocale::c());
}

QString tickLabel(long double v, int decimals)
{
    return QString::number(double(v), 'f', decimals);
}

namespace {

using Wide = unsigned __int128;

// |v| times 10^10 rounded to a whole number, halves to even, exactly: v is
// M 2^e with a 53-bit M, so M 5^10 2^(e + 10) needs no more than 128 bits.
Wide tenDecimals(double v)
{
    int e = 0;
    const double m = std::frexp(std::fabs(v), &e);  // |v| = m 2^e, m in [0.5, 1)
    const auto M = static_cast<Wide>(std::ldexp(m, 53));
    e -= 53;
    const Wide scaled = M * 9765625u;  // 5^10
    const int shift = e + 10;
    if (shift >= 0)
        return scaled << shift;
    if (-shift >= 127)
        return 0;
    const Wide q = scaled >> -shift;
    const Wide rest = scaled - (q << -shift);
    const Wide half = Wide(1) << (-shift - 1);
    return q + ((rest > half || (rest == half && (q & 1))) ? 1 : 0);
}

}  // namespace

double dropLastDecimal(double v)
{
    // Integers, infinities and NaN show no decimals.
    if (!std::isfinite(v) || std::fabs(v) >= 0x1p53 || v == std::trunc(v))
        return v;
    Wide shown = tenDecimals(v);
    int decimals = 10;
    while (decimals > 0 && shown % 10 == 0) {
        shown /= 10;
        --decimals;
    }
    if (decimals == 0)
        return v;
    const Wide kept = shown / 10;
    const long long power = std::llround(std::pow(10.0, decimals - 1));
    double r;
    if (kept < (Wide(1) << 53)) {
        // Both exact as doubles, so the one division rounds correctly.
        r = static_cast<double>(static_cast<unsigned long long>(kept)) / static_cast<double>(power);
    } else {
        // Too many digits for that: let the correctly rounding reader do it.
        std::string digits;
        for (Wide k = kept; k > 0; k /= 10)
            digits.insert(digits.begin(), char('0' + int(k % 10)));
        digits += "e-" + std::to_string(decimals - 1);
        std::from_chars(digits.data(), digits.data() + digits.size(), r);
    }
    return v < 0 ? -r : r;
}
