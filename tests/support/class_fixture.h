// SPDX-License-Identifier: GPL-3.0-or-later
// A class folder as the teacher collects it: student files of one task
// with varied progress, two of another task, three broken files, and two
// older files of one student. Shared by the tests and the bench.
#pragma once

#include "document/lessonfields.h"
#include "lesson/lessonstart.h"
#include "document/taskmaking.h"
#include "recorder.h"
#include "session/session.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace classfixture {

inline const QDateTime Base = QDateTime(QDate(2026, 12, 1), QTime(9, 0), Qt::UTC);

inline ProgramState taskOf(const QString& title, std::vector<long double> asked)
{
    RecorderUi ui;
    Session c(ui);
    ButStart1Click(c);
    return taskState(c.s, {title, QStringLiteral("Finde die Steigungen."), std::move(asked), true, false});
}

// Student i (from 1) found the first min(i % 4, 3) slopes; slope j took
// one try when (i + j) % 3 == 0, else two; every fifth used the take-over.
inline TaskWork workOf(int i, const QString& name)
{
    TaskWork w{name, {}, i % 5 == 0};
    for (int j = 0; j < 3; ++j) {
        const bool found = j < std::min(i % 4, 3);
        w.slopes.push_back({found ? ((i + j) % 3 == 0 ? 1 : 2) : 1, found});
    }
    return w;
}

inline void put(const QString& path, const QByteArray& bytes, const QDateTime& time)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    f.flush();
    f.setFileTime(time, QFileDevice::FileModificationTime);
}

inline QString studentName(int i)
{
    return QStringLiteral("Schüler %1").arg(i, 2, 10, QLatin1Char('0'));
}

inline void writeStudent(const QDir& dir, const QString& file, ProgramState s, const TaskWork& w, const QDateTime& t)
{
    s.work = w;
    put(dir.filePath(file), writeLesson(lessonFromState(s)), t);
}

// students files of the task "Steigung bei 10" asking Δx 10, 0,5 and -2.
inline void writeClassFolder(const QDir& dir, int students, bool extras = true)
{
    const ProgramState task = taskOf(QStringLiteral("Steigung bei 10"), {10, 0.5L, -2});
    for (int i = 1; i <= students; ++i)
        writeStudent(dir, QStringLiteral("s%1.talwedler").arg(i, 4, 10, QLatin1Char('0')), task, workOf(i, studentName(i)),
                     Base.addSecs(60 * i));
    if (!extras)
        return;
    const ProgramState other = taskOf(QStringLiteral("Andere Aufgabe"), {1});
    for (int i = 1; i <= 2; ++i)
        writeStudent(dir, QStringLiteral("anders%1.talwedler").arg(i), other, {QStringLiteral("Gast %1").arg(i), {{1, true}}, false},
                     Base);
    put(dir.filePath(QStringLiteral("kaputt1.talwedler")), "{ nicht json", Base);
    put(dir.filePath(QStringLiteral("kaputt2.talwedler")), "[1, 2]", Base);
    put(dir.filePath(QStringLiteral("kaputt3.talwedler")), "{\"format\": 1}", Base);
    for (int k = 1; k <= 2; ++k)
        writeStudent(dir, QStringLiteral("alt%1.talwedler").arg(k), task, workOf(4, studentName(5)), Base.addDays(-k));
}

}  // namespace classfixture
