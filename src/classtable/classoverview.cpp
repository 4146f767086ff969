// SPDX-License-Identifier: GPL-3.0-or-later
#include "classtable/classoverview.h"

#include "document/lessonio.h"
#include "document/safewrite.h"
#include "lesson/taskwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QLocale>
#include <algorithm>

namespace {

// Only the task and the work of a file: a whole lesson's state is large,
// and a folder may hold a thousand files.
struct StudentFile {
    QString path;
    // The file system's modification time, not a time stored in the lesson; it decides which of a
    // student's files is the newest.
    QDateTime saved;
    // Not null in the collected files: readClass takes a file only after notWork has found a task
    // in it.
    std::shared_ptr<const LessonTask> task;
    TaskWork work;
};


// The task id most student files carry; the first met wins a tie.
QString commonTask(const std::vector<StudentFile>& files)
{
    // An id takes the lead only by exceeding the leader's count so far. For the ids A, B, B, A the
    // result is B, since it reaches two first and A's later two does not exceed that. No files
    // give an empty id.
    QHash<QString, int> count;
    QString best;
    for (const StudentFile& f : files) {
        const int n = ++count[f.task->id];
        if (best.isEmpty() || n > count.value(best))
            best = f.task->id;
    }
    return best;
}

// The number asked comes from the task, while found and firstTry are counted over the work's
// slopes. A slope found on the third try adds to found but not to firstTry.
ClassRow rowOf(const StudentFile& f)
{
    // The three zeros are found, asked and firstTry, in the order ClassRow declares them; a new
    // field there must be fitted in here too.
    ClassRow row{f.work.name.trimmed(), 0, 0, 0, f.work.takeOverUsed, f.saved, f.path};
    row.asked = static_cast<int>(f.task->asked.size());
    for (const AskedSlope& a : f.work.slopes) {
        row.found += a.found ? 1 : 0;
        row.firstTry += a.firstTry() ? 1 : 0;
    }
    return row;
}

// One row per name, the newest file winning; the others are problems.
void keepNewest(ClassOverview& o, std::vector<StudentFile>& files)
{
    // Newest first, so the loop below can keep the first file it meets for each name. The sort is
    // stable: files with equal times stay in the order they were read, and the earlier one is
    // kept.
    std::stable_sort(files.begin(), files.end(), [](const StudentFile& a, const StudentFile& b) { return a.saved > b.saved; });
    QHash<QString, QString> seen;
    for (const StudentFile& f : files) {
        // " Anna" and "anna" give the same key and so count as one student; the row shows the name
        // as the newest file spells it, without outer spaces.
        const QString key = f.work.name.trimmed().toCaseFolded();
        if (seen.contains(key)) {
            // Both texts go into one arg call, so a "%2" typed into a student's name is not taken
            // for a placeholder.
            o.problems.push_back({QFileInfo(f.path).fileName(),
                                  QCoreApplication::translate("ClassOverview", "ältere Datei von %1; gezählt wird %2.").arg(f.work.name.trimmed(), seen.value(key))});
            // Skips the slope counts below as well, so a student with several files adds at most
            // one to each slope.
            continue;
        }
        seen.insert(key, QFileInfo(f.path).fileName());
        o.rows.push_back(rowOf(f));
        // The slopes of the work are matched to those of the task by position. The lists come from
        // different parts of the file, so the shorter one ends the loop.
        for (std::size_t i = 0; i < o.slopes.size() && i < f.work.slopes.size(); ++i) {
            o.slopes[i].found += f.work.slopes[i].found ? 1 : 0;
            o.slopes[i].firstTry += f.work.slopes[i].firstTry() ? 1 : 0;
        }
    }
    // Only now by name: the loop above needed the order by time.
    std::sort(o.rows.begin(), o.rows.end(), [](const ClassRow& a, const ClassRow& b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
}

// Student files of the common task become rows; the rest are problems.
void sortOut(ClassOverview& o, std::vector<StudentFile>& students)
{
    const QString id = commonTask(students);
    std::vector<StudentFile> mine;
    for (StudentFile& f : students) {
        if (f.task->id == id) {
            // The first file of the common task supplies the task for the whole overview. It must
            // be taken before the move below empties f.
            if (!o.task)
                o.task = f.task;
            mine.push_back(std::move(f));
        } else {
            o.problems.push_back({QFileInfo(f.path).fileName(), QCoreApplication::translate("ClassOverview", "gehört zu einer anderen Aufgabe („%1“).").arg(f.task->title)});
        }
    }
    // One counter per asked slope has to exist before keepNewest runs, which adds to existing
    // entries only. Without any student file there is no task, and the list stays empty.
    for (int i = 0; o.task && i < static_cast<int>(o.task->asked.size()); ++i)
        o.slopes.push_back({askedName(*o.task, i), 0, 0});
    keepNewest(o, mine);
}

// The reason a read file is not a student's work, or nothing.
QString notWork(const ProgramState& s)
{
    // The task is asked for first: an empty name marks the teacher's own copy only in a file that
    // has a task.
    if (!s.task)
        return QCoreApplication::translate("ClassOverview", "ist eine Lektion ohne Aufgabe.");
    if (s.work.name.isEmpty())
        return QCoreApplication::translate("ClassOverview", "ist die Aufgabe selbst, noch ohne Namen und Arbeit.");
    return {};
}

// A field is quoted only when it must be, and quotes inside it are doubled: with ';' as separator,
// a;b becomes "a;b", and 5" becomes "5""". With ',' as separator, a;b stays as it is.
QString quoted(QString field, QChar separator)
{
    if (!field.contains(separator) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n')))
        return field;
    return QLatin1Char('"') + field.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

void csvLine(QString& out, const QStringList& fields, QChar separator)
{
    QStringList q;
    for (const QString& f : fields)
        q << quoted(f, separator);
    out += q.join(separator) + QStringLiteral("\r\n");
}
}  // namespace

QStringList lessonFilesIn(const QString& folder)
{
    // Stays empty when the folder does not exist or holds no match; subfolders are not searched.
    QStringList files;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.talwedler")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

ClassOverview readClass(const QStringList& files, const std::function<bool(int, int)>& progress)
{
    ClassOverview o;
    std::vector<StudentFile> students;
    for (int i = 0; i < files.size(); ++i) {
        const LessonReading r = readLessonFile(files.at(i));
        const QString name = QFileInfo(files.at(i)).fileName();
        // Either the reader's message or notWork's reason; empty means the file counts as a
        // student's work.
        const QString why = r.lesson ? notWork(*r.lesson->state) : r.message;
        if (why.isEmpty())
            students.push_back({files.at(i), QFileInfo(files.at(i)).lastModified(), r.lesson->state->task, r.lesson->state->work});
        else
            o.problems.push_back({name, why});
        // Asked after the file has been sorted in, so the file at which the user cancels still
        // counts. An empty function means no progress is wanted.
        if (progress && !progress(i + 1, static_cast<int>(files.size()))) {
            o.cancelled = true;
            break;
        }
    }
    // Also runs after a cancel; the common task is then chosen among the files read so far.
    sortOut(o, students);
    return o;
}

QStringList classHeadings()
{
    return {QCoreApplication::translate("ClassOverview", "Name"), QCoreApplication::translate("ClassOverview", "Gefunden"), QCoreApplication::translate("ClassOverview", "Beim ersten Versuch"), QCoreApplication::translate("ClassOverview", "Computer rechnet"), QCoreApplication::translate("ClassOverview", "Zuletzt gespeichert")};
}

// The texts must keep the order and number of classHeadings, since the table is built from both.
QStringList classRowTexts(const ClassRow& row)
{
    return {row.name, QCoreApplication::translate("ClassOverview", "%1 von %2").arg(row.found).arg(row.asked), QString::number(row.firstTry),
            row.takeOver ? QCoreApplication::translate("ClassOverview", "ja") : QCoreApplication::translate("ClassOverview", "nein"), row.saved.toString(QStringLiteral("yyyy-MM-dd HH:mm"))};
}

QStringList slopeHeadings()
{
    return {QCoreApplication::translate("ClassOverview", "Steigung"), QCoreApplication::translate("ClassOverview", "Gefunden von"), QCoreApplication::translate("ClassOverview", "Beim ersten Versuch")};
}

QString classFooter()
{
    return QCoreApplication::translate("ClassOverview", "Die Dateien sind nicht signiert: wer eine Datei von Hand ändert, ändert sein Ergebnis.");
}

QByteArray classCsv(const ClassOverview& o)
{
    // Follows the program's default locale, not the language of the texts.
    const QChar separator = QLocale().decimalPoint() == QLatin1String(",") ? QLatin1Char(';') : QLatin1Char(',');
    QString out;
    csvLine(out, classHeadings(), separator);
    for (const ClassRow& row : o.rows)
        csvLine(out, classRowTexts(row), separator);
    // An empty line sets the tables apart within the one file.
    out += QStringLiteral("\r\n");
    csvLine(out, slopeHeadings(), separator);
    // A slope text such as "Δx = 0,5" holds a comma; where ',' separates, csvLine puts it in
    // quotes.
    for (const SlopeCount& c : o.slopes)
        csvLine(out, {c.slope, QString::number(c.found), QString::number(c.firstTry)}, separator);
    if (!o.problems.empty()) {
        out += QStringLiteral("\r\n");
        csvLine(out, {QCoreApplication::translate("ClassOverview", "Nicht gezählt"), QCoreApplication::translate("ClassOverview", "Grund")}, separator);
        for (const ClassProblem& p : o.problems)
            csvLine(out, {p.file, p.reason}, separator);
    }
    return out.toUtf8();
}

QString writeClassCsv(const ClassOverview& o, const QString& path)
{
    const QByteArray bytes = classCsv(o);
    // A short write counts as a failure, so the byte counts are compared. The lambda only borrows
    // bytes and must have run before this function returns.
    return saveSafely(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }, Replaces::NoLesson)
        .text();
}
