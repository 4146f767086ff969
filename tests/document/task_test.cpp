// SPDX-License-Identifier: GPL-3.0-or-later
// Tasks: the task part and the student's work in the file, and working on
// a task as a student does, through the commands.
#include "lesson_fixture.h"

#include "document/lessonfields.h"
#include "document/taskmaking.h"
#include "lesson/choice.h"
#include "lesson/lessonopen.h"
#include "lesson/taskwork.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Lesson 1 of f(x) = x²/50 at Xo = 10, asking three widths.
TaskSettings threeWidths(bool takeOver = true, bool hidden = false)
{
    // With Xo = 10 the asked widths put X at 20, 15 and 8. The secant slopes are (8 - 2) / 10 =
    // 0,6, (4,5 - 2) / 5 = 0,5 and (1,28 - 2) / -2 = 0,36. The negative width makes sure a point
    // left of Xo counts as well.
    return {QStringLiteral("Steigung bei 10"), QStringLiteral("Finde die drei Steigungen."), {10, 5, -2}, takeOver, hidden};
}

// Hands out a task as a teacher would: the settings go into a lesson's state, which is written to
// file bytes and read back. The tests therefore start from what a file can carry, not from a state
// put together in memory.
LessonFile taskFile(const TaskSettings& t, int lesson = 1)
{
    LessonCore teacher(lesson);
    const LessonReading r = readLesson(writeLesson(lessonFromState(taskState(teacher.s(), t))));
    EXPECT_TRUE(r.lesson) << r.message.toStdString();
    return *r.lesson;
}

// A student who opened the task.
struct Student : LessonCore {
    // Opening happens in the constructor, so the task is in force before a test's first command.
    // openLesson answers with the reason for a refusal; an empty string means the lesson was
    // opened.
    explicit Student(const LessonFile& task)
    {
        const QString refused = openLesson(c, task);
        EXPECT_TRUE(refused.isEmpty()) << refused.toStdString();
    }
    // Moves X to the given width from Xo, so a negative w lands left of it. X is set directly,
    // hence the redraw before the next check.
    void width(double w)
    {
        s().X = s().Xo + w;
        redraw(c);
    }
};

TEST(Task, TaskAndWorkReadBack)
{
    const LessonFile task = taskFile(threeWidths(false, true));
    ASSERT_TRUE(task.state->task);
    const LessonTask& t = *task.state->task;
    EXPECT_EQ(t.title, "Steigung bei 10");
    EXPECT_EQ(t.instruction, "Finde die drei Steigungen.");
    EXPECT_EQ(t.lesson, 1);
    EXPECT_EQ(t.function, 1);
    // Exact comparison is fine here: 10, 5 and -2 have no rounding error in binary.
    EXPECT_EQ(t.xo, 10.0L);
    EXPECT_EQ(t.asked, (std::vector<long double>{10, 5, -2}));
    EXPECT_FALSE(t.takeOverAllowed);
    EXPECT_TRUE(t.listHidden);
    EXPECT_EQ(t.id.size(), 36);
    // Handed out: no student, no solutions.
    EXPECT_FALSE(QJsonDocument::fromJson(writeLesson(task)).object().contains(QStringLiteral("arbeit")));
    EXPECT_EQ(task.state->LoesungenAnzahl[1], 0);

    ProgramState worked = *task.state;
    // The slopes belong to the asked widths by position: 10 was found on the third try, 5 on the
    // first, and -2 was tried twice without success. The last value is takeOverUsed.
    worked.work = {QStringLiteral("Ada"), {{3, true}, {1, true}, {2, false}}, true};
    const LessonReading back = readLesson(writeLesson(lessonFromState(worked)));
    ASSERT_TRUE(back.lesson) << back.message.toStdString();
    const TaskWork& w = back.lesson->state->work;
    EXPECT_EQ(w.name, "Ada");
    // ASSERT, because the lines below index into the list.
    ASSERT_EQ(w.slopes.size(), 3u);
    EXPECT_EQ(w.slopes[0].tries, 3);
    EXPECT_TRUE(w.slopes[1].firstTry());
    EXPECT_FALSE(w.slopes[2].found);
    EXPECT_TRUE(w.takeOverUsed);
    // Saving the student's work must keep the id the task was handed out with, not draw a new one.
    EXPECT_EQ(back.lesson->state->task->id, t.id);
}

TEST(Task, BrokenTaskPartsAreNamed)
{
    // A task as handed out has no "arbeit" part, so the student's work is filled in first; the
    // cases below need it there to break it.
    ProgramState worked = *taskFile(threeWidths()).state;
    worked.work = {QStringLiteral("Ada"), {{1, true}, {0, false}, {0, false}}, false};
    const QJsonObject good = QJsonDocument::fromJson(writeLesson(lessonFromState(worked))).object();
    ASSERT_TRUE(readLesson(QJsonDocument(good).toJson()).lesson);
    // Changes one key inside one part of a copy of the file. The inner object is a copy too and
    // has to be put back into o. An undefined value stands for a missing key.
    const auto in = [](QJsonObject o, const char* part, const char* key, const QJsonValue& v) {
        QJsonObject inner = o.value(QString::fromLatin1(part)).toObject();
        if (v.isUndefined())
            inner.remove(QString::fromLatin1(key));
        else
            inner.insert(QString::fromLatin1(key), v);
        o.insert(QString::fromLatin1(part), inner);
        return o;
    };
    QJsonObject noTask = good;
    noTask.remove(QStringLiteral("aufgabe"));
    const struct {
        QJsonObject file;
        const char* message;
    } cases[] = {
        {in(good, "aufgabe", "id", QString()), "Feld „aufgabe.id“: darf nicht leer sein."},
        {in(good, "aufgabe", "gefragt", QJsonArray()), "Feld „aufgabe.gefragt“: braucht mindestens einen Wert."},
        {in(good, "aufgabe", "gefragt", QJsonArray{QStringLiteral("1"), QStringLiteral("1")}),
         "Feld „aufgabe.gefragt[2]“: der Wert steht schon in der Liste."},
        {in(good, "aufgabe", "gefragt", QJsonArray{QStringLiteral("0")}), "Feld „aufgabe.gefragt[1]“: Δx darf nicht 0 sein."},
        {in(good, "aufgabe", "funktion", 2), "Feld „aufgabe.funktion“: muss die Funktion der Lektion sein (funktion 1)."},
        {in(good, "aufgabe", "listeVerborgen", QJsonValue(QJsonValue::Undefined)), "Feld „aufgabe.listeVerborgen“: fehlt."},
        {noTask, "Feld „arbeit“: gehört zu einer Aufgabe, aber die Datei hat keine."},
        {in(good, "arbeit", "steigungen", QJsonArray{}), "Feld „arbeit.steigungen“: erwartet werden 3 Einträge, einer je gefragte Steigung."},
        {in(good, "arbeit", "name", QStringLiteral("  ")), "Feld „arbeit.name“: darf nicht leer sein."},
    };
    // Each case departs from a readable file in one place, so the message must name that place.
    // List positions in messages count from 1: the repeated value in ["1", "1"] is gefragt[2].
    for (const auto& c : cases) {
        const LessonReading r = readLesson(QJsonDocument(c.file).toJson());
        EXPECT_FALSE(r.lesson) << c.message;
        EXPECT_EQ(r.message.toStdString(), c.message);
    }
    // The broken value sits inside a list entry, one level deeper than the helper reaches. The
    // list keeps its three entries, so its length is right and only "found with 0 tries" is
    // impossible.
    QJsonObject found = good;
    QJsonObject work = found.value(QStringLiteral("arbeit")).toObject();
    work.insert(QStringLiteral("steigungen"), QJsonArray{QJsonObject{{QStringLiteral("versuche"), 0}, {QStringLiteral("gefunden"), true}},
                                                       QJsonObject{{QStringLiteral("versuche"), 0}, {QStringLiteral("gefunden"), false}},
                                                       QJsonObject{{QStringLiteral("versuche"), 0}, {QStringLiteral("gefunden"), false}}});
    found.insert(QStringLiteral("arbeit"), work);
    EXPECT_EQ(readLesson(QJsonDocument(found).toJson()).message.toStdString(),
              "Feld „arbeit.steigungen[1].versuche“: eine gefundene Steigung braucht mindestens einen Versuch.");
}

// Width 10 gets a wrong and a right answer: 2 tries, found, but not on the first try. Width 5 is
// right at once. Width 3 belongs to no asked slope, so its wrong answer is counted nowhere. Width
// -2 stays at one failed try, which leaves 2 of 3 found.
TEST(Task, TriesAreCountedPerAskedSlope)
{
    Student st(taskFile(threeWidths()));
    EXPECT_EQ(taskProgress(st.s()), "0 von 3 Steigungen gefunden");
    st.width(10);
    st.check(QStringLiteral("0,7"));
    st.checkCorrect();
    st.width(5);
    st.checkCorrect();
    st.checkCorrect();  // found already: not another try
    st.width(3);        // not asked
    st.check(QStringLiteral("9"));
    st.width(-2);
    st.check(QStringLiteral("9"));
    const TaskWork& w = st.s().work;
    ASSERT_EQ(w.slopes.size(), 3u);
    EXPECT_EQ(w.slopes[0].tries, 2);
    EXPECT_TRUE(w.slopes[0].found);
    EXPECT_FALSE(w.slopes[0].firstTry());
    EXPECT_TRUE(w.slopes[1].firstTry());
    EXPECT_EQ(w.slopes[2].tries, 1);
    EXPECT_FALSE(w.slopes[2].found);
    EXPECT_EQ(taskProgress(st.s()), "2 von 3 Steigungen gefunden");
    EXPECT_EQ(taskSummary(st.s()), "Aufgabe: Steigung bei 10\nFinde die drei Steigungen.\n2 von 3 Steigungen gefunden");
}

TEST(Task, WidthReachedByStepsCounts)
{
    Student st(taskFile({QStringLiteral("t"), QString(), {0.3}, true, false}));
    // 0.1 three times is not 0.3 in doubles, yet it is the asked width.
    st.width(0);
    for (int i = 0; i < 3; ++i)
        st.s().X += 0.1;
    redraw(st.c);
    // Guards the premise: if the sum happened to hit 0.3 exactly, the next line would prove
    // nothing about rounding.
    ASSERT_NE(st.s().X - st.s().Xo, 0.3);
    // 0 is the position of the only asked width.
    EXPECT_EQ(askedHere(st.s()), 0);
}

TEST(Task, TakeOverOnlyWhenTheTaskAllowsIt)
{
    for (bool allowed : {true, false}) {
        TaskSettings t = threeWidths(allowed);
        // Five asked widths, so every right answer below also finds a slope. The computer taking
        // over must not disturb the counting: all five are found in both runs.
        t.asked = {10, 5, 2, 1, 0.5};
        Student st(taskFile(t));
        for (double w : {10.0, 5.0, 2.0, 1.0, 0.5}) {
            st.width(w);
            st.checkCorrect();
        }
        EXPECT_EQ(st.s().ComputerRechnet, allowed) << allowed;
        EXPECT_EQ(st.s().work.takeOverUsed, allowed) << allowed;
        EXPECT_EQ(foundCount(st.s()), 5);
    }
}

TEST(Task, ListHiddenYetKept)
{
    for (bool hidden : {false, true}) {
        Student st(taskFile(threeWidths(true, hidden)));
        EXPECT_EQ(st.ui.at(Control::ListBox1).visible, !hidden);
        st.width(10);
        st.check(QStringLiteral("0,7"));
        // The entry shows the computed slope, (8 - 2) / 10 = 0,6, beside a wrong answer of 0,7,
        // even while the list box is invisible.
        EXPECT_TRUE(st.log().contains(QStringLiteral("m gerechnet = 0,6"))) << st.log().join('|').toStdString();
    }
}

// Choosing a function only takes effect with OK, so the refusal is looked for after ButFuClick:
// the number stays 1, the note appears and the panel closes all the same.
TEST(Task, FunctionPanelRefusesAnother)
{
    Student st(taskFile(threeWidths()));
    ButFunktionAuswaehlenClick(st.c);
    FuClick(st.c, 3);
    ButFuClick(st.c);
    EXPECT_EQ(st.s().FunktionsNummer, 1);
    ASSERT_FALSE(st.ui.messages.empty());
    EXPECT_EQ(st.ui.messages.back(), functionLockedNote());
    EXPECT_FALSE(st.ui.at(Control::PanelGroupFu).visible);
    // OK with the same function says nothing.
    const std::size_t said = st.ui.messages.size();
    ButFunktionAuswaehlenClick(st.c);
    ButFuClick(st.c);
    EXPECT_EQ(st.ui.messages.size(), said);
    // Another lesson file ends the task.
    LessonCore plain(1);
    // A lesson saved without a task clears the lock, and the same clicks that were refused above
    // now select function 3.
    ASSERT_TRUE(openLesson(st.c, *readLesson(writeLesson(lessonFromState(plain.s()))).lesson).isEmpty());
    EXPECT_FALSE(st.s().task);
    ButFunktionAuswaehlenClick(st.c);
    FuClick(st.c, 3);
    ButFuClick(st.c);
    EXPECT_EQ(st.s().FunktionsNummer, 3);
}

// --funktion preselects an own function; a task opened after it keeps its own.
TEST(Task, CommandLineFunctionGivesWayToTheTask)
{
    // Not a Student, whose constructor opens the task at once: here the preselection has to come
    // first.
    const LessonFile task = taskFile(threeWidths());
    LessonCore st(0);
    preselectOwnFunction(st.c, QStringLiteral("x^3"));
    ASSERT_TRUE(st.s().ownAtStart);
    ASSERT_TRUE(openLesson(st.c, task).isEmpty());
    EXPECT_EQ(st.s().FunktionsNummer, 1);
    ButFunktionAuswaehlenClick(st.c);
    FuClick(st.c, OwnFunctionNumber);
    ButFuClick(st.c);
    EXPECT_EQ(st.s().FunktionsNummer, 1);
    EXPECT_EQ(st.ui.messages.back(), functionLockedNote());
}

TEST(Task, DefaultAskedSlopes)
{
    LessonCore one(1);
    // Subtracted in long double, because the first default is compared exactly with this
    // difference.
    const long double d = static_cast<long double>(one.s().X) - one.s().Xo;
    const std::vector<long double> ladder = defaultAsked(one.s());
    ASSERT_EQ(ladder.size(), 7u);
    EXPECT_EQ(ladder.front(), d);
    // The widths end at a thousandth of the current one: 10 would lead down to 0.01.
    EXPECT_EQ(ladder.back(), d * 0.001L);

    LessonCore two(2);
    // In lesson 2 the defaults are places on the x axis, not widths: ascending and strictly inside
    // the window. The second argument sets how many.
    const std::vector<long double> spread = defaultAsked(two.s(), 4);
    ASSERT_EQ(spread.size(), 4u);
    EXPECT_GT(spread.front(), two.s().XMin);
    EXPECT_LT(spread.back(), two.s().XMax);
    EXPECT_TRUE(std::is_sorted(spread.begin(), spread.end()));
    // A right answer marks the point, and from then on the marked place is proposed instead of an
    // even spread.
    two.checkCorrect();
    // The marked point: its place on the trace's grid, where Xo is.
    const std::vector<long double> marked = defaultAsked(two.s());
    ASSERT_EQ(marked.size(), 1u);
    EXPECT_NEAR(static_cast<double>(marked[0]), two.s().Xo, 1e-12);
}

}  // namespace
