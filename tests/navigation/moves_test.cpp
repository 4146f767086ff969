// SPDX-License-Identifier: GPL-3.0-or-later
// Point moves, mirror, centring, rounding and the initial position, driven
// on lesson 1 (function 1, window -3 .. 24).
#include "lesson_fixture.h"

#include "math/functions.h"
#include "lesson/commands.h"
#include "navigation/moves.h"

#include <gtest/gtest.h>

namespace {

// Runs the point commands on a LessonCore, which joins a session, its ProgramState and a recorded
// user interface, and compares the state before and after. Most checks concern Xo, X, DeltaX and
// Gespiegelt: X normally lies DeltaX to the right of Xo, or to the left when mirrored. A command
// that acts also empties the two message labels and redraws, while a blocked one leaves labels,
// picture and points alone. Runde, Zentriere and Ausgangsposition work on the state directly,
// without the user interface.
struct MoveCase {
    const char* name;
    void (*op)(Session&);
    double xo, x, deltaX, step;
    bool mirrored;
    double xoAfter, xAfter, deltaXAfter;
    bool acts;  // labels emptied and picture redrawn
};

// The guards look at the position before the step, so a point half a step inside the edge may
// still cross it: -2.75 becomes -3.25. "Together" with coinciding points moves nothing but still
// counts as acting. A mirrored X left of XMin blocks "together" but not "apart", which moves it on
// from -4 to -4.5.
const MoveCase moveCases[] = {
    {"left", NachLinks, 10, 20, 10, 0.5, false, 9.5, 19.5, 10, true},
    {"left, Xo at XMin", NachLinks, -3, 5, 8, 0.5, false, -3, 5, 8, false},
    {"left, X at XMin", NachLinks, 2, -3, 5, 0.5, true, 2, -3, 5, false},
    {"left, half a step inside", NachLinks, -2.75, 0, 2.75, 0.5, false, -3.25, -0.5, 2.75, true},
    {"right", NachRechts, 10, 20, 10, 0.5, false, 10.5, 20.5, 10, true},
    {"right, Xo at XMax", NachRechts, 24, 20, 4, 0.5, true, 24, 20, 4, false},
    {"right, X at XMax", NachRechts, 20, 24, 4, 0.5, false, 20, 24, 4, false},
    {"together", PunkteZusammen, 10, 20, 10, 0.5, false, 10, 19.5, 9.5, true},
    {"together, mirrored", PunkteZusammen, 10, 0, 10, 0.5, true, 10, 0.5, 9.5, true},
    {"together, Xo at XMin", PunkteZusammen, -3, 5, 8, 0.5, false, -3, 5, 8, false},
    {"together, mirrored X left of XMin", PunkteZusammen, 0, -4, 4, 0.5, true, 0, -4, 4, false},
    {"together, points coincide", PunkteZusammen, 10, 10, 0, 0.5, false, 10, 10, 0, true},
    {"together, DeltaX not a multiple", PunkteZusammen, 5, 6, 1, 2, false, 5, 8, -3, true},
    {"apart", PunkteAuseinander, 10, 20, 10, 0.5, false, 10, 20.5, 10.5, true},
    {"apart, mirrored X left of XMin", PunkteAuseinander, 0, -4, 4, 0.5, true, 0, -4.5, 4.5, true},
    {"apart from coinciding", PunkteAuseinander, 10, 10, 0, 0.5, false, 10, 10.5, 0.5, true},
    {"apart from coinciding, mirrored", PunkteAuseinander, 10, 10, 0, 0.5, true, 10, 9.5, 0.5, true},
    {"apart, Xo at XMax", PunkteAuseinander, 24, 20, 4, 0.5, true, 24, 20, 4, false},
};

TEST(Moves, TableOfGuardsAndSteps)
{
    for (const MoveCase& m : moveCases) {
        SCOPED_TRACE(m.name);
        // A new lesson for each row, so that the window is -3 .. 24 again and nothing carries over
        // from the row before.
        LessonCore l(1);
        ProgramState& s = l.s();
        s.Xo = m.xo;
        s.X = m.x;
        s.DeltaX = m.deltaX;
        s.Schrittweite = m.step;
        s.Gespiegelt = m.mirrored;
        // Both labels get a text first; otherwise empty labels would not show whether the command
        // had cleared them.
        l.ui.setCaption(Control::Erfolgsmeldung1, "Richtig !");
        l.ui.setCaption(Control::Erfolgsmeldung2, "x");
        // Taken after the setup, because preparing the lesson may already have drawn.
        const int updates = l.ui.surfaceUpdates;

        m.op(l.c);

        EXPECT_DOUBLE_EQ(s.Xo, m.xoAfter);
        EXPECT_DOUBLE_EQ(s.X, m.xAfter);
        EXPECT_DOUBLE_EQ(s.DeltaX, m.deltaXAfter);
        EXPECT_EQ(s.Gespiegelt, m.mirrored);
        EXPECT_EQ(l.verdict().isEmpty(), m.acts);
        EXPECT_EQ(l.ui.caption(Control::Erfolgsmeldung2).isEmpty(), m.acts);
        // Asks only whether there was a redraw, not how many updates it took.
        EXPECT_EQ(l.ui.surfaceUpdates > updates, m.acts);
    }
}

TEST(Moves, LeftStopsOneHalfStepBeyondTheEdge)
{
    LessonCore l(1);
    l.s().Xo = -2.75;
    l.s().X = 0;
    NachLinks(l.c);
    // The second call finds Xo at -3.25, already left of XMin = -3, and changes nothing.
    NachLinks(l.c);
    EXPECT_DOUBLE_EQ(l.s().Xo, -3.25);
    EXPECT_DOUBLE_EQ(l.s().X, -0.5);
}

TEST(Moves, TogetherBringsXOntoXoAndStops)
{
    LessonCore l(1);
    ProgramState& s = l.s();
    s.X = 11;
    s.DeltaX = 1;
    // Two steps of 0.5 use up the distance of 1; the other two calls must leave X on Xo and not
    // carry it past.
    for (int i = 0; i < 4; ++i)
        PunkteZusammen(l.c);
    EXPECT_DOUBLE_EQ(s.X, 10);
    EXPECT_DOUBLE_EQ(s.DeltaX, 0);
}

TEST(Moves, DistanceCommandsUpdateTheZoomHint)
{
    LessonCore l(1);  // width 27 * 0.4 < 2 * 10: no zoom yet
    PunkteZusammen(l.c);
    EXPECT_FALSE(l.ui.at(Control::ZoomLabel1).visible);
    // X and DeltaX are set as a pair, since the hint is worked out from DeltaX and the points must
    // match it.
    l.s().X = 15;
    l.s().DeltaX = 5;
    PunkteZusammen(l.c);  // 27 * 0.4 >= 2 * 4.5
    EXPECT_TRUE(l.ui.at(Control::ZoomLabel1).visible);
    EXPECT_TRUE(l.ui.at(Control::ZoomLabel2).visible);
    PunkteAuseinander(l.c);
    // The first call gives DeltaX = 5, and 2 * 5 = 10 is still within 10.8, so the hint only goes
    // with the second one.
    PunkteAuseinander(l.c);  // 2 * 5.5 > 10.8
    EXPECT_FALSE(l.ui.at(Control::ZoomLabel1).visible);
}

TEST(Moves, MirrorTwiceRestoresXAndFlag)
{
    LessonCore l(1);
    ProgramState& s = l.s();
    // Puts the focus elsewhere first, so that its return to ListBoxTaste must come from the click.
    l.ui.focused = Control::EditSteigung;
    ButSpiegelnClick(l.c);
    EXPECT_DOUBLE_EQ(s.X, 0);
    EXPECT_TRUE(s.Gespiegelt);
    // DeltaX keeps its positive value; the side is held by Gespiegelt alone, so X = 10 - 10 = 0.
    EXPECT_DOUBLE_EQ(s.DeltaX, 10);
    EXPECT_EQ(l.ui.focused, Control::ListBoxTaste);
    ButSpiegelnClick(l.c);
    EXPECT_DOUBLE_EQ(s.X, 20);
    EXPECT_FALSE(s.Gespiegelt);
}

TEST(Moves, MirroredPointMovesAwayToTheLeft)
{
    LessonCore l(1);
    ButSpiegelnClick(l.c);
    PunkteAuseinander(l.c);
    // On the mirrored side a growing distance lowers X: 10 - 10.5 = -0.5.
    EXPECT_DOUBLE_EQ(l.s().X, -0.5);
    EXPECT_DOUBLE_EQ(l.s().DeltaX, 10.5);
}

TEST(Moves, RundeDropsTheLastShownDecimal)
{
    // The last decimal is cut off, not rounded: 123.456 becomes 123.45, not 123.46, and -1.25
    // becomes -1.2, towards zero. Whole numbers have no decimal to drop and stay as they are.
    struct Case {
        double in, out;
    } cases[] = {{0.3, 0},     {2, 2},     {2.25, 2.2}, {2.3, 2},  {1.25, 1.2},
                 {-1.25, -1.2}, {0.5, 0},  {7, 7},      {1.2, 1},  {0.7000000001, 0.7},
                 {-0.6, 0},    {123.456, 123.45}};
    // German writes a decimal comma and English a point; the result must not depend on which one
    // the current locale uses.
    for (const QLocale& loc : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English)}) {
        LocaleGuard guard(loc);
        for (const Case& k : cases) {
            SCOPED_TRACE(k.in);
            ProgramState s;
            s.Xo = k.in;
            s.X = k.in;
            // A value that does not fit the points, to show that Runde neither rounds DeltaX nor
            // works it out again.
            s.DeltaX = 42;
            Runde(s);
            EXPECT_DOUBLE_EQ(s.Xo, k.out);
            EXPECT_DOUBLE_EQ(s.X, k.out);
            EXPECT_DOUBLE_EQ(s.DeltaX, 42);
        }
    }
}

TEST(Moves, RundeTreatsBothPointsSeparately)
{
    ProgramState s;
    s.Xo = 2.25;
    s.X = 2.3;
    Runde(s);
    // Each point loses its own last decimal, so 2.25 keeps one and 2.3 keeps none; a shared number
    // of decimals would give a different pair.
    EXPECT_DOUBLE_EQ(s.Xo, 2.2);
    EXPECT_DOUBLE_EQ(s.X, 2);
}

TEST(Moves, ZentriereKeepsTheWindowSizeAndCentresTheSkier)
{
    LessonCore l(1);
    ProgramState& s = l.s();
    // Size before the move: centring shifts the window but must not zoom, which is why
    // SchrittStufe is checked at the end as well.
    const double w = s.XMax - s.XMin;
    const double h = s.YMax - s.YMin;
    Zentriere(s);
    EXPECT_NEAR(s.XMax - s.XMin, w, 1e-12);
    EXPECT_NEAR(s.YMax - s.YMin, h, 1e-12);
    EXPECT_DOUBLE_EQ((s.XMin + s.XMax) / 2, 10);
    EXPECT_DOUBLE_EQ((s.YMin + s.YMax) / 2, 2);  // f(10) = 100 / 50
    EXPECT_DOUBLE_EQ(s.Xo, 10);
    EXPECT_DOUBLE_EQ(s.X, 20);
    EXPECT_EQ(s.SchrittStufe, 7);
}

TEST(Moves, AusgangspositionRestoresTheInitialView)
{
    LessonCore l(1);
    ProgramState& s = l.s();
    // A full copy, not a reference, as s itself is changed by the calls below.
    const ProgramState before = s;
    NachRechts(l.c);
    ButSpiegelnClick(l.c);
    // Together the three calls disturb the points, the mirror flag and the window, so each of them
    // has something to restore.
    Zentriere(s);
    Ausgangsposition(s);
    EXPECT_DOUBLE_EQ(s.Xo, before.Xo);
    EXPECT_DOUBLE_EQ(s.X, before.X);
    EXPECT_DOUBLE_EQ(s.DeltaX, before.DeltaX);
    EXPECT_DOUBLE_EQ(s.XMin, before.XMin);
    EXPECT_DOUBLE_EQ(s.YMax, before.YMax);
    EXPECT_EQ(s.SchrittStufe, before.SchrittStufe);
    EXPECT_FALSE(s.Gespiegelt);
}

TEST(Moves, NothingMovesBeforeALesson)
{
    LessonCore l;
    // Without a lesson each command must return before it touches the state, so the points keep
    // their initial 0, and the count below shows that none of the five has drawn.
    for (void (*op)(Session&) : {NachLinks, NachRechts, PunkteZusammen, PunkteAuseinander, ButSpiegelnClick}) {
        op(l.c);
        EXPECT_EQ(l.s().Xo, 0);
        EXPECT_EQ(l.s().X, 0);
        EXPECT_EQ(l.s().DeltaX, 0);
        EXPECT_FALSE(l.s().Gespiegelt);
    }
    EXPECT_EQ(l.ui.surfaceUpdates, 0);
}

}  // namespace
