// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/taskrun.h"

#include "lesson/lessonfields.h"
#include "lesson/safewrite.h"
#include "math/numbers.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QUuid>
#include <cmath>

namespace {

// Moves add steps in doubles, so a place reached by steps is within a few
// units of its last digits of the asked one.
bool near(long double a, long double b)
{
    // Above 1 the slack grows with the asked value b, below 1 it is a fixed 1e-9. An asked 0.001
    // therefore matches within 1e-9, an asked 50 within 5e-8.
    return std::fabs(a - b) <= 1e-9L * std::max(1.0L, std::fabs(b));
}

// Fractions of the present Δx, sign kept: X - Xo = 2 gives 2, 1, 0.4, 0.2, 0.1, 0.02 and 0.002.
// With both points together DeltaX takes its place; if that is 0 too, the list is empty.
std::vector<long double> ladder(const ProgramState& s)
{
    long double d = static_cast<long double>(s.X) - s.Xo;
    if (d == 0)
        d = s.DeltaX;
    std::vector<long double> steps;
    for (long double q : {1.0L, 0.5L, 0.2L, 0.1L, 0.05L, 0.01L, 0.001L})
        if (d * q != 0)
            steps.push_back(d * q);
    return steps;
}

std::vector<long double> tracePoints(const ProgramState& s, int n)
{
    std::vector<long double> points;
    for (int k = 0; k <= s.AbleitungsAnzahl && k <= MaxAbleitungsIndex; ++k)
        if (s.AbleitungsFeld[k].Markiert)
            points.push_back(s.AbleitungsFeld[k].Stelle);
    // AbleitungsAnzahl is the last index in use, not a count, so the number of places is one more.
    const int count = s.AbleitungsAnzahl + 1;
    if (!points.empty() || count <= 0)
        return points;
    for (int i = 0; i < std::min(n, count); ++i) {
        // Takes the middle of the i-th of n equal parts: with 100 places and n = 8 the first index
        // is 5.75, rounded to 6, and the last 93.25, rounded to 93. With n at or above count, each
        // place is taken once.
        const int k = static_cast<int>(std::lround((i + 0.5) * count / std::min(n, count) - 0.5));
        if (points.empty() || points.back() != s.AbleitungsFeld[k].Stelle)
            points.push_back(s.AbleitungsFeld[k].Stelle);
    }
    return points;
}

}  // namespace

std::vector<long double> defaultAsked(const ProgramState& s, int n)
{
    return s.Momentanmodus ? tracePoints(s, n) : ladder(s);
}

ProgramState taskState(const ProgramState& s, const TaskSettings& settings)
{
    ProgramState t = s;
    auto task = std::make_shared<LessonTask>();
    task->id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    task->title = settings.title;
    task->instruction = settings.instruction;
    task->lesson = s.Momentanmodus ? 2 : 1;
    task->function = s.FunktionsNummer;
    task->xo = s.Xo;
    task->asked = settings.asked;
    task->takeOverAllowed = settings.takeOverAllowed;
    task->listHidden = settings.listHidden;
    // Repoints the copy only; a task that s holds stays as it was.
    t.task = std::move(task);
    t.work = TaskWork{};
    t.LoesungenAnzahl.fill(0);
    for (int k = 0; k <= MaxAbleitungsIndex; ++k)
        t.AbleitungsFeld[k].Markiert = false;
    t.Guthaben = 0;
    t.ComputerRechnet = false;
    return t;
}

QString saveTaskFile(const ProgramState& s, const TaskSettings& settings, const QString& path)
{
    // The bytes are complete before saving starts, and a short write counts as a failure.
    const QByteArray bytes = writeLesson(lessonFromState(taskState(s, settings)));
    return saveSafely(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }).text();
}

int askedHere(const ProgramState& s)
{
    if (!s.task || s.FunktionsNummer != s.task->function || s.Momentanmodus != (s.task->lesson == 2))
        return -1;
    const LessonTask& t = *s.task;
    // Lesson 1 asks for secants from one fixed Xo, so a moved Xo matches nothing. Lesson 2
    // compares Xo itself with the asked places below.
    if (t.lesson == 1 && !near(s.Xo, t.xo))
        return -1;
    const long double here = t.lesson == 2 ? static_cast<long double>(s.Xo) : static_cast<long double>(s.X) - s.Xo;
    for (std::size_t i = 0; i < t.asked.size(); ++i)
        if (near(here, t.asked[i]))
            return static_cast<int>(i);
    return -1;
}

void countTry(ProgramState& s, bool right)
{
    const int i = askedHere(s);
    if (i < 0)
        return;
    // A fresh TaskWork may have fewer entries than the task asks. Resizing keeps those present and
    // makes slopes[i] belong to asked[i]; askedHere has already ruled out a missing task.
    s.work.slopes.resize(s.task->asked.size());
    AskedSlope& a = s.work.slopes[static_cast<std::size_t>(i)];
    // A found slope is final: later checks neither raise its tries nor take it back. Wrong, wrong,
    // right leaves 3 tries.
    if (a.found)
        return;
    a.tries += 1;
    a.found = right;
}

int foundCount(const ProgramState& s)
{
    int n = 0;
    for (const AskedSlope& a : s.work.slopes)
        n += a.found ? 1 : 0;
    return n;
}

QString taskProgress(const ProgramState& s)
{
    if (!s.task)
        return {};
    return QCoreApplication::translate("Task", "%1 von %2 Steigungen gefunden").arg(foundCount(s)).arg(s.task->asked.size());
}

QString taskSummary(const ProgramState& s)
{
    if (!s.task)
        return {};
    QStringList lines{QCoreApplication::translate("Task", "Aufgabe: %1").arg(s.task->title)};
    if (!s.task->instruction.isEmpty())
        lines << s.task->instruction;
    lines << taskProgress(s);
    return lines.join(QLatin1Char('\n'));
}

QString askedName(const LessonTask& t, int i)
{
    // The index is checked by at(), so the -1 of askedHere must be handled before calling.
    const double v = static_cast<double>(t.asked.at(static_cast<std::size_t>(i)));
    return (t.lesson == 1 ? QStringLiteral("Δx = ") : QStringLiteral("x = ")) + generalNumberText(v);
}

QString functionLockedNote()
{
    return QCoreApplication::translate("Task", "Die Aufgabe legt die Funktion fest; sie lässt sich hier nicht ändern.");
}
