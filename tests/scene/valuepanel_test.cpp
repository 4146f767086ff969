// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/valuepanel.h"

#include "scene_fixture.h"

#include <vector>

namespace {

// Tests the panel alone. A test sets the state with start(), adds solved entries with record(),
// sets the slope and calls panel(); the results are the recorded texts and the values returned.
class PanelTest : public SceneTest {
protected:
    // Appends an entry to the current function's solutions, in the given order.
    void record(long double xo, const std::vector<long double>& values)
    {
        // The entry goes to the function now in the state, so start() must come first. Lists and
        // values count from 1, which is why both counts are raised before they are used as an
        // index.
        const int F = s.FunktionsNummer;
        LoesungsEintrag& e = s.Loesungen[F][++s.LoesungenAnzahl[F]];
        e.Xo = xo;
        // The slot may still hold values from an earlier case, because start() resets only the
        // counts of entries.
        e.Anzahl = 0;
        for (long double v : values) e.Werte[++e.Anzahl] = v;
    }
    // The slope the panel is handed, as the picture hands it.
    double slope = 0;
    // The panel alone, entered as the picture enters it.
    PictureValues panel(bool punkteGleich)
    {
        blackSurface();
        z.dsettextstyle(20, 0, Yellow);
        PictureValues pv;
        pv.PunkteGleich = punkteGleich;
        pv.slope = slope;
        pv.LaengeX = s.LaengeX;
        pv.LaengeXo = s.LaengeXo;
        // The panel fills in PunktGeloest and Textbreite itself, so the tests read them from the
        // returned values.
        Wertanzeige(z, s, pv);
        return pv;
    }
};

TEST_F(PanelTest, LabelsOfTheSlope)
{
    start(1);
    EXPECT_EQ(Steigungsbeschriftung(s, false, s.LaengeXo, s.LaengeX), "m (10,20) = ");
    s.Xo = s.X = -0.6;
    s.LaengeXo = 0;
    EXPECT_EQ(Steigungsbeschriftung(s, true, s.LaengeXo, s.LaengeX), "f ' (-0.6) = ");
    s.Xo = 10;
    s.X = 20;
    // A length of 4 pads "10" with two spaces; length 0 leaves "20" as it is.
    s.LaengeXo = 4;
    s.LaengeX = 0;
    EXPECT_EQ(Steigungsbeschriftung(s, false, s.LaengeXo, s.LaengeX), "m (10  ,20) = ");
}

// In lesson 1 the recorded values are widths X - Xo. The start has Xo = 10 and X = 20, so only the
// width 10 stored under the point 10 reveals the slope.
TEST_F(PanelTest, LessonOneSlopeLineFollowsTheRecordedPairs)
{
    struct Case {
        const char* what;
        std::vector<std::pair<long double, std::vector<long double>>> entries;
        bool computer;
        const char* line;
    };
    const Case cases[] = {
        {"nothing recorded", {}, false, "m (10,20) = ?"},
        {"this width recorded", {{10, {10}}}, false, "m (10,20) = 0.6"},
        {"among other points and widths", {{5, {10}}, {10, {-1, 10, 12}}, {11, {1}}}, false,
         "m (10,20) = 0.6"},
        {"only a smaller width", {{10, {5}}}, false, "m (10,20) = ?"},
        {"only a larger width", {{10, {11}}}, false, "m (10,20) = ?"},
        {"a nearby point", {{10.000000001L, {10}}}, false, "m (10,20) = ?"},
        // the walk stops at the first point not below Xo, like the check's
        {"unsorted list", {{12, {10}}, {10, {10}}}, false, "m (10,20) = ?"},
        {"computer gives it", {}, true, "m (10,20) = 0.6"},
    };
    for (const Case& c : cases) {
        start(1);
        // The slope is handed over in every case, so a question mark shows that the panel held it
        // back.
        slope = 0.6;
        s.ComputerRechnet = c.computer;
        for (const auto& [xo, values] : c.entries) record(xo, values);
        const PictureValues pv = panel(false);
        EXPECT_TEXT_AT(c.line, 95, 100, 3);
        // Showing the value in lesson 1 does not set PunktGeloest or a text width; lesson 2 does
        // that.
        EXPECT_FALSE(pv.PunktGeloest) << c.what;
        EXPECT_EQ(pv.Textbreite, 0) << c.what;
    }
}

// Both counts limit the search, that of the entries and that of the values inside an entry, and
// each function has its own list.
TEST_F(PanelTest, CountsBeyondTheListAreNotSearched)
{
    start(1);
    record(10, {10});
    s.LoesungenAnzahl[1] = 0;  // the entry is stale
    EXPECT_FALSE(pairRecorded(s, 10, 10));
    s.LoesungenAnzahl[1] = 1;
    s.Loesungen[1][1].Anzahl = 0;
    EXPECT_FALSE(pairRecorded(s, 10, 10));
    s.Loesungen[1][1].Anzahl = 1;
    EXPECT_TRUE(pairRecorded(s, 10, 10));
    s.FunktionsNummer = 2;
    EXPECT_FALSE(pairRecorded(s, 10, 10));
    // corrupt counts stay inside the arrays
    s.FunktionsNummer = 1;
    s.LoesungenAnzahl[1] = 5000;
    s.Loesungen[1][1].Anzahl = -3;
    // Asking for 11 makes the walk pass the entry at 10 and go on, so the count of 5000 would
    // carry it out of the array if it were not limited.
    EXPECT_FALSE(pairRecorded(s, 11, 10));
    s.FunktionsNummer = 9;
    EXPECT_FALSE(pairRecorded(s, 10, 10));
}

TEST_F(PanelTest, LessonOneCoincidingPointsNeverShowAValue)
{
    for (bool computer : {false, true}) {
        start(1);
        s.X = s.Xo;
        s.ComputerRechnet = computer;
        // The width 0 matches X - Xo = 0 exactly, and still no value may appear. The computer's
        // turn only changes two question marks into one.
        record(10, {0});
        panel(true);
        EXPECT_TEXT_AT("Xo  = 10", 95, 85, 1);
        EXPECT_TEXT_AT(computer ? "f ' (10) = ?" : "f ' (10) = ??", 95, 100, 3);
    }
}

TEST_F(PanelTest, LessonTwoSolvedPlaceShowsTheSlope)
{
    struct Case {
        bool solved, computer, apart;
        const char* line;
    };
    const Case cases[] = {
        {false, false, false, "f ' (-0.6) = ?"},
        {true, false, false, "f ' (-0.6) = -0.918"},
        {false, true, false, "f ' (-0.6) = -0.918"},
        // the lookup only asks whether Xo is solved
        {true, false, true, "m (-0.6,-0.5) = -0.848"},
    };
    for (const Case& c : cases) {
        start(2);
        if (c.apart) s.X = -0.5;
        s.ComputerRechnet = c.computer;
        slope = c.apart ? -0.848 : -0.918;
        // Lesson 2 stores the place itself as the value, not a width.
        if (c.solved) record(s.Xo, {s.Xo});
        const PictureValues pv = panel(!c.apart);
        EXPECT_TEXT_AT("Xo  = -0.6", 95, 85, 1);
        EXPECT_TEXT_AT(c.line, 95, 120, 1);
        EXPECT_EQ(pv.PunktGeloest, c.solved || c.computer) << c.line;
        // The width is measured in the panel's own font, which is still set after the call.
        EXPECT_EQ(pv.Textbreite, z.textWidth(c.line)) << c.line;
        EXPECT_TEXT_AT("Buckelpiste", 650, 90, 1);
    }
}

// The expected line has 30 characters; the whole slope would make it 32, so its last two digits
// are dropped.
TEST_F(PanelTest, LessonTwoLongSlopeLineIsCutAndHidesTheRightColumn)
{
    start(2);
    s.Xo = s.X = -0.612345;
    s.ComputerRechnet = true;
    slope = -123456.123456;
    const PictureValues pv = panel(true);
    EXPECT_TEXT_AT("f ' (-0.612345) = -123456.1234", 95, 120, 1);
    EXPECT_GE(pv.Textbreite, 250);
    EXPECT_EQ(text("Buckelpiste"), nullptr);
    EXPECT_EQ(text("Guthaben     : 0"), nullptr);
    // Leaving out the right column must not change the pen and font the panel leaves behind.
    EXPECT_EQ(z.penColor() | 0xFF000000, Yellow);
    EXPECT_EQ(z.fontHeight(), 20);
}

TEST_F(PanelTest, RightColumnShowsStepAndCredit)
{
    struct Case {
        int level, credit;
        const char* step;
        const char* guthaben;
    };
    // The two levels are 12 apart and their steps differ by four powers of ten; the small one is
    // written out without an exponent.
    for (const Case& c : {Case{7, 0, "Schrittweite : 0.5", "Guthaben     : 0"},
                          Case{19, 12, "Schrittweite : 0.00005", "Guthaben     : 12"}}) {
        start(1);
        s.SchrittStufe = c.level;
        s.Guthaben = c.credit;
        panel(false);
        EXPECT_TEXT_AT(c.step, 650, 90, 1);
        EXPECT_TEXT_AT(c.guthaben, 650, 120, 1);
    }
}

// Here the picture works out the slope, (8 - 2) / (20 - 10) = 0.6, and the fixture's slope member
// plays no part.
TEST_F(PanelTest, FullPictureShowsTheSolvedSecantSlope)
{
    start(1);
    record(10, {10});
    drawPicture();
    EXPECT_TEXT_AT("m (10,20) = 0.6", 95, 100, 3);
}

}  // namespace
