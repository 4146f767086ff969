// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/describe.h"

#include "lesson/choice.h"
#include "lesson_fixture.h"

#include <gtest/gtest.h>

namespace {

// The slope line of the value panel in the last picture.
QString panelSlopeLine(const Surface& z)
{
    // A secant's line starts with "m (", a tangent's with "f ' (". The first match in drawing
    // order wins, so the record must hold one picture only.
    for (const TextRecord& r : z.recordedTexts())
        if (r.text.startsWith(QLatin1String("m (")) || r.text.startsWith(QLatin1String("f ' (")))
            return r.text;
    return QString();
}

// Redraws with the text record on, as every command does.
QString redrawAndDescribe(LessonCore& l)
{
    // Clearing first keeps an older picture's slope line from being found by panelSlopeLine, and
    // recording must be on before the redraw that fills the record.
    l.c.ZeichenFlaeche1.clearRecord();
    l.c.ZeichenFlaeche1.setRecording(true);
    redraw(l.c);
    return describePicture(l.s());
}

}  // namespace

TEST(Describe, NothingBeforeALesson)
{
    LessonCore l;
    EXPECT_TRUE(describePicture(l.s()).isEmpty());
}

TEST(Describe, LessonOneNamesFormulaBothPointsAndHidesTheUnsolvedSlope)
{
    LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    LessonCore l(1);
    EXPECT_EQ(describePicture(l.s()),
              "Skipiste: f(x) = 0,02 x hoch 2. Talwedler bei Xo = 10, zweiter Punkt X = 20. "
              "Steigung m = ?.");
    // The points (10, 2) and (20, 8) give m = (8 - 2) / (20 - 10) = 0.6, which may appear only
    // after the right answer has been checked.
    l.checkCorrect();
    EXPECT_EQ(describePicture(l.s()),
              "Skipiste: f(x) = 0,02 x hoch 2. Talwedler bei Xo = 10, zweiter Punkt X = 20. "
              "Steigung m = 0,6.");
}

TEST(Describe, LessonTwoNamesTheTangentSlopeOnlyWhenSolved)
{
    LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
    LessonCore l(2);
    const QString start = describePicture(l.s());
    EXPECT_TRUE(start.startsWith("Skipiste: f(x) = -0,2 x hoch 3 + 0,585 x hoch 2 + 0,5. Talwedler bei Xo = "))
        << start.toStdString();
    EXPECT_FALSE(start.contains("zweiter Punkt")) << start.toStdString();
    EXPECT_TRUE(start.endsWith("Steigung f'(Xo) = ?.")) << start.toStdString();
    l.checkCorrect();
    const QString solved = describePicture(l.s());
    // st writes a decimal point while the description follows the German locale, so the expected
    // digits get a comma before the comparison.
    const QString value = st(1, 6, slopeShown(l.s())).replace('.', ',');
    EXPECT_TRUE(solved.endsWith("Steigung f'(Xo) = " + value + ".")) << solved.toStdString();
}

TEST(Describe, EveryFunctionHasItsSpokenFormula)
{
    const char* formulas[] = {
        "f(x) = 0,02 x hoch 2",
        "f(x) = -0,2 x hoch 3 + 0,585 x hoch 2 + 0,5",
        "f(x) = 0,6 x hoch 5 - x hoch 3",
        "f(x) = x hoch 3",
        "f(x) = x hoch 2 - 4,3 x - 0,1 mal Betrag von (x - 2) + 1,6",
    };
    LessonCore l(1);
    for (int n = 1; n <= 5; ++n) {
        FuClick(l.c, n);
        ButFuClick(l.c);
        // The closing ". " makes the match cover the whole formula: without it "f(x) = x hoch 3"
        // would also accept a longer formula that begins the same way.
        EXPECT_TRUE(describePicture(l.s()).startsWith(QStringLiteral("Skipiste: ") + formulas[n - 1] + ". "))
            << n << ": " << describePicture(l.s()).toStdString();
    }
}

TEST(Describe, NumbersFollowTheLocaleSeparator)
{
    LessonCore l(1);
    l.s().Xo = -2.5;
    l.s().X = 1.25;
    {
        // The inner block ends this guard before the next one is made, so the same two points are
        // described once with a comma and once with a point.
        LocaleGuard german(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_TRUE(redrawAndDescribe(l).contains("Xo = -2,5, zweiter Punkt X = 1,25."));
    }
    LocaleGuard c(QLocale::c());
    EXPECT_TRUE(redrawAndDescribe(l).contains("Xo = -2.5, zweiter Punkt X = 1.25."));
}

// The description shows the slope exactly when the panel does, with the
// panel's digits, in every combination of lesson, coinciding points and the
// computer giving the slope.
TEST(Describe, SlopeShownExactlyWhenThePanelShowsIt)
{
    // The C locale gives the description a decimal point, so its slope can be compared with the
    // panel's text as it stands.
    LocaleGuard c(QLocale::c());
    for (int lesson : {1, 2}) {
        for (bool coincide : {false, true}) {
            for (bool computer : {false, true}) {
                for (bool solved : {false, true}) {
                    LessonCore l(lesson);
                    // Lesson 1 starts with its points apart, at 10 and 20, so only coinciding has
                    // to be forced. Lesson 2 starts with no second point named, so there X is
                    // moved 0.5 away to get a secant.
                    if (coincide)
                        l.s().X = l.s().Xo;
                    else if (lesson == 2)
                        l.s().X = l.s().Xo + 0.5;
                    if (solved) {
                        // The points were written straight into the state, so the picture is
                        // brought up to date before the answer is checked.
                        redraw(l.c);
                        l.checkCorrect();
                    }
                    l.s().ComputerRechnet = computer;
                    const QString text = redrawAndDescribe(l);
                    const QString panel = panelSlopeLine(l.c.ZeichenFlaeche1);
                    SCOPED_TRACE(QString("lesson %1 coincide %2 computer %3 solved %4: %5 | %6")
                                     .arg(lesson).arg(coincide).arg(computer).arg(solved)
                                     .arg(panel, text).toStdString());
                    ASSERT_FALSE(panel.isEmpty());
                    // Skips the three characters of " = " and keeps what follows, either digits or
                    // the question mark of a slope still hidden.
                    const QString shown = panel.mid(panel.indexOf(" = ") + 3);
                    // The " = " in front and the full stop behind pin the whole number: a panel
                    // value of 0.6 does not match a description ending in 10.6.
                    EXPECT_TRUE(text.endsWith(" = " + shown + ".")) << text.toStdString();
                    EXPECT_EQ(text.contains(", zweiter Punkt X = "), !coincide);
                }
            }
        }
    }
}
