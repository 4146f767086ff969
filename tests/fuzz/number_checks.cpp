// SPDX-License-Identifier: GPL-3.0-or-later
#include "number_checks.h"

#include "math/numbers.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

namespace {

// Takes values off the front of the input; zeros once it runs out.
class Bytes {
public:
    Bytes(const std::uint8_t* d, std::size_t n) : d_(d), n_(n) {}
    template <typename T>
    T take()
    {
        T v{};
        const std::size_t k = std::min(sizeof(T), n_);
        std::memcpy(&v, d_, k);
        d_ += k;
        n_ -= k;
        return v;
    }
    // The rest as UTF-16 code units.
    QString restAsText()
    {
        QString t;
        for (std::size_t i = 0; i + 1 < n_; i += 2)
            t.append(QChar(static_cast<char16_t>(d_[i] | (d_[i + 1] << 8))));
        return t;
    }
    // The rest as Latin-1, so plain number texts are easy to reach.
    QString restAsLatin1() const
    {
        return QString::fromLatin1(reinterpret_cast<const char*>(d_), static_cast<qsizetype>(n_));
    }

private:
    const std::uint8_t* d_;
    std::size_t n_;
};

std::string show(const QString& t)
{
    std::string quoted(1, '"');
    quoted += t.left(200).toStdString();
    quoted += t.size() > 200 ? "...\"" : "\"";
    return quoted;
}

const QLocale& localeFor(unsigned k)
{
    static const QLocale german(QLocale::German, QLocale::Germany);
    static const QLocale c = QLocale::c();
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    static const QLocale arabic(QLocale::Arabic, QLocale::Egypt);  // non-ASCII signs
    switch (k % 4) {
    case 0: return german;
    case 1: return c;
    case 2: return english;
    default: return arabic;
    }
}

std::string checkRead(const QString& text, const QLocale& locale)
{
    const std::optional<double> v = readNumber(text, locale);
    if (v && !std::isfinite(*v))
        return "readNumber gave a non-finite value for " + show(text);
    return {};
}

// generalNumberText keeps 15 significant digits; reading it back must give
// the value to that precision (tiny subnormals may read as 0).
std::string checkGeneral(double x, const QLocale& locale)
{
    const QString text = generalNumberText(x, locale);
    if (std::isnan(x))
        return text == QStringLiteral("NAN") ? std::string() : "NaN not written as NAN: " + show(text);
    if (std::isinf(x)) {
        const QString want = x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
        return text == want ? std::string() : "infinity written as " + show(text);
    }
    if (text.size() > 25)
        return "general text too long: " + show(text);
    const std::optional<double> back = readNumber(text, locale);
    std::ostringstream why;
    why.precision(17);
    // Near the largest double, 15 digits round up past it: such a text names
    // a number no double holds, and reading it must refuse it.
    const bool roundsPastLargest = std::fabs(x) >= 1.797693134862315e308;
    if (!back && roundsPastLargest)
        return std::string();
    if (!back) {
        why << "generalNumberText(" << x << ") = " << show(text) << " does not read back";
        return why.str();
    }
    const double err = std::fabs(*back - x);
    const bool close = err <= std::fabs(x) * 1e-14 || (std::fabs(x) < 1e-290 && err <= 1e-290);
    if (!close || (*back != 0 && std::signbit(*back) != std::signbit(x))) {
        why << "generalNumberText(" << x << ") = " << show(text) << " reads back as " << *back;
        return why.str();
    }
    return {};
}

// st: blanks then a plain fixed-point number with ".", no trailing zeros
// after the point, never the bare text "-0", within half a unit of the last shown decimal.
std::string checkSt(int breite, int stellen, long double x)
{
    const QString text = st(breite, stellen, x);
    std::ostringstream why;
    why.precision(21);
    why << "st(" << breite << ", " << stellen << ", " << x << ") = " << show(text) << ": ";
    if (std::isnan(x))
        return text.trimmed() == QStringLiteral("NAN") ? std::string() : why.str() + "NaN";
    if (std::isinf(x))
        return text.trimmed() == (x < 0 ? QStringLiteral("-INF") : QStringLiteral("INF")) ? std::string()
                                                                                           : why.str() + "inf";
    const std::string s = text.toStdString();
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return why.str() + "no digits";
    const std::string num = s.substr(first);
    // Only an unpadded "-0" becomes "0"; blanks before it keep the sign.
    if (s == "-0")
        return why.str() + "negative zero";
    const std::size_t point = num.find('.');
    if (point != std::string::npos && (num.back() == '0' || num.back() == '.'))
        return why.str() + "trailing zero or point";
    const int shown = std::clamp(stellen, 0, 30);
    if (point != std::string::npos && static_cast<int>(num.size() - point - 1) > shown)
        return why.str() + "more decimals than asked";
    long double back = 0;
    const auto r = std::from_chars(num.data(), num.data() + num.size(), back);
    if (r.ptr != num.data() + num.size() || r.ec != std::errc())
        return why.str() + "not a plain number";
    const long double unit = std::pow(10.0L, -shown);
    const long double err = std::fabs(back - x);
    if (err > unit / 2 * (1 + 1e-12L) + std::fabs(x) * 4 * LDBL_EPSILON)
        return why.str() + "too far from the value";
    return {};
}

std::string checkStLaenge(int laenge, int breite, int stellen, long double x)
{
    const QString plain = st(breite, stellen, x);
    int l = laenge;
    const QString text = st_laenge(l, breite, stellen, x);
    const int len = static_cast<int>(plain.size());
    std::ostringstream why;
    why << "st_laenge(" << laenge << ", " << breite << ", " << stellen << ") = " << show(text) << ": ";
    if (l != std::max(laenge, len))
        return why.str() + "Laenge not the larger of before and now";
    const int pad = std::min(l - len, 7);
    if (text != plain + QString(pad, QLatin1Char(' ')))
        return why.str() + "not the plain text plus up to seven blanks";
    return {};
}

}  // namespace

std::string checkNumberTexts(const std::uint8_t* data, std::size_t size)
{
    Bytes in(data, size);
    const auto mode = in.take<std::uint8_t>();
    const QLocale& locale = localeFor(mode >> 2);
    switch (mode & 3) {
    case 0:
        return checkRead(in.restAsLatin1(), locale);
    case 1:
        return checkRead(in.restAsText(), locale);
    case 2: {
        const double x = in.take<double>();
        std::string why = checkGeneral(x, locale);
        if (why.empty() && std::isfinite(x))
            why = checkSt(in.take<std::int8_t>(), in.take<std::int8_t>(), x);
        return why;
    }
    default: {
        // Mostly modest widths and decimals, sometimes anything.
        const auto b = in.take<std::int32_t>();
        const auto k = in.take<std::int32_t>();
        const auto l = in.take<std::int32_t>();
        volatile long double x = 0;
        if (mode & 0x80)
            x = in.take<double>();
        else
            x = in.take<long double>();
        // Bit patterns no arithmetic can make (unnormals) become NaN here,
        // as the hardware treats them.
        x = x * 1.0L;
        const int breite = (mode & 0x40) ? b : b % 40;
        const int stellen = (mode & 0x20) ? k : k % 35;
        std::string why = checkSt(breite, stellen, x);
        if (why.empty())
            why = checkStLaenge((mode & 0x10) ? l : l % 60, breite, stellen, x);
        return why;
    }
    }
}
