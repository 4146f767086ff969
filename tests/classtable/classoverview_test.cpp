// SPDX-License-Identifier: GPL-3.0-or-later
// The class overview of a fixture folder: rows, counts per slope, the files
// left out, and both exports.
#include "class_fixture.h"
#include "lesson_fixture.h"

#include "classtable/classoverview.h"
#include "lesson/lessonopen.h"
#include "print/classpage.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace classfixture;

// Builds folders of student files and checks what readClass makes of them: one row per student,
// totals per slope, and a reason for each file left out. Paths go from lessonFilesIn to readClass,
// and the resulting overview feeds the CSV and PDF exports. ClassFolder holds the 30-student
// folder and removes it when it is destroyed, so a test that needs the files later must keep the
// object alive. Slope names and number formats follow the current locale, which is why tests that
// compare such texts set one first.
struct ClassFolder {
    ClassFolder() { writeClassFolder(QDir(dir.path()), 30); }
    ClassOverview read() const { return readClass(lessonFilesIn(dir.path())); }
    QTemporaryDir dir;
};

// One line per file in the order of the list, so a single comparison checks names, reasons and
// order together.
std::string problems(const ClassOverview& o)
{
    std::string out;
    for (const ClassProblem& p : o.problems)
        out += p.file.toStdString() + ": " + p.reason.toStdString() + "\n";
    return out;
}

TEST(ClassOverview, FixtureFolderAtAGlance)
{
    LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    // The temporary folder is gone after this statement; the overview has to carry everything the
    // checks below read.
    const ClassOverview o = ClassFolder().read();
    ASSERT_TRUE(o.task);
    EXPECT_EQ(o.task->title, "Steigung bei 10");
    // Stops the test before the indexed access below if rows are missing.
    ASSERT_EQ(o.rows.size(), 30u);
    // The index is the row's position, one less than the student's number: index 4 is Schüler 05.
    const struct {
        int index;
        const char* name;
        int found, firstTry;
        bool takeOver;
    } rows[] = {{0, "Schüler 01", 1, 0, false}, {1, "Schüler 02", 2, 1, false}, {2, "Schüler 03", 3, 1, false},
                {3, "Schüler 04", 0, 0, false}, {4, "Schüler 05", 1, 0, true},  {29, "Schüler 30", 2, 1, true}};
    for (const auto& r : rows) {
        const ClassRow& row = o.rows.at(r.index);
        EXPECT_EQ(row.name.toStdString(), r.name);
        EXPECT_EQ(row.found, r.found) << r.name;
        EXPECT_EQ(row.asked, 3) << r.name;
        EXPECT_EQ(row.firstTry, r.firstTry) << r.name;
        EXPECT_EQ(row.takeOver, r.takeOver) << r.name;
    }
    // The newest of Schüler 05's three files counts.
    EXPECT_EQ(o.rows[4].saved, Base.addSecs(300));
    ASSERT_EQ(o.slopes.size(), 3u);
    // Slopes are found in order, so a row with 2 found counts for the first two. If the rows run
    // 1, 2, 3, 0 as the first four do, 30 students give 8, 8, 7 and 7 of each kind: 8+8+7 = 23 for
    // the first slope, 8+7 = 15 for the second, 7 for the third.
    const int found[] = {23, 15, 7}, first[] = {8, 5, 2};
    const char* names[] = {"Δx = 10", "Δx = 0,5", "Δx = -2"};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(o.slopes[j].slope.toStdString(), names[j]);
        EXPECT_EQ(o.slopes[j].found, found[j]) << j;
        EXPECT_EQ(o.slopes[j].firstTry, first[j]) << j;
    }
    // Problems come grouped by reason, not by file name: unreadable files first, then those of
    // another task, then older files of a student already counted.
    EXPECT_EQ(problems(o),
              "kaputt1.talwedler: Die Lektion „kaputt1.talwedler“ lässt sich nicht öffnen. Die Lektion ist beschädigt oder unvollständig. Technisch: kein gültiges JSON, Fehler bei Zeichen 3.\n"
              "kaputt2.talwedler: Die Lektion „kaputt2.talwedler“ lässt sich nicht öffnen. Die Datei ist keine Talwedler-Lektion. Technisch: kein JSON-Objekt.\n"
              "kaputt3.talwedler: Die Lektion „kaputt3.talwedler“ lässt sich nicht öffnen. Feld „lektion“: fehlt.\n"
              "anders1.talwedler: gehört zu einer anderen Aufgabe („Andere Aufgabe“).\n"
              "anders2.talwedler: gehört zu einer anderen Aufgabe („Andere Aufgabe“).\n"
              "alt1.talwedler: ältere Datei von Schüler 05; gezählt wird s0005.talwedler.\n"
              "alt2.talwedler: ältere Datei von Schüler 05; gezählt wird s0005.talwedler.\n");
}

TEST(ClassOverview, CsvInTheLanguagesSpreadsheetConvention)
{
    QTemporaryDir dir;
    writeClassFolder(QDir(dir.path()), 2, false);
    // A single "x" is no JSON, so the list of files not counted gets exactly one entry.
    put(dir.filePath(QStringLiteral("z.talwedler")), "x", Base);
    // A name with the English separator in it.
    const LessonReading first = readLessonFile(dir.filePath(QStringLiteral("s0001.talwedler")));
    ASSERT_TRUE(first.lesson);
    // Reuses the state read from s0001, so the new file belongs to the same task and becomes a row
    // instead of a problem.
    writeStudent(QDir(dir.path()), QStringLiteral("c.talwedler"), *first.lesson->state, workOf(4, QStringLiteral("Doe, Jo")), Base);
    // %1, %2 and %3 stand for the save times, filled in below. The German file separates by
    // semicolons because the comma is its decimal sign; the English one separates by commas and
    // must quote each field that holds one, such as "Doe, Jo". The headings stay German in both:
    // the locale changes separators and numbers, not the language.
    const struct {
        QLocale locale;
        const char* csv;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany),
         "Name;Gefunden;Beim ersten Versuch;Computer rechnet;Zuletzt gespeichert\r\n"
         "Doe, Jo;0 von 3;0;nein;%3\r\n"
         "Schüler 01;1 von 3;0;nein;%1\r\n"
         "Schüler 02;2 von 3;1;nein;%2\r\n\r\n"
         "Steigung;Gefunden von;Beim ersten Versuch\r\n"
         "Δx = 10;2;0\r\nΔx = 0,5;1;1\r\nΔx = -2;0;0\r\n\r\n"
         "Nicht gezählt;Grund\r\n"
         "z.talwedler;Die Lektion „z.talwedler“ lässt sich nicht öffnen. Die Datei ist keine Talwedler-Lektion. Technisch: kein gültiges JSON, Fehler bei Zeichen 1.\r\n"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom),
         "Name,Gefunden,Beim ersten Versuch,Computer rechnet,Zuletzt gespeichert\r\n"
         "\"Doe, Jo\",0 von 3,0,nein,%3\r\n"
         "Schüler 01,1 von 3,0,nein,%1\r\n"
         "Schüler 02,2 von 3,1,nein,%2\r\n\r\n"
         "Steigung,Gefunden von,Beim ersten Versuch\r\n"
         "Δx = 10,2,0\r\nΔx = 0.5,1,1\r\nΔx = -2,0,0\r\n\r\n"
         "Nicht gezählt,Grund\r\n"
         "z.talwedler,\"Die Lektion „z.talwedler“ lässt sich nicht öffnen. Die Datei ist keine Talwedler-Lektion. Technisch: kein gültiges JSON, Fehler bei Zeichen 1.\"\r\n"},
    };
    for (const auto& c : cases) {
        // Set before reading, so that both the overview and its export are made under this locale.
        LocaleGuard guard(c.locale);
        const ClassOverview o = readClass(lessonFilesIn(dir.path()));
        // The time of the file as the teacher's clock shows it.
        const auto at = [](int minute) { return Base.addSecs(60 * minute).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")); };
        // Doe's file was saved at Base itself, hence minute 0 for %3; the two fixture students
        // were saved one and two minutes later.
        EXPECT_EQ(QString::fromUtf8(classCsv(o)).toStdString(), QString::fromUtf8(c.csv).arg(at(1), at(2), at(0)).toStdString());
    }
}

TEST(ClassOverview, PdfPageHasTheTable)
{
    LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    ClassFolder folder;
    const QString pdf = folder.dir.filePath(QStringLiteral("klasse.pdf"));
    ASSERT_EQ(writeClassPdf(folder.read(), pdf), QString());
    QProcess text;
    // Needs the pdftotext program on the machine. "-layout" keeps table columns side by side and
    // "-" sends the text to standard output.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // Also false when the program could not be started at all.
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (const char* part : {"Klassenübersicht: Steigung bei 10", "Schüler 01", "Schüler 30", "Δx = 0,5",
                             "kaputt3.talwedler", "nicht signiert"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(part))) << part << "\n" << out.toStdString();
    EXPECT_EQ(out.count(QStringLiteral("Schüler 05")), 3) << "one row and two older files";
}

TEST(ClassOverview, CancelKeepsWhatWasRead)
{
    ClassFolder folder;
    int calls = 0;
    const ClassOverview o = readClass(lessonFilesIn(folder.dir.path()), [&calls](int done, int total) {
        ++calls;
        // 30 current files and the 7 that are left out: three broken, two of another task, two
        // older ones.
        EXPECT_EQ(total, 37);
        // The call comes after a file is read, with done counting from 1. The tenth call returns
        // false, so ten files are in and no eleventh is touched.
        return done < 10;
    });
    EXPECT_TRUE(o.cancelled);
    EXPECT_EQ(calls, 10);
    // alt1, alt2 (both Schüler 05), anders1, anders2, kaputt1..3, s0001..s0003.
    EXPECT_EQ(o.rows.size(), 4u);
}

// As a student would: open the task, check slopes, save; the overview has the row.
TEST(ClassOverview, StudentRoundTrip)
{
    QTemporaryDir dir;
    LessonCore teacher(1);
    const QString taskPath = dir.filePath(QStringLiteral("aufgabe.talwedler"));
    ASSERT_EQ(saveTaskFile(teacher.s(), {QStringLiteral("Zwei Breiten"), QString(), {10, 5}, true, false}, taskPath), QString());
    LessonCore student(0);
    ASSERT_EQ(openLessonFile(student.c, taskPath), QString());
    // A width of 5 is the second slope of the task {10, 5}, so the find has to show up at
    // slopes[1].
    student.s().X = student.s().Xo + 5;
    redraw(student.c);
    // A wrong answer first, so that the correct one after it counts as found but not as found at
    // the first try.
    student.check(QStringLiteral("1"));
    student.checkCorrect();
    student.s().work.name = QStringLiteral("Ada");
    ASSERT_EQ(saveLessonFile(student.s(), dir.filePath(QStringLiteral("ada.talwedler"))), QString());
    const ClassOverview o = readClass(lessonFilesIn(dir.path()));
    ASSERT_EQ(o.rows.size(), 1u);
    EXPECT_EQ(o.rows[0].name, "Ada");
    EXPECT_EQ(o.rows[0].found, 1);
    EXPECT_EQ(o.rows[0].firstTry, 0);
    EXPECT_EQ(o.slopes[1].found, 1);
    // The task file lies in the same folder and is read along with Ada's; it must be reported, not
    // counted as a nameless student.
    ASSERT_EQ(o.problems.size(), 1u);
    EXPECT_EQ(o.problems[0].reason, "ist die Aufgabe selbst, noch ohne Namen und Arbeit.");
}

}  // namespace
