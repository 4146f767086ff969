// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/taskpart.h"

#include "document/lessonparts.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// These names are the file format, shared by the readers and the writers below. Changing one makes
// files already saved unreadable in that field.
constexpr char TaskId[] = "id", TaskTitle[] = "titel", TaskText[] = "anweisung", TaskLesson[] = "lektion",
               TaskFunction[] = "funktion", TaskXo[] = "Xo", TaskAsked[] = "gefragt",
               TaskTakeOver[] = "uebernahmeErlaubt", TaskListHidden[] = "listeVerborgen";
constexpr char WorkName[] = "name", WorkSlopes[] = "steigungen", WorkTries[] = "versuche", WorkFound[] = "gefunden",
               WorkTakeOver[] = "uebernahme";

QString key(const char* name)
{
    return QString::fromLatin1(name);
}

// A text of at most most characters.
QString shortText(FieldReader& r, const ObjectFields& o, const char* name, int most)
{
    const QString t = o.text(name);
    // size() counts UTF-16 units, so an emoji takes two of the allowed places. The text is
    // returned even when it is too long; callers rely on r.ok(), not on the result.
    if (r.ok() && t.size() > most)
        r.fail(o.name(name), QCoreApplication::translate("LessonFile", "ist länger als %1 Zeichen.").arg(most));
    return t;
}

// Needs t.lesson to be read already, since the rule for 0 depends on it. Errors name the entry
// counted from 1, so the third one is "gefragt[3]".
void readAsked(FieldReader& r, const ObjectFields& o, LessonTask& t)
{
    const QJsonArray all = o.array(TaskAsked, MaxAskedSlopes);
    if (r.ok() && all.isEmpty())
        r.fail(o.name(TaskAsked), QCoreApplication::translate("LessonFile", "braucht mindestens einen Wert."));
    for (int i = 0; i < all.size() && r.ok(); ++i) {
        const QString name = o.name(TaskAsked) + QStringLiteral("[%1]").arg(i + 1);
        // Typed by the teacher as doubles: 17 digits keep them exactly.
        const long double v = r.number(all.at(i), name);
        // In lesson 1 the values are distances Δx, where 0 gives no slope; in lesson 2 they are
        // places on the x axis, where 0 is as good as any other.
        if (r.ok() && t.lesson == 1 && v == 0)
            r.fail(name, QCoreApplication::translate("LessonFile", "Δx darf nicht 0 sein."));
        // Compared exactly, so 0.1 and 0.1000001 are two values, while 0 and -0 are the same one.
        for (long double before : t.asked)
            if (r.ok() && before == v)
                r.fail(name, QCoreApplication::translate("LessonFile", "der Wert steht schon in der Liste."));
        t.asked.push_back(v);
    }
}

}  // namespace

// A missing key is no error and leaves v.task as it was. v.FunktionsNummer must be set before the
// call, because the task's function is checked against it.
void readTaskPart(FieldReader& r, const ObjectFields& top, const char* name, ProgramState& v)
{
    if (!top.has(name) || !r.ok())
        return;
    const QJsonObject o = top.object(name);
    const ObjectFields fields(r, o, top.name(name));
    auto t = std::make_shared<LessonTask>();
    t->id = shortText(r, fields, TaskId, 64);
    // Blanks alone count as empty, but an accepted id is kept with any blanks around it.
    if (r.ok() && t->id.trimmed().isEmpty())
        r.fail(fields.name(TaskId), QCoreApplication::translate("LessonFile", "darf nicht leer sein."));
    t->title = shortText(r, fields, TaskTitle, 200);
    t->instruction = shortText(r, fields, TaskText, 2000);
    t->lesson = fields.integer(TaskLesson, 1, 2);
    t->function = fields.integer(TaskFunction, 1, OwnFunctionNumber);
    if (r.ok() && t->function != v.FunktionsNummer)
        r.fail(fields.name(TaskFunction), QCoreApplication::translate("LessonFile", "muss die Funktion der Lektion sein (funktion %1).").arg(v.FunktionsNummer));
    t->xo = fields.number(TaskXo);
    readAsked(r, fields, *t);
    t->takeOverAllowed = fields.boolean(TaskTakeOver);
    t->listHidden = fields.boolean(TaskListHidden);
    // The task is built aside and handed over only when every field passed, so a refused file
    // leaves no half-read task in v.
    if (r.ok())
        v.task = std::move(t);
}

void readWorkPart(FieldReader& r, const ObjectFields& top, const char* name, ProgramState& v)
{
    if (!top.has(name) || !r.ok())
        return;
    // Work without its task is refused, not skipped: the number of its entries can only be checked
    // against the asked slopes.
    if (!v.task) {
        r.fail(top.name(name), QCoreApplication::translate("LessonFile", "gehört zu einer Aufgabe, aber die Datei hat keine."));
        return;
    }
    const QJsonObject o = top.object(name);
    const ObjectFields fields(r, o, top.name(name));
    TaskWork w;
    w.name = shortText(r, fields, WorkName, 100);
    // workPart takes an empty name to mean that there is no work yet, so work read from a file
    // must have one.
    if (r.ok() && w.name.trimmed().isEmpty())
        r.fail(fields.name(WorkName), QCoreApplication::translate("LessonFile", "darf nicht leer sein."));
    const QJsonArray all = fields.array(WorkSlopes, MaxAskedSlopes);
    // An entry holds only its tries and whether it was found, not the value asked, so its position
    // is the sole link to the task. With 7 asked slopes, 6 entries are refused.
    if (r.ok() && all.size() != static_cast<qsizetype>(v.task->asked.size()))
        r.fail(fields.name(WorkSlopes), QCoreApplication::translate("LessonFile", "erwartet werden %1 Einträge, einer je gefragte Steigung.").arg(v.task->asked.size()));
    for (int i = 0; i < all.size() && r.ok(); ++i) {
        const QString path = fields.name(WorkSlopes) + QStringLiteral("[%1]").arg(i + 1);
        const QJsonObject e = r.object(all.at(i), path);
        const ObjectFields slope(r, e, path);
        AskedSlope a;
        a.tries = slope.integer(WorkTries, 0, 1000000);
        a.found = slope.boolean(WorkFound);
        // Found after 0 tries is a contradiction; 3 tries without success are fine.
        if (r.ok() && a.found && a.tries < 1)
            r.fail(slope.name(WorkTries), QCoreApplication::translate("LessonFile", "eine gefundene Steigung braucht mindestens einen Versuch."));
        w.slopes.push_back(a);
    }
    w.takeOverUsed = fields.boolean(WorkTakeOver);
    if (r.ok())
        v.work = std::move(w);
}

// The counterpart of readTaskPart, with the same keys. The long double values are narrowed to
// double on the way out, so a task read back holds doubles.
QJsonValue taskPart(const ProgramState& s)
{
    if (!s.task)
        return QJsonValue(QJsonValue::Undefined);
    const LessonTask& t = *s.task;
    QJsonArray asked;
    for (long double a : t.asked)
        asked.append(numberValue(static_cast<double>(a)));
    return QJsonObject{{key(TaskId), t.id},
                       {key(TaskTitle), t.title},
                       {key(TaskText), t.instruction},
                       {key(TaskLesson), t.lesson},
                       {key(TaskFunction), t.function},
                       {key(TaskXo), numberValue(static_cast<double>(t.xo))},
                       {key(TaskAsked), asked},
                       {key(TaskTakeOver), t.takeOverAllowed},
                       {key(TaskListHidden), t.listHidden}};
}

QJsonValue workPart(const ProgramState& s)
{
    // The task is asked for as well as the name, because readWorkPart refuses a file that has work
    // but no task.
    if (!s.task || s.work.name.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    QJsonArray slopes;
    for (const AskedSlope& a : s.work.slopes)
        slopes.append(QJsonObject{{key(WorkTries), a.tries}, {key(WorkFound), a.found}});
    return QJsonObject{{key(WorkName), s.work.name}, {key(WorkSlopes), slopes}, {key(WorkTakeOver), s.work.takeOverUsed}};
}
