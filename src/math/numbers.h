// SPDX-License-Identifier: GPL-3.0-or-later
// Every number text of the program: the fixed-point texts of the drawing
// ("." always) and the locale texts of list boxes, caption and messages.
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

QString st(int Breite, int Stellen, long double x);
QString st_laenge(int& Laenge, int Breite, int Stellen, long double x);
bool gleich(double a, double b);
long double maximum(long double a, long double b);
long double minimum(long double a, long double b);

// General number text: up to 15 significant digits, no trailing zeros, the
// locale's decimal separator, scientific form (1E-5, 1,5E20) only for
// magnitudes below 0.0001 or with more than 15 integer digits.
QString generalNumberText(double v, const QLocale& locale = QLocale());
// A typed number: optional sign, digits, the locale's decimal separator, an
// optional exponent ("1E-5"), blanks around it. Group separators, "nan",
// "inf" and values beyond the double range give an empty result; values too
// small for a double read as 0.
std::optional<double> readNumber(const QString& text, const QLocale& locale = QLocale());
// A number typed where the locale does not matter (the command line): "," or
// "." as the decimal separator, nothing else that readNumber refuses.
std::optional<double> readNumberAnySeparator(const QString& text);

// Axis tick label: fixed decimals, "." as separator, trailing zeros kept.
QString tickLabel(long double v, int decimals);

// v with its last decimal dropped, truncating towards zero, as shown with ten
// decimals at most (st(1, 10, v)): 1.25 -> 1.2, 1.2 -> 1, 0.7000000001 -> 0.7.
// A value shown without decimals stays exactly as it is.
double dropLastDecimal(double v);
