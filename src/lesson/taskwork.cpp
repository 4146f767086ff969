// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/taskwork.h"

#include "math/numbers.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

namespace {

// Moves add steps in doubles, so a place reached by steps is within a few
// units of its last digits of the asked one.
bool near(long double a, long double b)
{
    // The tolerance is absolute up to 1 and relative beyond: 1e-9 for an asked 0.5, 5e-8 for an
    // asked 50.
    return std::fabs(a - b) <= 1e-9L * std::max(1.0L, std::fabs(b));
}

}  // namespace

int askedHere(const ProgramState& s)
{
    // The instant mode must be on for lesson 2 and off otherwise, so a task never matches in the
    // other mode.
    if (!s.task || s.FunktionsNummer != s.task->function || s.Momentanmodus != (s.task->lesson == 2))
        return -1;
    const LessonTask& t = *s.task;
    if (t.lesson == 1 && !near(s.Xo, t.xo))
        return -1;
    // Lesson 1 compares the signed step, so Δx = -0.5 does not match an asked 0.5.
    const long double here = t.lesson == 2 ? static_cast<long double>(s.Xo) : static_cast<long double>(s.X) - s.Xo;
    for (std::size_t i = 0; i < t.asked.size(); ++i)
        if (near(here, t.asked[i]))
            return static_cast<int>(i);
    return -1;
}

void countTry(ProgramState& s, bool right)
{
    const int i = askedHere(s);
    // This also covers the case without a task, which keeps the dereferences below valid.
    if (i < 0)
        return;
    // The list may still be empty at the first check; resizing keeps the entries already there.
    s.work.slopes.resize(s.task->asked.size());
    AskedSlope& a = s.work.slopes[static_cast<std::size_t>(i)];
    // A found slope is final: later checks neither raise its tries nor clear it.
    if (a.found)
        return;
    // The right answer counts too: two wrong checks and a right one give 3.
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
    // The total comes from the task because the work list can be empty until the first check.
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
    // An index of -1 wraps to a huge value and at() throws, so check the result of askedHere
    // first.
    const double v = static_cast<double>(t.asked.at(static_cast<std::size_t>(i)));
    return (t.lesson == 1 ? QStringLiteral("Δx = ") : QStringLiteral("x = ")) + generalNumberText(v);
}

QString functionLockedNote()
{
    return QCoreApplication::translate("Task", "Die Aufgabe legt die Funktion fest; sie lässt sich hier nicht ändern.");
}
