// SPDX-License-Identifier: GPL-3.0-or-later
// Well-formed lesson files whose state no command could reach: each is
// refused naming its field, and a trace slope the function does not have
// is replaced by the function's, so the solution sheet never prints it.
#include "document/lessonfields.h"
#include "document/lessonio.h"
#include "lesson/lessonstart.h"
#include "recorder.h"
#include "session/session.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Lesson 2 of function 1 (f' = 0,04 x) as the program saves it.
QJsonObject savedLesson2()
{
    RecorderUi ui;
    Session c(ui);
    ButStart2Click(c);
    return QJsonDocument::fromJson(writeLesson(lessonFromState(c.s))).object();
}

QJsonObject ownFunction(const char* formula)
{
    return QJsonObject{{QStringLiteral("formel"), QString::fromLatin1(formula)},
                       {QStringLiteral("dezimalzeichen"), QStringLiteral(",")},
                       {QStringLiteral("von"), QStringLiteral("-5")},
                       {QStringLiteral("bis"), QStringLiteral("5")}};
}

struct Impossible {
    const char* name;
    QJsonObject changes;  // top-level keys replaced ("fenster" whole)
    const char* message;
};

TEST(LessonState, UnreachableStatesAreRefusedNamingTheField)
{
    const QJsonObject good = savedLesson2();
    ASSERT_TRUE(readLesson(QJsonDocument(good).toJson()).lesson);
    QJsonObject window = good.value(QStringLiteral("fenster")).toObject();
    QJsonObject flat = window;
    flat.insert(QStringLiteral("YMax"), QString::fromLatin1(numberText(window.value(QStringLiteral("YMin")).toString().toDouble() + 1e-300)));
    QJsonObject flatAtZero = window;
    flatAtZero.insert(QStringLiteral("YMin"), QStringLiteral("0"));
    flatAtZero.insert(QStringLiteral("YMax"), QStringLiteral("1e-300"));
    const QJsonObject overflowing{{QStringLiteral("XMin"), QStringLiteral("-1.7e308")}, {QStringLiteral("XMax"), QStringLiteral("1.7e308")},
                                  {QStringLiteral("YMin"), window.value(QStringLiteral("YMin"))},
                                  {QStringLiteral("YMax"), window.value(QStringLiteral("YMax"))}};
    QJsonObject wide = window;
    wide.insert(QStringLiteral("XMax"), QStringLiteral("1e6"));
    const Impossible cases[] = {
        {"secant across the pole",
         {{"funktion", 6}, {"eigeneFunktion", ownFunction("1/x")}, {"Xo", "-1"}, {"X", "1"}},
         "Feld „X“: zwischen Xo und X hat die Funktion eine Lücke oder einen Pol; eine Sekante darüber hinweg gibt es nicht."},
        {"Xo of 300 digits", {{"Xo", "1e300"}, {"X", "1e300"}},
         "Feld „Xo“: die Stelle liegt weit außerhalb des Bildausschnitts (fenster.XMin bis fenster.XMax)."},
        {"window 1e-300 high at zero", {{"fenster", flatAtZero}},
         "Feld „fenster.YMax“: das Fenster ist 1E-300 hoch, zu niedrig für ein Bild."},
        {"width beyond doubles", {{"fenster", overflowing}, {"Xo", "0"}, {"X", "0.5"}},
         "Feld „fenster.XMax“: das Fenster von XMin bis XMax ist zu breit, um damit zu rechnen."},
        {"window far too wide", {{"fenster", wide}},
         "Feld „fenster.XMax“: das Fenster ist 1000001,5 breit, bei SchrittStufe 10 sind 0,2 bis 200 möglich."},
        {"skier a million large", {{"TalwedlerGroesse", "1e6"}},
         "Feld „TalwedlerGroesse“: bei SchrittStufe 10 ist der Talwedler 0,002 bis 200 groß."},
        {"number padding 1000", {{"LaengeX", 1000}}, "Feld „LaengeX“: 1000 liegt nicht zwischen 0 und 40."},
    };
    for (const Impossible& k : cases) {
        QJsonObject o = good;
        for (auto it = k.changes.begin(); it != k.changes.end(); ++it)
            o.insert(it.key(), it.value());
        const LessonReading r = readLesson(QJsonDocument(o).toJson());
        EXPECT_FALSE(r.lesson) << k.name;
        EXPECT_EQ(r.message.toStdString(), k.message) << k.name;
    }
    // A window a hair high above a large YMin: its height vanishes in the
    // numbers themselves and is refused as not above YMin, or as too flat.
    QJsonObject o = good;
    o.insert(QStringLiteral("fenster"), flat);
    EXPECT_FALSE(readLesson(QJsonDocument(o).toJson()).lesson);
}

// The trace point x = -5 of f(x) = 0,02 x² has slope -0,2, whatever the
// file says; a consistent trace reads back bit for bit.
TEST(LessonState, TraceSlopesAreTheFunctions)
{
    QJsonObject o = savedLesson2();
    o.insert(QStringLiteral("funktion"), 1);
    QJsonArray trace = o.value(QStringLiteral("ableitung")).toArray();
    ASSERT_GT(trace.size(), 3);
    {
        QJsonObject own = savedLesson2();
        const LessonReading same = readLesson(QJsonDocument(own).toJson());
        ASSERT_TRUE(same.lesson);
        EXPECT_EQ(writeLesson(*same.lesson), QJsonDocument(own).toJson());
    }
    trace.replace(2, QJsonObject{{QStringLiteral("x"), QStringLiteral("-5")}, {QStringLiteral("m"), QStringLiteral("7")},
                                 {QStringLiteral("markiert"), true}});
    trace.replace(3, QJsonObject{{QStringLiteral("x"), QStringLiteral("-4.5")}, {QStringLiteral("m"), QJsonValue()},
                                 {QStringLiteral("markiert"), false}});
    o.insert(QStringLiteral("ableitung"), trace);
    const LessonReading r = readLesson(QJsonDocument(o).toJson());
    ASSERT_TRUE(r.lesson) << r.message.toStdString();
    const AbleitungsPunkt& p = r.lesson->state->AbleitungsFeld[2];
    EXPECT_EQ(p.Stelle, -5.0);
    EXPECT_TRUE(p.Definiert);
    EXPECT_DOUBLE_EQ(p.Ableitung, -0.2);
    EXPECT_TRUE(p.Markiert);
    const AbleitungsPunkt& q = r.lesson->state->AbleitungsFeld[3];
    EXPECT_TRUE(q.Definiert);
    EXPECT_DOUBLE_EQ(q.Ableitung, -0.18);
}

}  // namespace
