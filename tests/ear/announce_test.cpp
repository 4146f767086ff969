// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence after each command, check and take-over, and "where am I".
#include "lesson_fixture.h"

#include "base/language.h"
#include "ear/announce.h"
#include "lesson/choice.h"
#include "lesson/commands.h"
#include "navigation/moves.h"

#include <gtest/gtest.h>

namespace {

Announcement after(LessonCore& l, void (*command)(Session&), Attempt tried)
{
    const Moment before = momentOf(l.c);
    command(l.c);
    return announce(before, l.c, tried);
}

Announcement checkAfter(LessonCore& l, const QString& typed)
{
    const Moment before = momentOf(l.c);
    l.check(typed);
    return announce(before, l.c, Attempt::Check);
}

void setWidth(LessonCore& l, double width)
{
    l.s().X = l.s().Xo + width;
    l.s().DeltaX = std::fabs(width);
    redraw(l.c);
}

TEST(Announce, MovesSayThePointsTheirValuesAndTheSlope)
{
    LocaleGuard german(QLocale::German);
    struct Case {
        void (*command)(Session&);
        const char* start;
    } cases[] = {
        {ButRechtsClick, "Xo 10,5, X 20,5, f(Xo) "},
        {ButLinksClick, "Xo 9,5, X 19,5, f(Xo) "},
        {ButPunkteAuseinanderClick, "Xo 10, X 20,5, f(Xo) "},
        {ButZurueckZoomenClick, "Schrittweite 1. Xo 10, X 21, f(Xo) "},
    };
    for (const Case& k : cases) {
        LessonCore l(1);
        const Announcement a = after(l, k.command, Attempt::Move);
        SCOPED_TRACE(a.text.toStdString());
        EXPECT_TRUE(a.text.startsWith(QString::fromUtf8(k.start)));
        // The student is to find the secant's slope: the sentence does not give it away.
        EXPECT_TRUE(a.text.endsWith(QStringLiteral("Steigung der Sekante gesucht")));
        EXPECT_EQ(a.cue, Earcon::None);
    }
}

TEST(Announce, ChecksSayTheVerdictAndCreditEachTime)
{
    LocaleGuard german(QLocale::German);
    LessonCore l(1);
    Announcement a = checkAfter(l, QStringLiteral("12345"));
    EXPECT_EQ(a.text, QString::fromUtf8("Stimmt nicht! Versuchs nochmal ... Guthaben 0."));
    EXPECT_EQ(a.cue, Earcon::Wrong);
    // The same verdict again is said again: the student pressed the key.
    EXPECT_EQ(checkAfter(l, QStringLiteral("12345")).text, a.text);

    a = checkAfter(l, generalNumberText(slopeShown(l.s())));
    EXPECT_EQ(a.text, QString::fromUtf8("Richtig ! Guthaben 1."));
    EXPECT_EQ(a.cue, Earcon::Right);
    // Now the slope is known and said with a decimal comma: 0.02 x^2 from
    // 10 to 20 rises by 6 over 10.
    const QString where = whereAmI(l.c);
    EXPECT_TRUE(where.contains(QStringLiteral("Xo 10, X 20, f(Xo) 2, f(X) 8, Steigung der Sekante 0,6."))) << where.toStdString();
    EXPECT_TRUE(where.endsWith(QStringLiteral("Letzte Bewertung: Richtig ! Guthaben 1."))) << where.toStdString();
    EXPECT_TRUE(where.startsWith(QStringLiteral("Lektion 1, "))) << where.toStdString();
}

TEST(Announce, TheTakeOverIsSaid)
{
    LocaleGuard german(QLocale::German);
    LessonCore l(1);
    for (double w : {10.0, 9.0, 9.5}) {
        setWidth(l, w);
        l.checkCorrect();
    }
    setWidth(l, 8.5);
    const Announcement a = checkAfter(l, generalNumberText(slopeShown(l.s())));
    EXPECT_EQ(a.text, QString::fromUtf8("Richtig ! Guthaben 4. Der Computer übernimmt ab jetzt die Steigung."));
}

TEST(Announce, ARefusedStepSaysWhyAndNothingElseIsSaidForNothing)
{
    LocaleGuard german(QLocale::German);
    LessonCore l(1);
    for (int i = 0; i < 1000 && l.s().X < l.s().XMax; ++i)
        ButRechtsClick(l.c);
    const Announcement a = after(l, ButRechtsClick, Attempt::Move);
    EXPECT_EQ(a.text, QStringLiteral("Hier geht es nicht weiter: Rand des Ausschnitts."));
    EXPECT_EQ(a.cue, Earcon::Refused);
    // A key that is no command changes nothing and is not talked about.
    EXPECT_TRUE(after(l, ButRechtsClick, Attempt::Other).text.isEmpty());
}

// A step refused at a gap of the own function says the gap, the same
// reason the picture's note gives, also after the picture has shown it.
TEST(Announce, AStepRefusedAtAGapSaysTheGapNotTheEdge)
{
    LocaleGuard german(QLocale::German);
    LessonCore l(1);
    l.chooseOwn(QStringLiteral("tan(x)"), QStringLiteral("-1"), QStringLiteral("4"));
    ASSERT_TRUE(l.ui.messages.empty());
    l.s().Xo = 1.3;  // tan's pole at pi/2 lies between X and X one step on
    l.s().X = 1.55;
    redraw(l.c);
    const Announcement a = after(l, ButRechtsClick, Attempt::Move);
    EXPECT_EQ(l.s().Xo, 1.3);
    EXPECT_EQ(a.text, QStringLiteral("Hier geht es nicht weiter: Dazwischen hat f keinen Wert."));
    EXPECT_EQ(a.cue, Earcon::Refused);
    // At the edge it is still the edge.
    l.s().Xo = 3.75;
    l.s().X = 4;
    redraw(l.c);
    EXPECT_EQ(after(l, ButRechtsClick, Attempt::Move).text,
              QStringLiteral("Hier geht es nicht weiter: Rand des Ausschnitts."));
}

TEST(Announce, TheSkierCrossingAZeroOfTheDerivativeIsCued)
{
    LocaleGuard german(QLocale::German);
    LessonCore l(2);
    // Walk right until the slope's sign changes once: that step, and no
    // other, carries the cue.
    int cues = 0;
    double previous = slopeHeard(l.s());
    for (int i = 0; i < 400 && l.s().Xo < l.s().XMax - l.s().Schrittweite; ++i) {
        const Announcement a = after(l, ButRechtsClick, Attempt::Move);
        const double now = slopeHeard(l.s());
        const bool crossed = previous * now < 0;
        EXPECT_EQ(a.cue == Earcon::ZeroCrossed, crossed) << l.s().Xo;
        cues += crossed ? 1 : 0;
        previous = now;
    }
    EXPECT_GT(cues, 0);
    EXPECT_TRUE(whereAmI(l.c).startsWith(QStringLiteral("Lektion 2, ")));
}

TEST(Announce, StartingALessonSaysWhereTheStudentIs)
{
    LocaleGuard german(QLocale::German);
    LessonCore l;
    EXPECT_EQ(whereAmI(l.c), QString::fromUtf8("Noch keine Lektion. Wähle eine der beiden Lektionen."));
    const Announcement a = after(l, ButStart1Click, Attempt::Other);
    EXPECT_EQ(a.text, whereAmI(l.c));
    EXPECT_TRUE(a.text.contains(QStringLiteral("Xo 10, X 20,"))) << a.text.toStdString();
}

TEST(Announce, EnglishSentencesWithADecimalPoint)
{
    auto texts = installProgramTexts(Language::English);
    ASSERT_NE(texts, nullptr);
    LocaleGuard english(QLocale::English);
    LessonCore l(1);
    Announcement a = after(l, ButRechtsClick, Attempt::Move);
    EXPECT_TRUE(a.text.startsWith(QStringLiteral("Xo 10.5, X 20.5, f(Xo) "))) << a.text.toStdString();
    EXPECT_TRUE(a.text.endsWith(QStringLiteral("slope of the secant to find"))) << a.text.toStdString();
    a = checkAfter(l, generalNumberText(slopeShown(l.s())));
    EXPECT_EQ(a.text, QStringLiteral("Correct! Credit 1."));
    EXPECT_TRUE(whereAmI(l.c).startsWith(QStringLiteral("Lesson 1, "))) << whereAmI(l.c).toStdString();
}

}  // namespace
