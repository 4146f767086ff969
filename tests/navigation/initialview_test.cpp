// SPDX-License-Identifier: GPL-3.0-or-later
#include "navigation/initialview.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A plot window of 708 x 551 pixels.
ProgramState withWindow(int funktion)
{
    ProgramState s;
    s.FunktionsNummer = funktion;
    // Left and top are not 0, so using the right or bottom edge in place of a width or height
    // would change the results.
    s.FensterLinks = 100;
    s.FensterRechts = 808;
    s.FensterOben = 30;
    s.FensterUnten = 581;
    return s;
}

// The values expected for one function right after BereichsInit. YMax is missing because it
// depends on the size of the plot window, and Raster stands for both RasterX and RasterY.
struct ViewCase {
    int funktion;
    double Xo, X, DeltaX;
    int SchrittStufe;
    double Schrittweite, XMin, XMax, YMin;
    bool NullLinie;
    double Fahrtrichtung, Raster;
    int AbleitungsAnzahl;
};

// In each row X equals Xo + DeltaX; only function 1 starts with two separate points, the others
// with DeltaX = 0. AbleitungsAnzahl follows from the range and the step, for example (3.5 - 0) /
// 0.05 = 70.
const ViewCase Views[] = {
    {1, 10, 20, 10, 7, 0.5, -3, 24, -4, false, 1, 5, 54},
    {2, -0.6, -0.6, 0, 10, 0.05, -1.5, 3, -1, true, -1, 1, 90},
    {3, -0.7, -0.7, 0, 11, 0.02, -1.5, 1.5, -1, true, -1, 1, 150},
    {4, 0.5, 0.5, 0, 10, 0.05, -1.2, 1.2, -0.8, false, 1, 1, 48},
    {5, 1.2, 1.2, 0, 10, 0.05, 0, 3.5, -3.5, false, -1, 1, 70},
};

TEST(BereichsInit, TableValuesOfEveryFunction)
{
    for (const ViewCase& v : Views) {
        ProgramState s = withWindow(v.funktion);
        BereichsInit(s);
        SCOPED_TRACE(v.funktion);
        EXPECT_EQ(s.Xo, v.Xo);
        EXPECT_EQ(s.X, v.X);
        EXPECT_EQ(s.DeltaX, v.DeltaX);
        EXPECT_EQ(s.SchrittStufe, v.SchrittStufe);
        EXPECT_EQ(s.Schrittweite, v.Schrittweite);
        EXPECT_EQ(s.XMin, v.XMin);
        EXPECT_EQ(s.XMax, v.XMax);
        EXPECT_EQ(s.YMin, v.YMin);
        EXPECT_EQ(s.NullLinie, v.NullLinie);
        EXPECT_EQ(s.Fahrtrichtung, v.Fahrtrichtung);
        EXPECT_EQ(s.RasterX, v.Raster);
        EXPECT_EQ(s.RasterY, v.Raster);
        // The y range is the x range times height over width, so a unit has the same length on
        // both axes. For function 1 that is 27 * 551 / 708, about 21.01, and YMax is about 17.01.
        EXPECT_NEAR(s.YMax, v.YMin + (v.XMax - v.XMin) * 551 / 708, 1e-13);
        EXPECT_EQ(s.StrichLaenge, 3);
        EXPECT_EQ(s.Stuetzstellen, 600);
        EXPECT_FALSE(s.Gespiegelt);
        EXPECT_EQ(s.TalwedlerGroesse, 0.65);
        // Only the sign is checked here; the size of the tick step depends on the range.
        EXPECT_GT(s.SkalenschrittX, 0);
        EXPECT_EQ(s.AbleitungsAnzahl, v.AbleitungsAnzahl);
        EXPECT_NEAR(s.AbleitungsFeld[0].Stelle, v.XMin, 1e-12);
        EXPECT_NEAR(s.AbleitungsFeld[v.AbleitungsAnzahl].Stelle, v.XMax, 1e-12);
    }
}

TEST(BereichsInit, YMaxKeepsOneScaleOnBothAxes)
{
    ProgramState s = withWindow(1);
    BereichsInit(s);
    // The added term is computed in extended precision and rounded once.
    const double term = static_cast<double>(27.0L * 551 / 708);
    // Exact equality pins the order of rounding: first the term becomes a double, then YMin is
    // added. The next check allows a tolerance and also holds where long double is no wider than
    // double.
    EXPECT_EQ(s.YMax, -4 + term);
    EXPECT_NEAR(s.YMax, -4 + 27.0 * 551 / 708, 1e-14);

    ProgramState tall = withWindow(3);
    // Twice as high as wide, so the x range of 3 gives a y range of 6, and YMax = 5 comes out
    // exactly.
    tall.FensterUnten = tall.FensterOben + 2 * 708;
    tall.FensterRechts = tall.FensterLinks + 708;
    BereichsInit(tall);
    EXPECT_EQ(tall.YMax, -1 + 6.0);
}

TEST(BereichsInit, ZeroWidthPlotWindowStaysFinite)
{
    ProgramState s = withWindow(2);
    // The width is the divisor in the YMax formula, so a width of 0 must not reach the division;
    // the result has to be finite and above YMin.
    s.FensterRechts = s.FensterLinks;
    BereichsInit(s);
    EXPECT_TRUE(std::isfinite(s.YMax));
    EXPECT_GT(s.YMax, s.YMin);
}

TEST(BereichsInit, ReturnsAMovedZoomedViewToTheTable)
{
    for (const ViewCase& v : Views) {
        ProgramState fresh = withWindow(v.funktion);
        BereichsInit(fresh);

        // A copy of the finished view is disturbed field by field and initialised again. Since
        // both runs have the same inputs, the results are compared without a tolerance.
        ProgramState s = fresh;
        s.Xo += 3;
        s.X = s.Xo - 1;
        s.DeltaX = -1;
        s.Gespiegelt = true;
        s.SchrittStufe = 15;
        s.Schrittweite = 0.001;
        s.XMin /= 4;
        s.XMax /= 4;
        s.YMin /= 4;
        s.YMax /= 4;
        s.TalwedlerGroesse = 0.1;
        s.StrichLaenge = 9;
        s.Stuetzstellen = 5;
        s.AbleitungsFeld[5].Markiert = true;
        // No view in the table uses entry 200, the longest ends at 150, so this shows that marks
        // are cleared behind the used part as well.
        s.AbleitungsFeld[200].Markiert = true;
        BereichsInit(s);

        SCOPED_TRACE(v.funktion);
        EXPECT_EQ(s.Xo, fresh.Xo);
        EXPECT_EQ(s.X, fresh.X);
        EXPECT_EQ(s.DeltaX, fresh.DeltaX);
        EXPECT_FALSE(s.Gespiegelt);
        EXPECT_EQ(s.SchrittStufe, fresh.SchrittStufe);
        EXPECT_EQ(s.Schrittweite, fresh.Schrittweite);
        EXPECT_EQ(s.XMin, fresh.XMin);
        EXPECT_EQ(s.XMax, fresh.XMax);
        EXPECT_EQ(s.YMin, fresh.YMin);
        EXPECT_EQ(s.YMax, fresh.YMax);
        EXPECT_EQ(s.SkalenschrittX, fresh.SkalenschrittX);
        EXPECT_EQ(s.SkalenschrittY, fresh.SkalenschrittY);
        EXPECT_EQ(s.StellenX, fresh.StellenX);
        EXPECT_EQ(s.StellenY, fresh.StellenY);
        EXPECT_EQ(s.TalwedlerGroesse, 0.65);
        EXPECT_EQ(s.StrichLaenge, 3);
        EXPECT_EQ(s.Stuetzstellen, 600);
        EXPECT_EQ(s.AbleitungsAnzahl, fresh.AbleitungsAnzahl);
        // Runs over the whole array, not just up to AbleitungsAnzahl, because marks are looked for
        // behind the last used entry too.
        for (std::size_t k = 0; k < s.AbleitungsFeld.size(); ++k) {
            EXPECT_EQ(s.AbleitungsFeld[k].Stelle, fresh.AbleitungsFeld[k].Stelle) << k;
            EXPECT_EQ(s.AbleitungsFeld[k].Ableitung, fresh.AbleitungsFeld[k].Ableitung) << k;
            EXPECT_FALSE(s.AbleitungsFeld[k].Markiert) << k;
        }
    }
}

TEST(BereichsInit, LeavesTheLessonRecordsAlone)
{
    ProgramState s = withWindow(2);
    // Every field set from here on belongs to the lesson's progress, not to the view, and must
    // survive a return to the initial position. The values differ from one another where possible,
    // so that a mix-up shows.
    s.Momentanmodus = true;
    s.Guthaben = 5;
    s.GrenzeProXo = 4;
    s.GrenzeGuthaben = 6;
    s.ComputerRechnet = true;
    s.LoesungenAnzahl[2] = 1;
    // With a count of 1 the entry in use is at index 1, not 0; the first index is the function
    // number.
    s.Loesungen[2][1].Xo = 0.4L;
    s.Loesungen[2][1].Anzahl = 1;
    s.LaengeXo = 4;
    BereichsInit(s);
    EXPECT_EQ(s.FunktionsNummer, 2);
    EXPECT_TRUE(s.Momentanmodus);
    EXPECT_EQ(s.Guthaben, 5);
    EXPECT_EQ(s.GrenzeProXo, 4);
    EXPECT_EQ(s.GrenzeGuthaben, 6);
    EXPECT_TRUE(s.ComputerRechnet);
    EXPECT_EQ(s.LoesungenAnzahl[2], 1);
    // Compared as long double: where that type is wider than double, a detour through double would
    // change the value.
    EXPECT_EQ(s.Loesungen[2][1].Xo, 0.4L);
    EXPECT_EQ(s.LaengeXo, 4);
}

TEST(NormInit, SetsTheTickLengthUnit)
{
    ProgramState s;
    // Any value other than 3 will do; it shows that NormInit sets the field itself.
    s.StrichLaenge = 11;
    NormInit(s);
    EXPECT_EQ(s.StrichLaenge, 3);
}

}  // namespace

namespace {

TEST(BereichsInit, UnknownFunctionNumberStillGivesAUsableWindow)
{
    // Number 0 has no row in the table above; it gets the range and step count of function 1, -3
    // .. 24 with 54 steps of 0.5.
    ProgramState s = withWindow(0);
    BereichsInit(s);
    EXPECT_EQ(s.XMin, -3);
    EXPECT_EQ(s.XMax, 24);
    EXPECT_GT(s.YMax, s.YMin);
    EXPECT_EQ(s.AbleitungsAnzahl, 54);
}

}  // namespace
