// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files: exact number texts, and broken files, each refused with
// its own message while the running lesson stays as it was.
#include "acceptance_cases.h"
#include "document/lessonfields.h"
#include "document/lessonfile.h"
#include "lesson/choice.h"
#include "lesson/commands.h"
#include "lesson/lessonopen.h"
#include "lesson/lessonstart.h"
#include "lesson_fixture.h"
#include "navigation/moves.h"
#include "navigation/ownview.h"
#include "recorder.h"
#include "session/session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Takes lessons through their file form and back, and feeds the reader damaged files. Most tests
// start from a session's state, turned into bytes by lessonFromState and writeLesson, then change
// one thing and hand the result to readLesson or openLessonFile. readLesson judges the bytes
// alone; openLessonFile also checks the path and size and acts on a running session, so tests of a
// refusal compare that session's state and picture before and after. Error texts are mostly
// compared in full, so changing a message in the program means changing it here.
TEST(LessonFile, NumbersReadBackBitForBit)
{
    // Covers the ends of the range: 5e-324 is the smallest positive double and
    // 1.7976931348623157e308 the largest.
    for (double v : {0.1, -2.5, 1e-5, 1.0 / 3.0, 5e-324, 1.7976931348623157e308, 1234567.0, -0.0}) {
        const QByteArray t = numberText(v);
        EXPECT_FALSE(t.contains(',')) << t.constData();
        const std::optional<double> back = numberFromText(QString::fromLatin1(t));
        ASSERT_TRUE(back) << t.constData();
        // Compares bytes because == would accept 0.0 for -0.0 and miss a lost sign.
        EXPECT_EQ(std::memcmp(&v, &*back, sizeof v), 0) << t.constData();
    }
    // Where long double is wider than double, this fails if the text carries no more digits than a
    // double needs.
    const long double third = 1.0L / 3.0L;
    EXPECT_EQ(longNumberFromText(QString::fromLatin1(numberText(third))), third);
    // The reader takes no decimal comma, no blanks, no hexadecimal, no trailing characters and
    // nothing that is not finite; "1e999" is well written but overflows.
    for (const char* bad : {"", "1,5", " 1", "1e999", "nan", "inf", "0x10", "1.5x"})
        EXPECT_FALSE(numberFromText(QString::fromLatin1(bad))) << bad;
    // Extended precision reaches 1e4932, but every value is a double somewhere.
    for (const char* bad : {"1e4000", "-1e309", "1.8e308"})
        EXPECT_FALSE(longNumberFromText(QString::fromLatin1(bad))) << bad;
    // The largest double is still accepted, so the limit lies between it and the 1.8e308 refused
    // above.
    EXPECT_TRUE(longNumberFromText(QStringLiteral("1.7976931348623157e308")));
}

struct Broken {
    const char* name;
    const char* field;     // path of the field to change, "" for none
    QJsonValue value;      // its new value; undefined removes it
    const char* message;
};

// A saved lesson 1 of function 1, one change at a time.
QJsonObject savedLesson()
{
    RecorderUi ui;
    Session c(ui);
    ButStart1Click(c);
    // Goes through the written bytes, so the tests change what a file really holds and not a
    // hand-made copy of the format.
    return QJsonDocument::fromJson(writeLesson(lessonFromState(c.s))).object();
}

// The file's own function object, as the program writes it.
QJsonObject ownFunctionObject(const QString& formula, const char* point, const QString& von, const QString& bis)
{
    // All four values are texts, the range ends included; a JSON number there would be a different
    // fault from the one under test.
    return QJsonObject{{QStringLiteral("formel"), formula},
                       {QStringLiteral("dezimalzeichen"), QString::fromLatin1(point)},
                       {QStringLiteral("von"), von},
                       {QStringLiteral("bis"), bis}};
}

// Sets or removes one field, following a dotted path level by level. For "fenster.XMax" it takes
// out "fenster", changes "XMax" in it and puts it back.
void change(QJsonObject& o, const QString& path, const QJsonValue& v)
{
    const int dot = path.indexOf(QLatin1Char('.'));
    if (dot > 0) {
        QJsonObject inner = o.value(path.left(dot)).toObject();
        change(inner, path.mid(dot + 1), v);
        // toObject returned a copy, so without this insert the change would be lost.
        o.insert(path.left(dot), inner);
    } else if (v.isUndefined()) {
        o.remove(path);
    } else {
        o.insert(path, v);
    }
}

TEST(LessonFile, BrokenFieldsAreNamed)
{
    const QJsonObject good = savedLesson();
    // The unchanged lesson has to be readable; otherwise the rows below could be refused for a
    // reason other than their own change.
    ASSERT_TRUE(readLesson(QJsonDocument(good).toJson()).lesson);
    // Missing fields, wrong types and values out of range each have their own wording. 2147483648
    // is one more than a 32-bit int holds and must appear in the message as written, not wrapped
    // to a negative number. Level 7.5 is refused as no whole number, not rounded. The allowed
    // window width depends on SchrittStufe: at level 7 it is 2 to 2000.
    const Broken cases[] = {
        {"newer format", "format", 2, "Feld „format“: Die Datei hat Format 2, dieses Programm liest nur bis Format 1. Eine neuere Version von Talwedler kann sie öffnen."},
        {"format as text", "format", QStringLiteral("1"), "Feld „format“: erwartet wird eine ganze Zahl ab 1."},
        {"format 0", "format", 0, "Feld „format“: erwartet wird eine ganze Zahl ab 1."},
        {"missing Xo", "Xo", QJsonValue(QJsonValue::Undefined), "Feld „Xo“: fehlt."},
        {"Xo as number", "Xo", 1.5, "Feld „Xo“: erwartet wird eine endliche Zahl als Text mit Dezimalpunkt, z. B. \"0.5\"."},
        {"Xo with comma", "Xo", QStringLiteral("1,5"), "Feld „Xo“: erwartet wird eine endliche Zahl als Text mit Dezimalpunkt, z. B. \"0.5\"."},
        {"lesson 3", "lektion", 3, "Feld „lektion“: 3 liegt nicht zwischen 1 und 2."},
        {"function 7", "funktion", 7, "Feld „funktion“: 7 liegt nicht zwischen 1 und 6."},
        {"level 25", "SchrittStufe", 25, "Feld „SchrittStufe“: 25 liegt nicht zwischen 1 und 19."},
        {"level 7.5", "SchrittStufe", 7.5, "Feld „SchrittStufe“: erwartet wird eine ganze Zahl."},
        {"window inverted", "fenster.XMax", QStringLiteral("-100"), "Feld „fenster.XMax“: muss größer als XMin sein."},
        {"window missing", "fenster", QJsonValue(QJsonValue::Undefined), "Feld „fenster“: fehlt."},
        {"visibility as text", "TalwedlerSichtbar", QStringLiteral("ja"), "Feld „TalwedlerSichtbar“: erwartet wird true oder false."},
        {"direction 0", "Fahrtrichtung", QStringLiteral("0"), "Feld „Fahrtrichtung“: erwartet wird \"1\" oder \"-1\"."},
        {"credit negative", "Guthaben", -1, "Feld „Guthaben“: -1 liegt nicht zwischen 0 und 1000000."},
        {"credit past int", "Guthaben", 2147483648.0, "Feld „Guthaben“: 2147483648 liegt nicht zwischen 0 und 1000000."},
        {"width past the zoom", "fenster.XMax", QStringLiteral("1.7e308"),
         "Feld „fenster.XMax“: das Fenster ist 1,7E308 breit, bei SchrittStufe 7 sind 2 bis 2000 möglich."},
        {"own function missing", "funktion", 6, "Feld „eigeneFunktion“: fehlt, obwohl funktion 6 die eigene Funktion wählt."},
        {"solutions not a list", "Loesungen", QJsonObject(), "Feld „Loesungen“: erwartet wird eine Liste [ … ]."},
    };
    for (const Broken& b : cases) {
        // Each row starts from the good lesson again, so changes do not add up.
        QJsonObject o = good;
        change(o, QString::fromUtf8(b.field), b.value);
        const LessonReading r = readLesson(QJsonDocument(o).toJson());
        EXPECT_FALSE(r.lesson) << b.name;
        EXPECT_EQ(r.message.toStdString(), b.message) << b.name;
    }
}

TEST(LessonFile, RefusedFormulaAndBrokenSolutionsAreNamed)
{
    QJsonObject o = savedLesson();
    // Number 6 selects the own function, which makes the object below the one in use.
    o.insert(QStringLiteral("funktion"), 6);
    o.insert(QStringLiteral("eigeneFunktion"),
             ownFunctionObject(QStringLiteral("sinn(x)"), ".", QStringLiteral("-5"), QStringLiteral("5")));
    LessonReading r = readLesson(QJsonDocument(o).toJson());
    EXPECT_FALSE(r.lesson);
    // Fixes just the field at the start; the formula's own error text follows it.
    EXPECT_TRUE(r.message.startsWith(QStringLiteral("Feld „eigeneFunktion.formel“: "))) << r.message.toStdString();

    QJsonObject p = savedLesson();
    // Werte must rise, and here 2 is followed by 1. The message counts from 1, so [1][1].Werte[2]
    // is the first list, its first point, the second value.
    const QJsonArray points{QJsonObject{{QStringLiteral("Xo"), QStringLiteral("1")},
                                        {QStringLiteral("Werte"), QJsonArray{QStringLiteral("2"), QStringLiteral("1")}}}};
    // Six lists, as many as there are function numbers; the other five stay empty so that the
    // fault can lie in the first alone.
    p.insert(QStringLiteral("Loesungen"), QJsonArray{points, QJsonArray(), QJsonArray(), QJsonArray(), QJsonArray(), QJsonArray()});
    r = readLesson(QJsonDocument(p).toJson());
    EXPECT_EQ(r.message.toStdString(), "Feld „Loesungen[1][1].Werte[2]“: die Werte müssen aufsteigen.");

    // 1e4000 may fit a long double, but a value has to be within double range as well, so it gets
    // the same message as a text that is no number.
    const QJsonArray huge{QJsonObject{{QStringLiteral("Xo"), QStringLiteral("1")},
                                      {QStringLiteral("Werte"), QJsonArray{QStringLiteral("1e4000")}}}};
    p.insert(QStringLiteral("Loesungen"), QJsonArray{huge, QJsonArray(), QJsonArray(), QJsonArray(), QJsonArray(), QJsonArray()});
    r = readLesson(QJsonDocument(p).toJson());
    EXPECT_EQ(r.message.toStdString(),
              "Feld „Loesungen[1][1].Werte[1]“: erwartet wird eine endliche Zahl als Text mit Dezimalpunkt, z. B. \"0.5\".");
}

TEST(LessonFile, BadFilesLeaveTheLessonAlone)
{
    QTemporaryDir dir;
    // The file is closed when the helper returns, so its bytes are on disk before the path is
    // used.
    const auto write = [&dir](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    // Ordered from the path to the content: no file, a folder, too large, cut off, valid JSON of
    // the wrong kind, no JSON at all. The cut-off text is 13 characters long and the error is
    // reported at its end. The image bytes need the explicit length 16, since they contain zeros
    // at which a plain string would stop.
    const struct {
        QString path;
        std::string message;
    } cases[] = {
        {dir.filePath(QStringLiteral("fehlt.talwedler")), "Die Datei „fehlt.talwedler“ gibt es nicht."},
        {dir.path(), "„" + QFileInfo(dir.path()).fileName().toStdString() + "“ ist ein Ordner, keine Lektion"},
        {write("gross.talwedler", QByteArray(MaxLessonFileBytes + 1, ' ')),
         "Die Datei „gross.talwedler“ ist größer als 1 MB; eine Lektion ist viel kleiner."},
        {write("kaputt.talwedler", "{\"format\": 1,"),
         "Die Lektion „kaputt.talwedler“ lässt sich nicht öffnen. Die Lektion ist beschädigt oder unvollständig. "
         "Technisch: kein gültiges JSON, Fehler bei Zeichen 13."},
        {write("liste.talwedler", "[1, 2]"),
         "Die Lektion „liste.talwedler“ lässt sich nicht öffnen. Die Datei ist keine Talwedler-Lektion. Technisch: kein JSON-Objekt."},
        {write("bild.talwedler", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)),
         "Die Lektion „bild.talwedler“ lässt sich nicht öffnen. Die Datei ist keine Talwedler-Lektion. Technisch: kein gültiges JSON"},
    };
    RecorderUi ui;
    Session c(ui);
    // Lesson 2 runs with Momentanmodus set, which a wrongly opened lesson 1 would clear.
    ButStart2Click(c);
    const double xo = c.s.Xo;
    const QImage before = c.ZeichenFlaeche1.image();
    // All files go to the same session, and its state is compared once after the loop, so damage
    // done by any of them would show.
    for (const auto& k : cases) {
        const QString message = openLessonFile(c, k.path);
        // Compares the beginning only, because some rows leave out the end of the message.
        EXPECT_TRUE(message.toStdString().starts_with(k.message)) << message.toStdString();
        ASSERT_FALSE(ui.messages.empty());
        // The message is both returned to the caller and shown to the user, with the same text.
        EXPECT_EQ(ui.messages.back(), message);
    }
    EXPECT_EQ(c.s.Xo, xo);
    EXPECT_TRUE(c.s.Momentanmodus);
    EXPECT_TRUE(c.ZeichenFlaeche1.image() == before);
}

TEST(LessonFile, FailedSaveSaysWhyAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    RecorderUi ui;
    Session c(ui);
    ButStart1Click(c);
    const QString path = dir.filePath(QStringLiteral("stunde.talwedler"));
    ASSERT_EQ(saveLessonFile(c.s, path), QString());
    // Reads in a scope of its own, so the file is closed again before the next saves.
    const QByteArray old = [&path] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    // A folder where the file should go, and a folder that is not there.
    QDir(dir.path()).mkdir(QStringLiteral("ordner.talwedler"));
    // An existing folder of that name is refused rather than replaced.
    EXPECT_EQ(saveLessonFile(c.s, dir.filePath(QStringLiteral("ordner.talwedler"))),
              QStringLiteral("„ordner.talwedler“ ist ein Ordner, keine gewöhnliche Datei; Talwedler ersetzt so etwas nicht. "
                             "Wähle einen anderen Namen."));
    // A missing folder is named with its full path and not created.
    EXPECT_EQ(saveLessonFile(c.s, dir.filePath(QStringLiteral("fehlt/x.talwedler"))),
              QStringLiteral("Den Ordner „%1/fehlt“ gibt es nicht.").arg(dir.path()));
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), old);
}

// Returns the path once the file is closed, so the caller can open it at full length. A failed
// open is reported but does not stop the test.
QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    QFile f(dir.filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
}

// A lesson padded with trailing blanks to the limit opens; one byte more
// is refused by its size alone, and the running lesson stays.
TEST(LessonFile, SizeLimitIsExact)
{
    RecorderUi savedUi;
    Session saved(savedUi);
    ButStart1Click(saved);
    ButRechtsClick(saved);
    const QByteArray lesson = writeLesson(lessonFromState(saved.s));
    // Guards the padding below, whose length would otherwise be negative.
    ASSERT_LT(lesson.size(), MaxLessonFileBytes);
    QTemporaryDir dir;
    const struct {
        const char* name;
        qint64 size;
        bool opens;
    } cases[] = {{"genau.talwedler", MaxLessonFileBytes, true}, {"mehr.talwedler", MaxLessonFileBytes + 1, false}};
    for (const auto& k : cases) {
        // Blanks after the closing brace are allowed in JSON, so the two files differ in nothing
        // but size.
        const QByteArray bytes = lesson + QByteArray(k.size - lesson.size(), ' ');
        ASSERT_EQ(bytes.size(), k.size);
        RecorderUi ui;
        Session c(ui);
        // Starts in lesson 2 while the file holds lesson 1, so Momentanmodus tells whether the
        // file was opened: false after opening, still true after a refusal.
        ButStart2Click(c);
        const double xo = c.s.Xo;
        const QString message = openLessonFile(c, writeFile(dir, k.name, bytes));
        if (k.opens) {
            EXPECT_EQ(message, QString()) << k.name;
            EXPECT_EQ(c.s.Xo, saved.s.Xo) << k.name;
            EXPECT_FALSE(c.s.Momentanmodus) << k.name;
        } else {
            EXPECT_EQ(message.toStdString(),
                      "Die Datei „mehr.talwedler“ ist größer als 1 MB; eine Lektion ist viel kleiner.");
            EXPECT_EQ(c.s.Xo, xo);
            EXPECT_TRUE(c.s.Momentanmodus);
        }
    }
}

// An own function's file whose points are readable but one of them has no
// value there: the field is named and the running lesson keeps its state
// and its picture. The same file with both points usable opens.
TEST(LessonFile, PointWithoutValueIsNamedAndChangesNothing)
{
    // 1/x on -5 to 5 has a hole at 0, inside the range. Placing X or Xo there gives a file whose
    // numbers are all readable but whose point cannot be used.
    QJsonObject own = savedLesson();
    own.insert(QStringLiteral("funktion"), 6);
    own.insert(QStringLiteral("eigeneFunktion"),
               ownFunctionObject(QStringLiteral("1/x"), ",", QStringLiteral("-5"), QStringLiteral("5")));
    // With X at 0 and Xo at 1 the message must name X; with the two exchanged it must name Xo.
    const struct {
        const char* name;
        const char* xo;
        const char* x;
        const char* message;  // nullptr: opens
    } cases[] = {
        {"gut.talwedler", "1", "2", nullptr},
        {"x.talwedler", "1", "0",
         "Die Lektion „x.talwedler“ lässt sich nicht öffnen. Feld „X“: die Funktion hat an dieser Stelle keinen Wert oder keine Steigung."},
        {"xo.talwedler", "0", "1",
         "Die Lektion „xo.talwedler“ lässt sich nicht öffnen. Feld „Xo“: die Funktion hat an dieser Stelle keinen Wert oder keine Steigung."},
    };
    QTemporaryDir dir;
    for (const auto& k : cases) {
        QJsonObject o = own;
        o.insert(QStringLiteral("Xo"), QString::fromLatin1(k.xo));
        o.insert(QStringLiteral("X"), QString::fromLatin1(k.x));
        const QString path = writeFile(dir, k.name, QJsonDocument(o).toJson());
        // Well-formed: refused by the state's rules alone, on reading.
        ASSERT_EQ(readLesson(QJsonDocument(o).toJson()).lesson.has_value(), k.message == nullptr) << k.name;

        RecorderUi ui;
        Session c(ui);
        ButStart2Click(c);
        // Moves the session away from the lesson's starting state, so that a reset to that state
        // would be noticed as well as a change to the file's values.
        FuClick(c, 3);
        ButFuClick(c);
        ButLinksClick(c);
        // Copies of state and picture, taken after the moves and before the file is opened.
        const ProgramState before = c.s;
        const QImage picture = c.ZeichenFlaeche1.image();
        const QString message = openLessonFile(c, path);
        if (!k.message) {
            EXPECT_EQ(message, QString());
            EXPECT_EQ(c.s.FunktionsNummer, OwnFunctionNumber);
            EXPECT_EQ(c.s.X, 2.0);
            // The good file replaces the lesson, so the comparisons with the old state do not
            // apply.
            continue;
        }
        EXPECT_EQ(message.toStdString(), k.message);
        EXPECT_EQ(c.s.FunktionsNummer, 3) << k.name;
        EXPECT_TRUE(c.s.Momentanmodus) << k.name;
        EXPECT_EQ(c.s.Xo, before.Xo) << k.name;
        EXPECT_EQ(c.s.X, before.X) << k.name;
        EXPECT_EQ(c.s.XMin, before.XMin) << k.name;
        EXPECT_EQ(c.s.YMax, before.YMax) << k.name;
        // The file's formula is valid in itself; it must not stay behind as the session's own
        // function once the file is refused.
        EXPECT_EQ(c.s.Eigene, nullptr) << k.name;
        EXPECT_EQ(c.s.LoesungenAnzahl, before.LoesungenAnzahl) << k.name;
        EXPECT_TRUE(c.ZeichenFlaeche1.image() == picture) << k.name;
    }
}

// A lesson file's own function is accepted by the rule of the panel and the
// command line (the same table, acceptance_cases.h), with the same message
// under the formula's field. A file holds its range as numbers, so range
// texts that are no number do not occur there; an empty range is written
// as the function's -5 to 5.
TEST(LessonFile, OwnFunctionAcceptedExactlyAsThePanel)
{
    LocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
    QLocale german(QLocale::German, QLocale::Germany);
    // The dot groups digits in German, so without this option "1.000" would be read as 1000
    // instead of being refused.
    german.setNumberOptions(QLocale::RejectGroupSeparator);
    const QJsonObject good = savedLesson();
    int count = 0, files = 0;
    const AcceptanceCase* cases = acceptanceCases(count);
    for (int i = 0; i < count; ++i) {
        const AcceptanceCase& c = cases[i];
        const QString von = QString::fromUtf8(c.von), bis = QString::fromUtf8(c.bis);
        // Both stay true for an empty end, which takes its default and is not parsed.
        bool vonOk = true, bisOk = true;
        const double from = von.isEmpty() ? -5 : german.toDouble(von, &vonOk);
        const double to = bis.isEmpty() ? 5 : german.toDouble(bis, &bisOk);
        // Gives the verdict on the texts as typed, first checked against the table and then used
        // as the measure for the file.
        const OwnFunctionReading rule = acceptOwnFunction(c.formula, von, bis);
        EXPECT_EQ(rule.message, c.message ? QString::fromUtf8(c.message) : QString()) << i;
        if (!vonOk || !bisOk)
            continue;
        // The chosen function remains number 1; an own function in the file is checked even when
        // it is not the one in use.
        QJsonObject o = good;
        o.insert(QStringLiteral("eigeneFunktion"), ownFunctionObject(c.formula, ",", QString::fromLatin1(numberText(from)),
                                                                     QString::fromLatin1(numberText(to))));
        const LessonReading r = readLesson(QJsonDocument(o).toJson());
        ++files;
        if (!c.message) {
            // Stops here on a refusal, since the next lines reach into the lesson that was read.
            ASSERT_TRUE(r.lesson) << i << ": " << r.message.toStdString();
            ASSERT_TRUE(r.lesson->own && r.lesson->own->function) << i;
            EXPECT_EQ(r.lesson->own->function->formula->text(), rule.function->formula->text()) << i;
        } else {
            EXPECT_FALSE(r.lesson) << i;
            // A range's problem names its end, the rest the formula.
            const bool range = rule.problem.kind >= OwnProblem::Kind::BadRangeNumber
                               && rule.problem.kind <= OwnProblem::Kind::RangeEndsTooFar;
            // These two kinds say themselves which end is at fault; for the other range problems
            // the field has to be worked out from the values.
            const bool named = rule.problem.kind == OwnProblem::Kind::BadRangeNumber
                               || rule.problem.kind == OwnProblem::Kind::RangeDecimalSeparator;
            // Without a named end, the fault goes to "bis", except when an end lies too far out:
            // then the one farther from 0 is named, and "von" on a tie. From -1e9 to 5 would give
            // "von", from -5 to 1e9 "bis".
            const QString field = !range ? QStringLiteral("formel")
                                  : named ? (rule.problem.field == RangeField::Von ? QStringLiteral("von") : QStringLiteral("bis"))
                                  : rule.problem.kind == OwnProblem::Kind::RangeEndsTooFar && std::fabs(from) >= std::fabs(to)
                                      ? QStringLiteral("von")
                                      : QStringLiteral("bis");
            // The file's message is the panel's message with the field put in front, nothing else.
            EXPECT_EQ(r.message, QStringLiteral("Feld „eigeneFunktion.%1“: ").arg(field) + QString::fromUtf8(c.message)) << i;
        }
    }
    // Allows at most two skipped rows, so the test cannot pass by skipping the table.
    EXPECT_GE(files, count - 2);
}

}  // namespace

namespace {

// A lesson with solutions reopened in a fresh window lists them as it did
// when it was saved, not the lesson start's lines.
TEST(LessonFile, ReopenedLessonListsItsSolutions)
{
    LocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
    // Both lessons are tried, as each keeps its own kind of solution listing.
    for (int lesson : {1, 2}) {
        SCOPED_TRACE(lesson);
        LessonCore saved(lesson);
        saved.checkCorrect();
        // Moves on between the two correct answers, so there are two entries to list and not one.
        NachRechts(saved.c);
        NachRechts(saved.c);
        saved.checkCorrect();
        const QStringList listing = saved.log();
        // The heading and one line per solution; checked first because the next line reads an
        // element.
        ASSERT_EQ(listing.size(), 3);
        ASSERT_EQ(listing[0], QStringLiteral("Bisherige Lösungen:"));
        // Passes through the bytes, so the second window knows nothing but what the file holds.
        const LessonReading r = readLesson(writeLesson(lessonFromState(saved.s())));
        ASSERT_TRUE(r.lesson) << r.message.toStdString();
        LessonCore reopened;
        ASSERT_TRUE(openLesson(reopened.c, *r.lesson).isEmpty());
        EXPECT_EQ(reopened.log(), listing);
    }
}

// Without a solution of the function there is nothing to list: the lesson
// start's lines stay.
TEST(LessonFile, ReopenedLessonWithoutSolutionsKeepsTheStartLines)
{
    LessonCore saved(1);
    const LessonReading r = readLesson(writeLesson(lessonFromState(saved.s())));
    ASSERT_TRUE(r.lesson);
    LessonCore reopened;
    ASSERT_TRUE(openLesson(reopened.c, *r.lesson).isEmpty());
    // The second window was started without a lesson number, so equal lines mean that opening the
    // file wrote them as a normal start of lesson 1 does.
    EXPECT_EQ(reopened.log(), saved.log());
}

}  // namespace
