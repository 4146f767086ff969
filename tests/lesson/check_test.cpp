// SPDX-License-Identifier: GPL-3.0-or-later
// The slope check: verdicts, recording, credit, take-over and listing.
#include "lesson_fixture.h"

#include "lesson/choice.h"
#include "lesson/commands.h"
#include "navigation/moves.h"
#include "session/status.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Drives the slope check through LessonCore and reads back the verdict captions, the log, the
// solution lists, the credit and the messages. A test puts the points into the state, mostly with
// setWidth, and answers either with a typed value through check or with the right slope through
// checkCorrect. A right answer in a new place is stored under the function's number, kept in
// ascending order, and turns the log into the listing of solutions; four of them hand the slope
// over to the computer. The solution lists count from 1, so the expected indexes do too.
const QString Lesson1TakeOver = QString::fromUtf8(
    "Du hast für Xo = 10 bisher 4 Steigungen richtig berechnet. Der Computer übernimmt für "
    "dieses Xo ab sofort die Berechnung der Steigung.");
// The threshold is four as in lesson 1, but there it counts widths at one Xo and here it counts
// points of one function.
const QString Lesson2TakeOver = QString::fromUtf8(
    "Du hast bisher 4 Momentan-Steigungen richtig berechnet. Der Computer übernimmt für "
    "diese Funktion ab sofort die Berechnung der Momentan-Steigung.");

// Lesson 1: put X at Xo + width and draw, so the picture's slope is fresh.
void setWidth(LessonCore& l, double width)
{
    // X takes the signed width and DeltaX its size: -4 gives X = 6 and DeltaX = 4. A width of 0
    // puts both points together and asks for the tangent.
    l.s().X = l.s().Xo + width;
    l.s().DeltaX = std::fabs(width);
    redraw(l.c);
}

// Solves the widths in the order given. An ASSERT in a helper leaves only the helper, so after a
// failure the calling test still runs on with fewer solutions than it expects.
void solveWidths(LessonCore& l, std::initializer_list<double> widths)
{
    for (double w : widths) {
        setWidth(l, w);
        l.checkCorrect();
        ASSERT_EQ(l.verdict(), "Richtig !") << w;
    }
}

// f is the function number and i counts from 1. As the list is sorted, a point inserted further up
// makes the same index name another point, so fetch the entry again after such a check.
const LoesungsEintrag& entry(LessonCore& l, int f, int i) { return l.s().Loesungen[f][i]; }

// The verdict is that of the slope the picture shows for the present
// state, worked out from the state: whether the picture was drawn since
// the points changed makes no difference.
TEST(Check, JudgesTheSlopeOfThePresentStateDrawnOrNot)
{
    struct Case {
        double width;  // X - Xo at Xo = 10 on f(x) = x^2 / 50
        bool redrawn;
        bool typeNew;  // the new points' slope, or the one drawn before
        const char* verdict;
    } cases[] = {
        {5, true, true, "Richtig !"},          // (f(15) - f(10)) / 5 = 0.5
        {-4, true, true, "Richtig !"},         // (f(6) - f(10)) / -4 = 0.32
        {5, true, false, "Stimmt nicht!"},
        {5, false, true, "Richtig !"},         // not drawn yet
        {-4, false, true, "Richtig !"},
        {-4, false, false, "Stimmt nicht!"},  // the stale picture's slope
    };
    for (const Case& c : cases) {
        LessonCore l(1);
        ASSERT_EQ(l.s().Xo, 10);
        // Lesson 1 starts with X = 20, so the slope drawn first is (8 - 2) / 10 = 0.6.
        const double before = slopeShown(l.s());
        ASSERT_DOUBLE_EQ(before, 0.6);
        l.s().X = l.s().Xo + c.width;
        l.s().DeltaX = std::fabs(c.width);
        const double now = (l.s().X * l.s().X - 100.0) / 50.0 / c.width;
        // If both slopes gave the same text, the old answer would be right as well and the cases
        // expecting "Stimmt nicht!" would prove nothing.
        ASSERT_NE(generalNumberText(before), generalNumberText(now)) << c.width;
        // Asked before any redraw: the slope must follow the state as soon as X changes.
        EXPECT_NEAR(slopeShown(l.s()), now, 1e-15) << c.width;
        if (c.redrawn)
            redraw(l.c);
        l.check(c.typeNew ? now : before);
        EXPECT_EQ(l.verdict(), c.verdict) << c.width << (c.redrawn ? " redrawn" : "") << (c.typeNew ? " new" : " before");
        // A wrong answer leaves the list naming the slope judged against.
        if (!c.typeNew)
            EXPECT_TRUE(l.ui.lines(Control::ListBox1).contains("m gerechnet = " + generalNumberText(now)))
                << l.ui.lines(Control::ListBox1).join(" | ").toStdString();
    }
}

TEST(Check, VerdictsOfLesson1)
{
    // The tolerance excludes its limit: 0,60009 is 0.00009 off and passes, 0,6001 is 0.0001 off
    // and fails. The cases at width 5 repeat this with 0.5, which a double holds exactly, so the
    // slope itself adds no rounding. The tangent at 10 is 20 / 50 = 0.4; its verdicts are only
    // guesses, so even a right one records nothing and earns no credit.
    struct Case {
        const char* name;
        double width;     // X - Xo at Xo = 10 on f(x) = x^2 / 50
        const char* typed;
        const char* verdict1;
        const char* verdict2;
        int recorded;
    } cases[] = {
        {"secant right", 10, "0,6", "Richtig !", "", 1},
        {"secant wrong", 10, "0,7", "Stimmt nicht!", "Versuchs nochmal ...", 0},
        {"just inside", 10, "0,60009", "Richtig !", "", 1},
        {"1E-4 above", 10, "0,6001", "Stimmt nicht!", "Versuchs nochmal ...", 0},
        {"1E-4 below", 10, "0,5999", "Stimmt nicht!", "Versuchs nochmal ...", 0},
        {"1E-4 above a binary slope", 5, "0,5001", "Stimmt nicht!", "Versuchs nochmal ...", 0},
        {"1E-4 below a binary slope", 5, "0,4999", "Stimmt nicht!", "Versuchs nochmal ...", 0},
        {"exact binary slope", 5, "0,5", "Richtig !", "", 1},
        {"tangent right", 0, "0,4", "Könnte sein !", "", 0},
        {"tangent wrong", 0, "0,5", "Unwahrscheinlich !", "", 0},
        {"tangent, 5E-8 apart", 5e-8, "0,4", "Könnte sein !", "", 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        LessonCore l(1);
        setWidth(l, k.width);
        // An old text is put in first, so that an expected empty caption proves the check cleared
        // it.
        l.ui.setCaption(Control::Erfolgsmeldung2, "alt");
        l.check(QString::fromUtf8(k.typed));
        EXPECT_EQ(l.verdict(), QString::fromUtf8(k.verdict1));
        EXPECT_EQ(l.ui.caption(Control::Erfolgsmeldung2), QString::fromUtf8(k.verdict2));
        EXPECT_EQ(l.s().LoesungenAnzahl[1], k.recorded);
        EXPECT_EQ(l.s().Guthaben, k.recorded);
        EXPECT_TRUE(l.ui.messages.empty());
        if (k.recorded == 0) {
            // Only the two log lines were added.
            ASSERT_EQ(l.log().size(), 5);
            EXPECT_EQ(l.log()[3], QStringLiteral("m = ") + QString::fromUtf8(k.typed));
            EXPECT_TRUE(l.log()[4].startsWith("m gerechnet = "));
        }
    }
}

TEST(Check, PointsExactly1E7ApartAreTwoPoints)
{
    // Same rule as the picture: X - Xo equal to the double 1E-7 is a secant.
    LessonCore l(1);
    // At 0 the difference X - Xo is exactly the double 1E-7; at 10 the addition would round it and
    // miss the limit. The secant's slope there is 1E-7 / 50 = 2E-9, so the answer 0 is within the
    // tolerance.
    l.s().Xo = 0;
    setWidth(l, 1e-7);
    l.check("0");
    EXPECT_EQ(l.verdict(), "Richtig !");
    EXPECT_EQ(l.s().LoesungenAnzahl[1], 1);
    setWidth(l, 0.5e-7);
    l.check("0");
    EXPECT_EQ(l.verdict(), QString::fromUtf8("Könnte sein !"));
}

TEST(Check, EveryOutcomeEndsWithFocusKeyPreviewAndClearedKeys)
{
    for (const char* typed : {"0,6", "0,7"}) {
        LessonCore l(1);
        EditSteigungClick(l.c);
        l.ui.focused = Control::EditSteigung;
        // A tap that is pressed and released before the poll still counts at the next key event.
        // If the check left it in place, the event below would move Xo to 9.5.
        l.c.keys.press(vk::Left);  // typed into the edit box
        l.c.keys.release(vk::Left);
        l.check(QString::fromUtf8(typed));
        EXPECT_EQ(l.ui.focused, Control::ListBoxTaste);
        EXPECT_TRUE(l.ui.keyPreview);
        // The next key event sees no cursor key.
        l.c.keys.press('A');
        OnKeydown(l.c);
        EXPECT_DOUBLE_EQ(l.s().Xo, 10);
        EXPECT_EQ(l.ui.lines(Control::ListBoxTaste), QStringList{"Start"});
    }
}

TEST(Check, NotANumberIsAnsweredAndCheckedAsZero)
{
    LessonCore l(1);
    l.check("0.5");  // a point in the German locale
    // The message does not end the check: the answer goes on as 0, is logged and is judged against
    // 0,6.
    ASSERT_EQ(l.ui.messages.size(), 1u);
    EXPECT_EQ(l.ui.messages[0],
              QString::fromUtf8("Gib einen Zahlenwert ein, nutze für Dezimalzahlen ein Komma!"));
    EXPECT_EQ(l.log()[3], "m = 0");
    EXPECT_EQ(l.log()[4], "m gerechnet = 0,6");
    EXPECT_EQ(l.verdict(), "Stimmt nicht!");
}

TEST(Check, ZeroSlopeAcceptsAnUnreadableAnswer)
{
    // f'(0) = 0: the answer 0 taken for an unreadable text is right.
    LessonCore l(1);
    l.s().Xo = 0;
    setWidth(l, 0);
    l.check("abc");
    EXPECT_EQ(l.ui.messages.size(), 1u);
    EXPECT_EQ(l.verdict(), QString::fromUtf8("Könnte sein !"));
}

TEST(Check, FourWidthsAtOnePointTakeOver)
{
    LessonCore l(1);
    // 9.5 comes last so that it has to be inserted between 9 and 10, not just put at one end.
    solveWidths(l, {10, 9, 9.5});
    EXPECT_TRUE(l.ui.messages.empty());
    EXPECT_FALSE(l.s().ComputerRechnet);
    solveWidths(l, {8.5});
    ASSERT_EQ(l.ui.messages.size(), 1u);
    EXPECT_EQ(l.ui.messages[0], Lesson1TakeOver);
    EXPECT_TRUE(l.s().ComputerRechnet);
    EXPECT_TRUE(l.ui.at(Control::ButFahren).enabled);
    // Credit counts solved widths, not points: four widths give 4, although the list holds a
    // single point.
    EXPECT_EQ(l.s().Guthaben, 4);
    EXPECT_EQ(l.s().LoesungenAnzahl[1], 1);
    const LoesungsEintrag& e = entry(l, 1, 1);
    ASSERT_EQ(e.Anzahl, 4);
    EXPECT_EQ(e.Werte[1], 8.5L);
    EXPECT_EQ(e.Werte[4], 10.0L);
    const QStringList expected{QString::fromUtf8("Bisherige Lösungen:"), "x0=10 deltax=8,5# 9# 9,5# 10# "};
    EXPECT_EQ(l.log(), expected);
    EXPECT_EQ(l.ui.windowCaption(), expected.last());

    // The computer keeps the slope at this place only.
    NachRechts(l.c);
    // One step to the right is Xo = 10.5, which has no solutions; back at 10 the four widths count
    // again.
    EXPECT_FALSE(l.s().ComputerRechnet);
    NachLinks(l.c);
    EXPECT_TRUE(l.s().ComputerRechnet);
}

TEST(Check, CreditStopsAfterSixWidthsAtOnePoint)
{
    LessonCore l(1);
    solveWidths(l, {1, 2, 3, 4, 5, 6, 7});
    // Recording goes on after the take-over and past the last credit; the one message dates from
    // the fourth width.
    EXPECT_EQ(entry(l, 1, 1).Anzahl, 7);
    EXPECT_EQ(l.s().Guthaben, 6);
    EXPECT_EQ(l.ui.messages.size(), 1u);
}

TEST(Check, MirroredAndUnmirroredWidthsAreTwoValues)
{
    LessonCore l(1);
    setWidth(l, 1);
    l.checkCorrect();
    // Mirroring moves X from 11 to 9. The signed width -1 is stored, not its size, so it counts as
    // a new value and sorts before 1.
    ButSpiegelnClick(l.c);
    l.checkCorrect();
    const LoesungsEintrag& e = entry(l, 1, 1);
    ASSERT_EQ(e.Anzahl, 2);
    EXPECT_NEAR(static_cast<double>(e.Werte[1]), -1, 1e-12);
    EXPECT_NEAR(static_cast<double>(e.Werte[2]), 1, 1e-12);
    EXPECT_EQ(l.log().last(), "x0=10 deltax=-1# 1# ");
}

TEST(Check, TheSameTriangleTwiceRecordsOnce)
{
    LessonCore l(1);
    l.checkCorrect();
    // The repeated answer is still judged right, but the width 10 is already stored, so neither
    // the list nor the credit grows.
    l.checkCorrect();
    EXPECT_EQ(l.verdict(), "Richtig !");
    EXPECT_EQ(entry(l, 1, 1).Anzahl, 1);
    EXPECT_EQ(l.s().Guthaben, 1);
    EXPECT_EQ(l.log(), (QStringList{QString::fromUtf8("Bisherige Lösungen:"), "x0=10 deltax=10# "}));
}

TEST(Check, PointsAreKeptInAscendingOrder)
{
    LessonCore l(1);
    // The order covers each place of insertion: 5 into the empty list, -2 at the front, 12 at the
    // end and 2 in the middle.
    for (double xo : {5.0, -2.0, 12.0, 2.0}) {
        l.s().Xo = xo;
        setWidth(l, 1);
        l.checkCorrect();
    }
    EXPECT_EQ(l.s().LoesungenAnzahl[1], 4);
    EXPECT_EQ(l.s().Guthaben, 4);
    for (int i = 1; i < 4; ++i)
        EXPECT_LT(entry(l, 1, i).Xo, entry(l, 1, i + 1).Xo);
    EXPECT_EQ(l.log().mid(1), (QStringList{"x0=-2 deltax=1# ", "x0=2 deltax=1# ", "x0=5 deltax=1# ",
                                           "x0=12 deltax=1# "}));
}

TEST(Check, ListingUsesTheLocaleSeparator)
{
    for (const QLocale& loc : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English)}) {
        LocaleGuard guard(loc);
        LessonCore l(1);
        l.s().Xo = 2;
        solveWidths(l, {1, 0.5});
        const QString expected = loc.language() == QLocale::German ? "x0=2 deltax=0,5# 1# "
                                                                   : "x0=2 deltax=0.5# 1# ";
        EXPECT_EQ(l.ui.windowCaption(), expected);
        EXPECT_EQ(l.log().last(), expected);
    }
}

TEST(Check, Lesson2FourPointsTakeOverAndTheSeventhEarnsNothing)
{
    LessonCore l(2);
    ProgramState& s = l.s();
    for (int i = 1; i <= 7; ++i) {
        l.checkCorrect();
        ASSERT_EQ(l.verdict(), "Richtig !");
        EXPECT_EQ(s.LoesungenAnzahl[2], i);
        EXPECT_EQ(s.Guthaben, std::min(i, 6));
        EXPECT_EQ(l.ui.messages.size(), i >= 4 ? 1u : 0u);
        EXPECT_EQ(s.ComputerRechnet, i >= 4);
        // Rounded because repeated steps of 0.05 leave small errors and plain truncation could
        // pick the neighbour. The first point is (-0.6 + 1.5) / 0.05 = 18.
        const int k = static_cast<int>(std::nearbyint((s.Xo - s.XMin) / s.Schrittweite));
        EXPECT_TRUE(s.AbleitungsFeld[k].Markiert);
        NachRechts(l.c);
    }
    EXPECT_EQ(l.ui.messages[0], Lesson2TakeOver);
    EXPECT_TRUE(l.ui.at(Control::ButFahren).enabled);
    EXPECT_EQ(l.log().size(), 8);
    // In lesson 2 the value listed as deltax is the point itself, as there is no second point to
    // give a width.
    EXPECT_EQ(l.log()[1], "x0=-0,6 deltax=-0,6# ");
    // Still the computer's turn after moving on; not for a function with
    // fewer solved points.
    EXPECT_TRUE(s.ComputerRechnet);
    // FuClick only selects the function; the state is asked again when ButFuClick starts it.
    FuClick(l.c, 3);
    ButFuClick(l.c);
    EXPECT_FALSE(s.ComputerRechnet);
}

TEST(Check, Lesson2OnePointAtThree)
{
    LessonCore l(2);
    // Both points have to move together, as lesson 2 asks for the slope at one point.
    l.s().Xo = 3;
    l.s().X = 3;
    redraw(l.c);
    l.checkCorrect();
    EXPECT_EQ(l.ui.windowCaption(), "x0=3 deltax=3# ");
    const int k = static_cast<int>(std::nearbyint((3 - l.s().XMin) / l.s().Schrittweite));
    EXPECT_EQ(k, 90);
    EXPECT_TRUE(l.s().AbleitungsFeld[k].Markiert);
}

TEST(Check, Lesson2PointOutsideTheTraceMarksNothing)
{
    LessonCore l(2);
    l.s().Xo = 20;  // far right of the window: index 430
    l.s().X = 20;
    redraw(l.c);
    l.checkCorrect();
    EXPECT_EQ(l.verdict(), "Richtig !");
    EXPECT_EQ(l.s().LoesungenAnzahl[2], 1);
    // The verdict and the list do not depend on the trace. Every entry is checked, so a mark put
    // on some other index would show too.
    for (const AbleitungsPunkt& p : l.s().AbleitungsFeld)
        EXPECT_FALSE(p.Markiert);
}

TEST(Check, AFullListRecordsNothingMore)
{
    LessonCore l(1);
    ProgramState& s = l.s();
    for (int i = 1; i <= MaxLoesungen; ++i) {
        // The points 101 to 200 are ascending and all above 10, so inserting 10 would have to
        // shift every entry and push 200 off the end.
        s.Loesungen[1][i].Xo = 100 + i;
        s.Loesungen[1][i].Anzahl = 1;
        s.Loesungen[1][i].Werte[1] = 1;
    }
    s.LoesungenAnzahl[1] = MaxLoesungen;
    l.checkCorrect();  // a new point at 10 would be entry 1 of 101
    EXPECT_EQ(l.verdict(), "Richtig !");
    EXPECT_EQ(s.LoesungenAnzahl[1], MaxLoesungen);
    EXPECT_EQ(s.Loesungen[1][1].Xo, 101.0L);
    EXPECT_EQ(s.Loesungen[1][MaxLoesungen].Xo, 200.0L);
    EXPECT_EQ(s.Guthaben, 0);
    EXPECT_EQ(l.log().size(), MaxLoesungen + 1);
    EXPECT_TRUE(l.s().Loesungen[2][1].Xo == 0);  // the next function's list untouched
}

TEST(Check, AFullPointRecordsNoTwentyFirstValue)
{
    LessonCore l(1);
    ProgramState& s = l.s();
    LoesungsEintrag& e = s.Loesungen[1][1];
    e.Xo = 10;
    e.Anzahl = MaxWerte;
    for (int j = 1; j <= MaxWerte; ++j)
        e.Werte[j] = j;  // widths 1..20; 10 is among them
    s.LoesungenAnzahl[1] = 1;
    // 0.5 is not among the stored widths and would sort to the front, so a missing limit would
    // shift all 20 values and spill the last one.
    setWidth(l, 0.5);
    l.checkCorrect();
    EXPECT_EQ(l.verdict(), "Richtig !");
    EXPECT_EQ(e.Anzahl, MaxWerte);
    EXPECT_EQ(e.Werte[1], 1.0L);
    EXPECT_EQ(e.Werte[MaxWerte], 20.0L);
    EXPECT_EQ(s.Loesungen[1][2].Xo, 0.0L);  // nothing spilled into the next entry
    EXPECT_EQ(s.Loesungen[1][2].Anzahl, 0);
    EXPECT_EQ(s.Guthaben, 0);
    // The point holds far more than four widths, yet a check that records nothing announces no
    // take-over.
    EXPECT_TRUE(l.ui.messages.empty());
}

TEST(Check, NothingBeforeALesson)
{
    LessonCore l;
    l.check("1");
    EXPECT_TRUE(l.log().isEmpty());
    EXPECT_TRUE(l.ui.messages.empty());
    // Qt treats a null and an empty QString as equal, so this holds whether the caption was never
    // set or set to nothing.
    EXPECT_EQ(l.verdict(), QString());
    EXPECT_EQ(l.s().Guthaben, 0);
}

TEST(Check, StatusPruefenBeforeALessonGivesNoSlope)
{
    ProgramState s;
    // Works on a bare ProgramState without a session, so StatusPruefen has to cope with fields
    // that no lesson has filled.
    StatusPruefen(s);
    EXPECT_FALSE(s.ComputerRechnet);
}

}  // namespace
