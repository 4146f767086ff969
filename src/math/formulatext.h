// SPDX-License-Identifier: GPL-3.0-or-later
// A typed formula as a reader of another language or of paper sees it: its
// numbers with another decimal point, or the whole of it as mathematics.
#pragma once

#include <QChar>
#include <QString>

// The formula as typed, its numbers written with point instead of
// typedPoint and its argument lists separated as with that point
// (";" with a decimal comma, "," with a decimal point).
QString formulaWithPoint(const QString& typed, QChar typedPoint, QChar point);

// The formula as a line of mathematics, numbers written with point:
// "0,5*x^2-2" -> "0,5x² − 2", "sqrt(4-x^2)" -> "√(4 − x²)", "abs(x)" -> "|x|",
// "2*pi*x" -> "2πx". Exponents that superscripts can write are raised.
QString formulaAsMathematics(const QString& typed, QChar typedPoint, QChar point);
