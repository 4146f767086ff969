// SPDX-License-Identifier: GPL-3.0-or-later
// The class at a glance: the students' saved files of one task, read from
// a folder, as one row per student, counts per asked slope, and the files
// left out with their reason. Files only: no server, no accounts.
#pragma once

#include "base/task.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

struct ClassRow {
    QString name;
    int found = 0, asked = 0, firstTry = 0;
    bool takeOver = false;
    QDateTime saved;
    QString path;
};

struct SlopeCount {
    QString slope;  // "Δx = 0,5" or "x = 1"
    int found = 0, firstTry = 0;
};

struct ClassProblem {
    QString file;  // the file's name
    QString reason;
};

struct ClassOverview {
    std::shared_ptr<const LessonTask> task;
    std::vector<ClassRow> rows;  // by name
    std::vector<SlopeCount> slopes;
    std::vector<ClassProblem> problems;
    bool cancelled = false;
};

// The lesson files of a folder, by name.
QStringList lessonFilesIn(const QString& folder);
// Reads each file with the lesson file's reader and size limit. The task
// is the one most student files belong to. progress(done, total) is
// called after each file; false cancels, and what was read so far is kept.
ClassOverview readClass(const QStringList& files, const std::function<bool(int, int)>& progress = {});

// The headings of the student table and of the slope table, and a row's
// texts in the program's language.
QStringList classHeadings();
QStringList classRowTexts(const ClassRow& row);
QStringList slopeHeadings();
// Says that a student can edit a file by hand; under every overview.
QString classFooter();

// The tables as CSV in UTF-8: ';' where the decimal point is a comma (as
// German spreadsheets expect), ',' otherwise.
QByteArray classCsv(const ClassOverview& o);
// Through safewrite. Empty on success, otherwise the reason.
QString writeClassCsv(const ClassOverview& o, const QString& path);
