// SPDX-License-Identifier: GPL-3.0-or-later
// The key handler and the button commands.
#include "lesson_fixture.h"

#include "lesson/buttons.h"
#include "lesson/commands.h"
#include "navigation/moves.h"

#include <gtest/gtest.h>

namespace {

// Presses keys in the session's key state and calls OnKeydown, or calls the click commands
// directly, then checks points, zoom level, focus and redraws. A key event runs the command of
// every key held or tapped since the last poll, in a fixed order, and the key list keeps only the
// last command's text. The step and zoom buttons do the same work as the keys and also hand the
// focus back to that list. Most tests start from lesson 1 with Xo = 10, X = 20 and step 0.5, or
// from lesson 2, where both points lie at -0.6.
QStringList keyLog(const LessonCore& l) { return l.ui.lines(Control::ListBoxTaste); }

TEST(Keys, EachCommandKeyRunsItsCommandAndLogsIt)
{
    // Right and Left move both points by the step 0.5, Up and Down move X alone, and the page keys
    // change the level. Each case begins with a new lesson at level 7, so a refused zoom shows as
    // unchanged values.
    struct Case {
        int key;
        const char* log;
        double xo, x;
        int level;
    } cases[] = {
        {vk::Right, "Talwedler nach rechts", 10.5, 20.5, 7},
        {vk::Left, "Talwedler nach links", 9.5, 19.5, 7},
        {vk::Up, "Punktabstand vergrößern", 10, 20.5, 7},
        {vk::Down, "Punktabstand verkleinern", 10, 19.5, 7},
        {vk::PageUp, "Zoomen", 10, 20, 7},  // refused: points too far apart
        {vk::PageDown, "Zurückzoomen", 10, 21, 6},  // X snapped to 11 steps of 1
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.log);
        LessonCore l(1);
        l.c.keys.press(k.key);
        const int updates = l.ui.surfaceUpdates;
        const KeyPoll poll = OnKeydown(l.c);
        EXPECT_EQ(keyLog(l), QStringList{QString::fromUtf8(k.log)});
        EXPECT_EQ(poll.found[k.key], 1);
        EXPECT_EQ(poll.attempt, Attempt::Move);
        EXPECT_DOUBLE_EQ(l.s().Xo, k.xo);
        EXPECT_NEAR(l.s().X, k.x, 1e-12);
        EXPECT_EQ(l.s().SchrittStufe, k.level);
        // Holds for the refused zoom too: the picture is drawn again although nothing moved.
        EXPECT_GT(l.ui.surfaceUpdates, updates);
    }
}

TEST(Keys, SeveralKeysRunInTheFixedOrder)
{
    LessonCore l(1);
    l.c.keys.press(vk::Up);
    l.c.keys.press(vk::Right);
    const KeyPoll poll = OnKeydown(l.c);
    EXPECT_DOUBLE_EQ(l.s().Xo, 10.5);
    EXPECT_DOUBLE_EQ(l.s().X, 21);  // moved right first, then apart
    EXPECT_DOUBLE_EQ(l.s().DeltaX, 10.5);
    // Both orders would end at the same points. Only the text left in the list shows that Up ran
    // last, although it was pressed first.
    EXPECT_EQ(keyLog(l), QStringList{QString::fromUtf8("Punktabstand vergrößern")});
    EXPECT_EQ(poll.found[vk::Right], 1);
    EXPECT_EQ(poll.found[vk::Up], 1);
    EXPECT_EQ(poll.found[vk::Left], 0);

    // Both still held: the next key event runs both again.
    OnKeydown(l.c);
    // Nothing was released, so Xo goes from 10.5 to 11 and X from 21 by two steps of 0.5 to 22.
    EXPECT_DOUBLE_EQ(l.s().Xo, 11);
    EXPECT_DOUBLE_EQ(l.s().X, 22);
}

TEST(Keys, OtherKeysRunOnlyWhatIsFoundSet)
{
    LessonCore l(1);
    l.c.keys.press('A');
    const KeyPoll other = OnKeydown(l.c);
    EXPECT_EQ(keyLog(l), QStringList{"Start"});
    EXPECT_DOUBLE_EQ(l.s().Xo, 10);
    // The poll also reports keys that have no command; only the attempt tells them apart.
    EXPECT_EQ(other.found['A'], 1);
    EXPECT_EQ(other.attempt, Attempt::Other);

    // A left tap released before the poll still counts once.
    l.c.keys.press(vk::Left);
    l.c.keys.release(vk::Left);
    EXPECT_EQ(OnKeydown(l.c).attempt, Attempt::Move);
    EXPECT_DOUBLE_EQ(l.s().Xo, 9.5);
    // The poll before used up the tap, so Left is no longer found. A is still held, which makes
    // the attempt Other.
    const KeyPoll released = OnKeydown(l.c);
    EXPECT_DOUBLE_EQ(l.s().Xo, 9.5);
    EXPECT_EQ(released.found[vk::Left], 0);
    EXPECT_EQ(released.attempt, Attempt::Other);
}

// Each button says what a click on it tries: the window wires them from
// this one table and tells the listener what was tried.
TEST(Keys, EveryButtonSaysWhatItTries)
{
    struct Case {
        Control control;
        Attempt attempt;
    } cases[] = {
        {Control::ButRechts, Attempt::Move},      {Control::ButLinks, Attempt::Move},
        {Control::ButPunkteAuseinander, Attempt::Move}, {Control::ButPunkteZusammen, Attempt::Move},
        {Control::ButZoomen, Attempt::Move},      {Control::ButZurueckzoomen, Attempt::Move},
        {Control::ButSteigungPruefen, Attempt::Check}, {Control::ButSpiegeln, Attempt::Other},
        {Control::ButStart1, Attempt::Other},     {Control::ButFahren, Attempt::Other},
    };
    for (const Case& c : cases) {
        // Counts the entries, so a control that is absent from the table fails just like one
        // entered twice.
        int found = 0;
        for (const ButtonCommand& command : buttonCommands()) {
            if (command.control != c.control)
                continue;
            ++found;
            EXPECT_EQ(command.attempt, c.attempt) << static_cast<int>(c.control);
        }
        EXPECT_EQ(found, 1) << static_cast<int>(c.control);
    }
    // Clicking Right through the table moves the skier, as the button does.
    LessonCore l(1);
    for (const ButtonCommand& command : buttonCommands())
        if (command.control == Control::ButRechts)
            command.run(l.c);
    EXPECT_DOUBLE_EQ(l.s().Xo, 10.5);
}

TEST(Keys, HoldingRightStopsAtTheEdge)
{
    LessonCore l(2);  // Xo = X = -0.6, XMax = 3, step 0.05
    l.c.keys.press(vk::Right);
    // About 72 steps lead from -0.6 to 3; the remaining polls find the key still held and must not
    // move the skier further.
    for (int i = 0; i < 200; ++i)
        OnKeydown(l.c);
    EXPECT_GE(l.s().Xo, 3);
    // The last step may start just below 3 and so pass the edge by less than one step; 1e-9 allows
    // for the rounding of the sum.
    EXPECT_LT(l.s().Xo, 3 + 0.05 + 1e-9);
}

TEST(Keys, BeforeALessonCursorKeysLogAndPageKeysAreIgnored)
{
    LessonCore l;
    l.c.keys.press(vk::PageUp);
    l.c.keys.press(vk::PageDown);
    OnKeydown(l.c);
    EXPECT_TRUE(keyLog(l).isEmpty());
    EXPECT_TRUE(l.ui.messages.empty());

    // The page keys pressed above are still held during these events, yet they neither log nor
    // change the level. Down comes last, so its text is the one that stays.
    for (int key : {vk::Right, vk::Left, vk::Up, vk::Down}) {
        l.c.keys.press(key);
        OnKeydown(l.c);
        l.c.keys.release(key);
    }
    EXPECT_EQ(keyLog(l), QStringList{QString::fromUtf8("Punktabstand verkleinern")});
    EXPECT_EQ(l.s().Xo, 0);
    EXPECT_EQ(l.s().X, 0);
    EXPECT_EQ(l.s().SchrittStufe, 0);
    // The cursor keys are logged even without a lesson, but they move nothing and draw nothing.
    EXPECT_EQ(l.ui.surfaceUpdates, 0);
    EXPECT_TRUE(l.ui.messages.empty());
}

TEST(Keys, EditBoxClickTurnsKeyPreviewOffUntilTheCheck)
{
    LessonCore l(1);
    EditSteigungClick(l.c);
    EXPECT_FALSE(l.ui.keyPreview);
    ButLinksClick(l.c);
    EXPECT_DOUBLE_EQ(l.s().Xo, 9.5);
    EXPECT_EQ(l.ui.focused, Control::ListBoxTaste);
    // A button click takes the focus out of the edit box but leaves the preview off; the check is
    // what turns it on again.
    EXPECT_FALSE(l.ui.keyPreview);
    l.check("1");
    EXPECT_TRUE(l.ui.keyPreview);
}

TEST(Buttons, StepButtonsMoveAndFocus)
{
    struct Case {
        void (*click)(Session&);
        double xo, x;
    } cases[] = {
        {ButRechtsClick, 10.5, 20.5},
        {ButLinksClick, 9.5, 19.5},
        {ButPunkteAuseinanderClick, 10, 20.5},
        {ButPunkteZusammenClick, 10, 19.5},
    };
    for (const Case& k : cases) {
        LessonCore l(1);
        // Puts the focus elsewhere first, so that finding it on the key list proves the click
        // moved it.
        l.ui.focused = Control::EditSteigung;
        k.click(l.c);
        EXPECT_DOUBLE_EQ(l.s().Xo, k.xo);
        EXPECT_DOUBLE_EQ(l.s().X, k.x);
        EXPECT_EQ(l.ui.focused, Control::ListBoxTaste);
    }
}

TEST(Buttons, ZoomButtonsRedrawAndFocus)
{
    LessonCore l(2);
    l.ui.focused = Control::EditSteigung;
    // Both points coincide at the start of lesson 2, so this zoom is accepted, unlike the one in
    // lesson 1 with its points 10 apart.
    ButZoomenClick(l.c);
    EXPECT_EQ(l.s().SchrittStufe, 11);
    EXPECT_EQ(l.ui.focused, Control::ListBoxTaste);
    l.ui.focused = Control::EditSteigung;
    const int updates = l.ui.surfaceUpdates;
    ButZurueckZoomenClick(l.c);
    EXPECT_EQ(l.s().SchrittStufe, 10);
    EXPECT_GT(l.ui.surfaceUpdates, updates);
    EXPECT_EQ(l.ui.focused, Control::ListBoxTaste);
    // The picture after the zoom is the plain scene again: the plot area is
    // black where the box was.
    EXPECT_EQ(l.c.ZeichenFlaeche1.pixel(l.s().FensterRechts - 3, l.s().FensterOben + 200), 0xFF000000u);
}

TEST(Buttons, TogglesFlipFlagAndCaption)
{
    struct Case {
        void (*click)(Session&);
        // A pointer to the member lets one loop check both toggles, each with its own flag.
        bool ProgramState::*flag;
        Control button;
        const char* off;
        const char* on;
    } cases[] = {
        {ButTalwedlerClick, &ProgramState::TalwedlerSichtbar, Control::ButTalwedler, "Talwedler setzen",
         "Talwedler löschen"},
        {ButVerlaengerungClick, &ProgramState::VerlaengerungSichtbar, Control::ButVerlaengerung,
         "Verlängerung setzen", "Verlängerung löschen"},
    };
    for (const Case& k : cases) {
        LessonCore l(1);
        // Both flags are on when the lesson starts. The caption names what the next click does, so
        // a visible part reads "löschen".
        EXPECT_EQ(l.ui.caption(k.button), QString::fromUtf8(k.on));
        l.ui.focused = Control::EditSteigung;
        k.click(l.c);
        EXPECT_FALSE(l.s().*k.flag);
        EXPECT_EQ(l.ui.caption(k.button), QString::fromUtf8(k.off));
        EXPECT_EQ(l.ui.focused, Control::ListBoxTaste);
        k.click(l.c);
        EXPECT_TRUE(l.s().*k.flag);
        EXPECT_EQ(l.ui.caption(k.button), QString::fromUtf8(k.on));
    }
}

TEST(Buttons, HiddenSkierLeavesTextsOnBlackCells)
{
    LessonCore l(1);
    ButTalwedlerClick(l.c);
    // The scene's fill colour stays black without the skier.
    EXPECT_EQ(l.c.ZeichenFlaeche1.fillColor(), 0xFF000000u);
    ButTalwedlerClick(l.c);
    // With the skier drawn, the fill colour left behind is opaque blue, so the black above does
    // come from leaving him out.
    EXPECT_EQ(l.c.ZeichenFlaeche1.fillColor(), 0xFF0000FFu);
}

TEST(Buttons, RundenAsksWhetherTheComputerGivesTheSlope)
{
    LessonCore l(1);
    ProgramState& s = l.s();
    // Slightly off the solved point at 10, so the four values entered below count only once
    // rounding has put Xo exactly there. X is rounded as well, which keeps the width at 10.
    s.Xo = 10.04;
    s.X = 20.04;
    s.LoesungenAnzahl[1] = 1;
    s.Loesungen[1][1].Xo = 10;
    s.Loesungen[1][1].Anzahl = 4;
    ButRundenClick(l.c);
    EXPECT_DOUBLE_EQ(s.Xo, 10);
    EXPECT_DOUBLE_EQ(s.X, 20);
    EXPECT_TRUE(s.ComputerRechnet);
    EXPECT_EQ(l.ui.focused, Control::ListBoxTaste);
}

TEST(Buttons, ZentrierenAndAusgangsposition)
{
    LessonCore l(1);
    ProgramState& s = l.s();
    // A copy, not a reference: it has to keep the starting values while s changes below.
    const ProgramState start = s;
    // Twelve steps of 0.5 bring X from 20 to 14. At the distance of 10 the zoom that follows would
    // be refused.
    for (int i = 0; i < 12; ++i)
        ButPunkteZusammenClick(l.c);
    ButZoomenClick(l.c);
    ButRechtsClick(l.c);
    ButZentrierenClick(l.c);
    EXPECT_DOUBLE_EQ((s.XMin + s.XMax) / 2, s.Xo);
    // After the zoom the step is 0.2, so one move to the right leads from 10 to 10.2. Centring
    // then shifts the window around that point, here from 4.8 to 15.6.
    EXPECT_DOUBLE_EQ(s.Xo, 10.2);
    EXPECT_NEAR(s.XMax - s.XMin, 10.8, 1e-12);
    // Shown by hand, as is the flag below, so that the return to the start has something to undo.
    l.ui.setVisible(Control::ZoomLabel1, true);

    s.ComputerRechnet = true;
    l.ui.focused = Control::EditSteigung;
    ButAusgangspositionClick(l.c);
    EXPECT_DOUBLE_EQ(s.Xo, start.Xo);
    EXPECT_DOUBLE_EQ(s.X, start.X);
    EXPECT_DOUBLE_EQ(s.XMin, start.XMin);
    EXPECT_EQ(s.SchrittStufe, start.SchrittStufe);
    EXPECT_FALSE(s.ComputerRechnet);
    EXPECT_FALSE(l.ui.at(Control::ZoomLabel1).visible);  // distance 10 again
    EXPECT_EQ(l.ui.focused, Control::ListBoxTaste);
}

TEST(Buttons, NothingBeforeALessonDraws)
{
    LessonCore l;
    // One session takes all the clicks in turn, so a command that changed the state would also
    // affect those after it.
    for (void (*click)(Session&) : {ButZoomenClick, ButZurueckZoomenClick, ButTalwedlerClick,
                                 ButVerlaengerungClick, ButZentrierenClick, ButRundenClick,
                                 ButAusgangspositionClick, ButRechtsClick, ButLinksClick})
        click(l.c);
    EXPECT_EQ(l.ui.surfaceUpdates, 0);
    EXPECT_EQ(l.s().FunktionsNummer, 0);
    // The toggle was clicked once, so a flip without a lesson would have left it true.
    EXPECT_FALSE(l.s().TalwedlerSichtbar);
    EXPECT_TRUE(l.ui.messages.empty());
}

}  // namespace
