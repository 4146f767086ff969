// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files (.talwedler): what a file holds once read, and the exact
// number texts it is written with. The fields themselves, their keys and
// checks, are one table in lessonfields.
#pragma once

#include "base/state.h"
#include "texts/ownreading.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <memory>
#include <optional>

inline constexpr int LessonFormat = 1;
inline constexpr qint64 MaxLessonFileBytes = 1024 * 1024;

// The teacher's own function as the file holds it: the typed text, the
// decimal point it was typed with, and its range.
struct LessonOwnFunction {
    QString formula;
    QChar decimalPoint = QLatin1Char(',');
    double from = -5, to = 5;
    std::shared_ptr<const OwnFunction> function;  // set once accepted

    // A range end as the panel shows it, with the formula's decimal point.
    QString boundText(double v) const;
    // The file's function through the one rule that accepts own functions.
    OwnFunctionReading accept() const;
    // The file's form of a function read in this program's locale.
    static LessonOwnFunction of(const std::shared_ptr<const OwnFunction>& fn);
};

struct LessonFile {
    // The file's values where the program keeps them; only the fields of
    // the table in lessonfields mean anything here. Shared and read-only
    // once made, so a copy costs nothing.
    std::shared_ptr<const ProgramState> state = std::make_shared<const ProgramState>();
    std::optional<LessonOwnFunction> own;
};

struct LessonReading {
    std::optional<LessonFile> lesson;
    QString message;  // when lesson is empty: the problem and its field
};

// The exact text of a number in the file, and back (nothing for any other
// text, or for a value that is not finite).
QByteArray numberText(double v);
QByteArray numberText(long double v);
std::optional<double> numberFromText(const QString& text);
std::optional<long double> longNumberFromText(const QString& text);
