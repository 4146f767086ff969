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
