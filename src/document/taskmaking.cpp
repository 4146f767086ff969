// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/taskmaking.h"

#include "document/lessonfields.h"
#include "document/safewrite.h"

#include <QIODevice>
#include <QUuid>
#include <cmath>

namespace {

// Shares of the distance from Xo to X, with its sign: Xo = 2 and X = 4 give 2, 1, 0.4, 0.2, 0.1,
// 0.02, 0.002; X left of Xo gives negative steps. If X lies on Xo, DeltaX takes its place, and if
// that is 0 too the list is empty.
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
    // AbleitungsAnzahl is the last index used, not a count, so -1 stands for an empty trace.
    // Marked points win whatever their number; n matters only without them.
    const int count = s.AbleitungsAnzahl + 1;
    if (!points.empty() || count <= 0)
        return points;
    for (int i = 0; i < std::min(n, count); ++i) {
        // Takes the middle of each of n equal stretches: 20 points and n = 8 give the indices 1,
        // 3, 6 and so on up to 18. With no more points than n, k equals i and each index is taken
        // once.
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
    // A new object, because the copied state still shares its task with s, which must stay
    // unchanged.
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
    t.task = std::move(task);
    t.work = TaskWork{};
    // With the marks gone, defaultAsked has to be called on the running lesson, not on this
    // result.
    t.LoesungenAnzahl.fill(0);
    for (int k = 0; k <= MaxAbleitungsIndex; ++k)
        t.AbleitungsFeld[k].Markiert = false;
    t.Guthaben = 0;
    t.ComputerRechnet = false;
    return t;
}

QString saveTaskFile(const ProgramState& s, const TaskSettings& settings, const QString& path)
{
    const QByteArray bytes = writeLesson(lessonFromState(taskState(s, settings)));
    // A short write counts as failure. Replaces stays at Any, so a task may overwrite an existing
    // lesson file.
    return saveSafely(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }).text();
}
