// SPDX-License-Identifier: GPL-3.0-or-later
// A typed formula f(x), read by muparser. The only file that knows the
// parser; everything else sees a compiled formula or the problem as data.
#pragma once

#include "math/ownproblem.h"

#include <QChar>
#include <QString>
#include <memory>

class Formula {
public:
    ~Formula();
    Formula(const Formula&) = delete;
    Formula& operator=(const Formula&) = delete;

    // The value at x as the parser computes it (may be NaN or infinite).
    double value(double x) const;
    const QString& text() const { return text_; }
    // The decimal separator the text was typed with.
    QChar decimalPoint() const { return point_; }

private:
    struct Parser;
    Formula(QString text, QChar point);

    QString text_;
    QChar point_;
    std::unique_ptr<Parser> parser_;

    friend struct FormulaReading;
};

inline constexpr int MaxFormulaLength = 200;

// The outcome of reading a text: a formula, or the problem with its place
// (1-based character position).
struct FormulaReading {
    std::shared_ptr<const Formula> formula;
    OwnProblem problem;

    // Numbers use decimalPoint; with ',' arguments are separated by ';'.
    static FormulaReading read(const QString& text, QChar decimalPoint);
};
