// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/lessonfile.h"

#include "navigation/ownview.h"

#include <QLocale>
#include <charconv>
#include <cmath>

namespace {

// 17 significant digits bring a double back bit for bit, 21 an x87 long
// double; "." whatever the locale.
template <typename T>
QByteArray exactText(T v, int digits)
{
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, digits);
    return QByteArray(buffer, static_cast<int>(r.ptr - buffer));
}

template <typename T>
std::optional<T> exactValue(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    if (bytes.isEmpty() || text.size() > 40)
        return std::nullopt;
    T v{};
    const auto r = std::from_chars(bytes.constData(), bytes.constData() + bytes.size(), v);
    // Finite as a double too: the program shows and compares every value
    // as a double at some point ("1e4000" is a finite long double).
    if (r.ec != std::errc() || r.ptr != bytes.constData() + bytes.size() || !std::isfinite(static_cast<double>(v)))
        return std::nullopt;
    return v;
}

// A locale that reads numbers with this decimal point and no grouping.
QLocale localeFor(QChar decimalPoint)
{
    QLocale l = decimalPoint == QLatin1Char(',') ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
    l.setNumberOptions(QLocale::RejectGroupSeparator);
    return l;
}

}  // namespace

QByteArray numberText(double v)
{
    return exactText(v, 17);
}

QByteArray numberText(long double v)
{
    return exactText(v, 21);
}

std::optional<double> numberFromText(const QString& text)
{
    return exactValue<double>(text);
}

std::optional<long double> longNumberFromText(const QString& text)
{
    return exactValue<long double>(text);
}

QString LessonOwnFunction::boundText(double v) const
{
    return QString::fromLatin1(numberText(v)).replace(QLatin1Char('.'), decimalPoint);
}

OwnFunctionReading LessonOwnFunction::accept() const
{
    return acceptOwnFunction(formula, boundText(from), boundText(to), localeFor(decimalPoint));
}

LessonOwnFunction LessonOwnFunction::of(const std::shared_ptr<const OwnFunction>& fn)
{
    LessonOwnFunction own;
    own.formula = fn->formula->text();
    own.decimalPoint = QLocale().decimalPoint().at(0);
    own.from = fn->from;
    own.to = fn->to;
    own.function = fn;
    return own;
}
