// SPDX-License-Identifier: GPL-3.0-or-later
// Function choice, help panel and the ride.
#include "lesson_fixture.h"

#include "lesson/choice.h"
#include "lesson/commands.h"
#include "scene/skier.h"
#include "navigation/moves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Runs the function choice, the help panel and the ride through the lesson's commands, then
// compares the state with what the recording UI counted. A choice takes two steps: FuClick changes
// only the number, and ButFuClick hides the panel, starts the function and redraws. A ride is
// finished when ButFahrenClick returns; it reports its steps through rideFrame, so the tests can
// count them, and PoleWatch looks at the points during each of them.
constexpr Control panelControls[] = {
    Control::PanelGroupFu, Control::ButOK,  Control::Fu1,    Control::Fu2,    Control::Fu3,
    Control::Fu4,          Control::Fu5,    Control::Label2, Control::Label3, Control::Label4,
    Control::Label5,       Control::Label6, Control::Label7,
};

TEST(Choice, PanelShowsAndHidesWithoutTouchingFocus)
{
    LessonCore l(1);
    for (Control c : panelControls)
        EXPECT_FALSE(l.ui.at(c).visible);
    l.ui.focused = Control::EditSteigung;
    // Counted before the panel opens: neither opening it nor picking a radio button may redraw,
    // only OK does.
    const int updates = l.ui.surfaceUpdates;
    ButFunktionAuswaehlenClick(l.c);
    for (Control c : panelControls)
        EXPECT_TRUE(l.ui.at(c).visible);
    EXPECT_EQ(l.ui.focused, Control::EditSteigung);
    EXPECT_EQ(l.ui.surfaceUpdates, updates);

    FuClick(l.c, 4);
    EXPECT_EQ(l.s().FunktionsNummer, 4);
    EXPECT_DOUBLE_EQ(l.s().Xo, 10);  // nothing else until OK
    EXPECT_EQ(l.ui.surfaceUpdates, updates);

    ButFuClick(l.c);
    for (Control c : panelControls)
        EXPECT_FALSE(l.ui.at(c).visible);
    EXPECT_DOUBLE_EQ(l.s().Xo, 0.5);
    EXPECT_EQ(l.s().SchrittStufe, 10);
    EXPECT_GT(l.ui.surfaceUpdates, updates);
    EXPECT_EQ(l.ui.focused, Control::ListBoxTaste);
}

TEST(Choice, FuClickIgnoresUnknownNumbers)
{
    LessonCore l(1);
    // 0 and 6 lie just outside the buttons Fu1 to Fu5; the number in use has to stay.
    for (int n : {0, 6, -1}) {
        FuClick(l.c, n);
        EXPECT_EQ(l.s().FunktionsNummer, 1);
    }
}

TEST(Choice, SolutionsSurviveAFunctionChange)
{
    LessonCore l(1);
    l.checkCorrect();
    ButSpiegelnClick(l.c);
    // Set by hand, so that the verdict compared at the end does not depend on what mirroring does
    // to the caption.
    l.ui.setCaption(Control::Erfolgsmeldung1, "Richtig !");
    const QStringList log = l.log();
    ButTalwedlerClick(l.c);
    EditSteigungClick(l.c);

    // Goes to function 3 and back. Each start resets the points and the mirroring, while
    // solutions, credit, log, verdict, both toggles and the key preview stay as they were.
    FuClick(l.c, 3);
    ButFuClick(l.c);
    EXPECT_DOUBLE_EQ(l.s().Xo, -0.7);
    EXPECT_FALSE(l.s().Gespiegelt);
    FuClick(l.c, 1);
    ButFuClick(l.c);

    EXPECT_EQ(l.s().LoesungenAnzahl[1], 1);
    EXPECT_EQ(l.s().Loesungen[1][1].Anzahl, 1);
    EXPECT_EQ(l.s().Guthaben, 1);
    EXPECT_EQ(l.log(), log);
    EXPECT_EQ(l.verdict(), "Richtig !");
    EXPECT_FALSE(l.s().TalwedlerSichtbar);
    EXPECT_TRUE(l.s().VerlaengerungSichtbar);
    EXPECT_FALSE(l.ui.keyPreview);
    EXPECT_TRUE(l.s().Momentanmodus == false);
}

TEST(Choice, RadioWithoutOkJudgesTheOldPictureAndRecordsForTheNewFunction)
{
    LessonCore l(1);
    // FunktionsNummer changes at once, but the function in the picture stays until ButFuClick. So
    // the slope is still 0.6 from function 1, while the solution goes into list 2.
    FuClick(l.c, 2);
    l.check("0,6");  // the secant of function 1 still shown
    EXPECT_EQ(l.verdict(), "Richtig !");
    EXPECT_EQ(l.s().LoesungenAnzahl[2], 1);
    EXPECT_EQ(l.s().LoesungenAnzahl[1], 0);
}

TEST(Choice, OkWithoutAnotherChoiceRestartsTheFunction)
{
    LessonCore l(1);
    l.checkCorrect();
    // Moves Xo to 10.5, so that finding 10 afterwards proves a restart even with the same number.
    ButRechtsClick(l.c);
    ButFunktionAuswaehlenClick(l.c);
    ButFuClick(l.c);
    EXPECT_DOUBLE_EQ(l.s().Xo, 10);
    EXPECT_EQ(l.s().LoesungenAnzahl[1], 1);
}

TEST(Help, ShowTwiceCloseOnce)
{
    LessonCore l(1);
    l.ui.focused = Control::EditSteigung;
    ButHilfeClick(l.c);
    // Showing is not counted, so a single close has to be enough.
    ButHilfeClick(l.c);
    EXPECT_TRUE(l.ui.at(Control::HilfePanel).visible);
    EXPECT_EQ(l.ui.focused, Control::EditSteigung);
    const int updates = l.ui.surfaceUpdates;
    ButHilfeZurueckClick(l.c);
    EXPECT_FALSE(l.ui.at(Control::HilfePanel).visible);
    EXPECT_EQ(l.ui.focused, Control::ListBoxTaste);
    EXPECT_GT(l.ui.surfaceUpdates, updates);
}

TEST(Ride, Lesson1RidesLeftAndBack)
{
    LessonCore l(1);  // Xo 10, XMin -3, step 0.5, facing +1
    ProgramState& s = l.s();
    s.ComputerRechnet = true;
    l.ui.setCaption(Control::Erfolgsmeldung1, "Richtig !");
    // Taken before the ride because the skier turns on the way; the figure has to come back
    // exactly, not just nearly.
    const SkierPoints figure = skierPointsOf(s);
    const double facing = s.Blickrichtung;
    l.ui.focused = Control::EditSteigung;
    const int updates = l.ui.surfaceUpdates;
    ButFahrenClick(l.c);
    // 26 steps down to -3, 26 back to 10.
    EXPECT_EQ(l.ui.rideFrames, 52);
    // The step 0.5 is exact in a double, so 52 steps add up to no error and the ride ends where it
    // began.
    EXPECT_DOUBLE_EQ(s.Xo, 10);
    EXPECT_DOUBLE_EQ(s.X, 20);
    EXPECT_DOUBLE_EQ(s.DeltaX, 10);
    EXPECT_EQ(s.Fahrtrichtung, 1.0);
    EXPECT_EQ(s.Blickrichtung, facing);
    EXPECT_EQ(skierPointsOf(s), figure);
    EXPECT_TRUE(s.ComputerRechnet);
    EXPECT_EQ(l.verdict(), "Richtig !");
    EXPECT_EQ(l.ui.focused, Control::ListBoxTaste);
    EXPECT_EQ(l.ui.surfaceUpdates, updates + 1);  // the closing redraw
}

TEST(Ride, Lesson2RidesRightAndBack)
{
    LessonCore l(2);  // Xo -0.6, XMax 3, step 0.05, facing -1
    ProgramState& s = l.s();
    ButFahrenClick(l.c);
    // About 72 steps out and as many back.
    EXPECT_GE(l.ui.rideFrames, 2 * 72);
    // 3.6 / 0.05 is 72 steps, but 0.05 has no exact binary form: the sum may stay just below 3 and
    // need a 73rd. For the same reason the way back may end up to one step beyond -0.6.
    EXPECT_LE(l.ui.rideFrames, 2 * 73);
    EXPECT_LE(s.Xo, -0.6);
    EXPECT_GT(s.Xo, -0.6 - 0.05);
    EXPECT_DOUBLE_EQ(s.X, s.Xo);
    EXPECT_EQ(s.Fahrtrichtung, -1.0);
}

TEST(Ride, AtTheEdgeOnlyTurnsTwice)
{
    LessonCore l(1);
    ProgramState& s = l.s();
    // Already at the edge, the way out has no step and so neither has the way back; the two turns
    // cancel out.
    s.Xo = s.XMin;
    s.X = s.XMin + 10;
    ButFahrenClick(l.c);
    EXPECT_EQ(l.ui.rideFrames, 0);
    EXPECT_EQ(s.Xo, s.XMin);
    EXPECT_EQ(s.Fahrtrichtung, 1.0);
}

TEST(Ride, NoRideWithoutAUsableStep)
{
    // None of these steps could end a ride properly: 0 never gets to the edge, a negative one
    // moves away from it, and comparisons with NaN are false.
    for (double step : {0.0, -0.5, std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity()}) {
        LessonCore l(1);
        l.s().Schrittweite = step;
        ButFahrenClick(l.c);
        EXPECT_EQ(l.ui.rideFrames, 0);
        EXPECT_DOUBLE_EQ(l.s().Xo, 10);
    }
    LessonCore before;
    ButFahrenClick(before.c);
    EXPECT_EQ(before.ui.rideFrames, 0);
}

// Records every ride frame whose two points lie on both sides of a pole.
class PoleWatch : public RecorderUi {
public:
    explicit PoleWatch(double pole) : pole_(pole) {}
    // Not owned, and read in every frame, so it must be set before the first ride. The session
    // needs the UI to be built, so the pointer can only follow afterwards.
    const ProgramState* s = nullptr;
    int across = 0;
    void rideFrame() override
    {
        // The base class counts the frame; without this call rideFrames would stay 0.
        RecorderUi::rideFrame();
        // X may lie on either side of Xo, hence min and max. A point exactly on the pole does not
        // count as across.
        if (std::min(s->Xo, s->X) < pole_ && pole_ < std::max(s->Xo, s->X))
            ++across;
    }

private:
    double pole_;
};

TEST(Ride, NeverCarriesTheSecantAcrossAPole)
{
    const double pole = -std::acos(0.0);  // tan(x) has its pole at -pi/2
    PoleWatch ui(pole);
    Session c(ui);
    ui.s = &c.s;
    ButStart1Click(c);
    ButFunktionAuswaehlenClick(c);
    FuClick(c, OwnFunctionNumber);
    ui.setCaption(Control::EditFormel, QStringLiteral("tan(x)"));
    // The edge at -3 lies beyond the pole at about -1.57, so the edge alone would not stop the
    // ride in time.
    ui.setCaption(Control::EditVon, QStringLiteral("-3"));
    ui.setCaption(Control::EditBis, QStringLiteral("3"));
    ButFuClick(c);
    ASSERT_TRUE(ui.messages.empty());
    ProgramState& s = c.s;
    s.Xo = -1;  // rides left first; at Xo below -1,57 the secant would span the pole
    s.X = -0.5;
    s.Fahrtrichtung = 1.0;
    ButFahrenClick(c);
    // Shows that the skier did ride; without any frames, across would be 0 for no reason.
    EXPECT_GT(ui.rideFrames, 4);
    EXPECT_EQ(ui.across, 0);
    EXPECT_GT(std::min(s.Xo, s.X), pole);
}

}  // namespace
