// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files (.talwedler): a versioned JSON document with everything a
// student sees and the lesson's progress. Reading checks every field and
// names the first bad one; it never touches a running lesson.
#pragma once

#include "base/state.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

inline constexpr int LessonFormat = 1;
inline constexpr qint64 MaxLessonFileBytes = 1024 * 1024;

struct LessonPoint {
    long double Xo = 0;
    std::vector<long double> Werte;  // ascending, 1..20 of them
};

// The teacher's own function as the file holds it: the typed text, the
// decimal point it was typed with, and its range.
struct LessonOwnFunction {
    QString formula;
    QChar decimalPoint = QLatin1Char(',');
    double von = -5, bis = 5;
    std::shared_ptr<const OwnFunction> function;  // set once accepted
};

struct LessonFile {
    bool Momentanmodus = false;
    int FunktionsNummer = 1;
    std::optional<LessonOwnFunction> own;
    double Xo = 0, X = 0, DeltaX = 0;
    bool Gespiegelt = false;
    int SchrittStufe = 7;
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    double Fahrtrichtung = 1, TalwedlerGroesse = 0.65;
    double Blickrichtung = 1;  // the way the figure looks, until it turns
    int LaengeX = 0, LaengeXo = 0;
    // The grid of the view (the function's first view sets it).
    double RasterX = 1, RasterY = 1;
    bool NullLinie = false;
    bool TalwedlerSichtbar = true, VerlaengerungSichtbar = true;
    std::array<std::vector<LessonPoint>, OwnFunctionNumber + 1> Loesungen;  // 1..6
    int Guthaben = 0;
    bool ComputerRechnet = false;
    // The derivative trace as it stands (it follows the window only at
    // some commands).
    std::vector<AbleitungsPunkt> trace;
};

struct LessonReading {
    std::optional<LessonFile> lesson;
    QString message;  // when lesson is empty: the problem and its field
};

LessonFile lessonFromState(const ProgramState& s);
QByteArray writeLesson(const LessonFile& lesson);
// Checks the JSON and every field, the own function through the same rule
// as the function panel.
LessonReading readLesson(const QByteArray& bytes);

// The exact text of a number in the file, and back (nothing for any other
// text, or for a value that is not finite).
QByteArray numberText(double v);
QByteArray numberText(long double v);
std::optional<double> numberFromText(const QString& text);
std::optional<long double> longNumberFromText(const QString& text);
