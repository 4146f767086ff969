// SPDX-License-Identifier: GPL-3.0-or-later
// Zoom in and out with their limits, messages, the hint labels and the box
// that marks the new window on the old picture.
#include "lesson_fixture.h"

#include "scene/plotview.h"
#include "math/functions.h"
#include "navigation/moves.h"
#include "navigation/zoom.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Messages are compared as whole strings, so the control character U+0081 between "Rü" and "cke"
// has to match as well.
const QString DistanceMessage = QString::fromUtf8(
    "Der Abstand der beiden Punkte ist zum Vergrößern noch zu groß! Rü")
    + QChar(0x81) + QString::fromUtf8("cke mit dem zweiten Punkt näher an den ersten heran!");
const QString PrecisionMessage = QString::fromUtf8(
    "Die Grenze der Rechengenauigkeit ist erreicht. Ich kann nicht weiter vergrößern!");

// The cast rounds the result to double, the type of the window bounds it is compared with.
double f(const ProgramState& s, double x) { return static_cast<double>(Zuweisung(s, 1, x)); }

TEST(Zoom, InFromTheInitialViewOfFunction2)
{
    LessonCore l(2);
    ProgramState& s = l.s();
    const double h = s.YMax - s.YMin;
    // Both lengths start non-zero, so the zeros expected below can only come from the zoom.
    s.LaengeX = 9;
    s.LaengeXo = 9;
    Vergroessern(l.c);
    EXPECT_EQ(s.SchrittStufe, 11);
    EXPECT_DOUBLE_EQ(s.Schrittweite, 0.02);
    // The new window is 1.8 wide and centred on the points at -0.6: -0.6 - 0.9 = -1.5 and -0.6 +
    // 0.9 = 0.3.
    EXPECT_NEAR(s.XMin, -1.5, 1e-12);
    EXPECT_NEAR(s.XMax, 0.3, 1e-12);
    EXPECT_NEAR(s.YMax - s.YMin, h * 0.4, 1e-12);
    EXPECT_NEAR((s.YMax + s.YMin) / 2, f(s, -0.6), 1e-12);
    // The skier's size grows by the inverse of the window factor: 0.65 / 0.4 = 1.625.
    EXPECT_DOUBLE_EQ(s.TalwedlerGroesse, 0.65 / 0.4);
    EXPECT_EQ(s.LaengeX, 0);
    EXPECT_EQ(s.LaengeXo, 0);
    // The trace is laid out anew for the new window: 1.8 / 0.02 = 90 steps. The count is also the
    // last valid index, hence the <= in the loop over 91 places.
    EXPECT_EQ(s.AbleitungsAnzahl, 90);
    EXPECT_NEAR(s.AbleitungsFeld[0].Stelle, -1.5, 1e-12);
    for (int k = 0; k <= s.AbleitungsAnzahl; ++k)
        EXPECT_FALSE(s.AbleitungsFeld[k].Markiert);
    EXPECT_DOUBLE_EQ(s.Xo, -0.6);
    EXPECT_DOUBLE_EQ(s.X, -0.6);
    EXPECT_TRUE(l.ui.messages.empty());
    EXPECT_TRUE(l.ui.at(Control::ZoomLabel1).visible);
}

TEST(Zoom, BoxOfTheNewWindowIsMarkedOnTheOldPicture)
{
    LessonCore l(2);
    Surface& z = l.c.ZeichenFlaeche1;
    // A copy, not a reference: the box is drawn in the coordinates of the window before the zoom,
    // and Vergroessern overwrites the bounds in the live state.
    const ProgramState old = l.s();
    // The new window: x from -1.5 to 0.3, y around f(-0.6) with 0.4 of the height.
    const double h = (old.YMax - old.YMin) * 0.4;
    const int right = NormX(old, 0.3);
    const int top = NormY(old, f(old, -0.6) + h / 2);
    const int bottom = NormY(old, f(old, -0.6) - h / 2);
    const int probeRow = NormY(old, 1.2);  // on the right edge, away from the curve
    // Recording has to be on before the zoom, otherwise the label's text would not be among the
    // recorded ones.
    z.setRecording(true);
    Vergroessern(l.c);
    // Outline in the pen, inside in the fill colour, the right edge column
    // excluded as for every rectangle.
    EXPECT_NE(z.penColor(), 0xFF000000u);
    // With the column at right excluded, right - 1 is the last one painted; right + 2 is already
    // outside the box and still shows the black ground.
    EXPECT_EQ(z.pixel(right - 1, probeRow), z.penColor());
    EXPECT_EQ(z.pixel(right - 4, top), z.penColor());
    EXPECT_EQ(z.pixel(right - 4, probeRow), z.fillColor());
    EXPECT_EQ(z.pixel(right + 2, probeRow), 0xFF000000u);
    bool found = false;
    for (const TextRecord& t : z.recordedTexts()) {
        if (t.text != QString::fromUtf8("Vergrößerter Ausschnitt"))
            continue;
        found = true;
        EXPECT_EQ(t.x, NormX(old, -1.5));
        EXPECT_EQ(t.y, bottom - 10);
        EXPECT_EQ(t.mode, 1);
        EXPECT_EQ(t.fontHeight, 15);
        EXPECT_EQ(t.fontColor, 0xFFFFFF00u);
    }
    // Without this flag the test would pass when the label is never drawn, since the loop would
    // skip every text.
    EXPECT_TRUE(found);
}

TEST(Zoom, RefusedWhileThePointsAreTooFarApart)
{
    LessonCore l(1);
    const ProgramState before = l.s();
    Vergroessern(l.c);
    ASSERT_EQ(l.ui.messages.size(), 1u);
    EXPECT_EQ(l.ui.messages[0], DistanceMessage);
    EXPECT_EQ(l.s().SchrittStufe, before.SchrittStufe);
    EXPECT_EQ(l.s().XMin, before.XMin);
    EXPECT_EQ(l.s().XMax, before.XMax);
    EXPECT_EQ(l.s().TalwedlerGroesse, before.TalwedlerGroesse);
    EXPECT_FALSE(l.ui.at(Control::ZoomLabel1).visible);
    EXPECT_FALSE(l.ui.at(Control::ZoomLabel2).visible);
}

TEST(Zoom, LevelLimits)
{
    struct Case {
        int level;
        // Level 18 can still go to 19, while 19 is the last level and is refused with the
        // precision message.
        bool zoomsIn;
    } cases[] = {{18, true}, {19, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.level);
        LessonCore l(2);
        ProgramState& s = l.s();
        // Level and step width belong together, so a level set by hand needs its entry from the
        // table too.
        s.SchrittStufe = k.level;
        s.Schrittweite = Schrittweiten[k.level];
        const double half = 0.005;
        // Taken before the bounds are overwritten, so that the small window keeps the
        // height-to-width ratio of the initial one.
        const double ratio = (s.YMax - s.YMin) / (s.XMax - s.XMin);
        s.XMin = -0.6 - half;
        s.XMax = -0.6 + half;
        s.YMin = f(s, -0.6) - half * ratio;
        s.YMax = f(s, -0.6) + half * ratio;
        Vergroessern(l.c);
        EXPECT_EQ(s.SchrittStufe, k.zoomsIn ? k.level + 1 : k.level);
        if (k.zoomsIn) {
            EXPECT_TRUE(l.ui.messages.empty());
        } else {
            ASSERT_EQ(l.ui.messages.size(), 1u);
            EXPECT_EQ(l.ui.messages[0], PrecisionMessage);
            // The hint does not ask the precision limit.
            EXPECT_TRUE(l.ui.at(Control::ZoomLabel1).visible);
        }
    }
}

TEST(Zoom, OutAtLevel1ChangesNothing)
{
    LessonCore l(1);
    ProgramState& s = l.s();
    s.SchrittStufe = 1;
    s.Schrittweite = 50;
    const double xmin = s.XMin;
    Verkleinern(l.c);
    EXPECT_EQ(s.SchrittStufe, 1);
    EXPECT_EQ(s.XMin, xmin);
    EXPECT_TRUE(l.ui.messages.empty());
}

TEST(Zoom, OutSnapsTheSecondPointToTheCoarserStep)
{
    struct Case {
        double d;       // X - Xo at level 11 (step 0.02)
        // The distance goes up to the next multiple of 0.05, away from Xo on either side: 0.06 is
        // 1.2 steps and becomes 2, or 0.1. Rounding to nearest would give 0.05 there, and would
        // merge the points at 0.02. Points already together stay together.
        double dAfter;  // at level 10 (step 0.05)
    } cases[] = {
        {0.02, 0.05}, {0, 0}, {0.07, 0.1}, {0.06, 0.1}, {-0.02, -0.05}, {-0.07, -0.1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.d);
        LessonCore l(2);
        ProgramState& s = l.s();
        Vergroessern(l.c);
        ASSERT_EQ(s.SchrittStufe, 11);
        s.X = s.Xo + k.d;
        // DeltaX holds the distance without its sign, so it has to be set along with X.
        s.DeltaX = std::fabs(k.d);
        Verkleinern(l.c);
        EXPECT_EQ(s.SchrittStufe, 10);
        EXPECT_DOUBLE_EQ(s.Schrittweite, 0.05);
        EXPECT_NEAR(s.X - s.Xo, k.dAfter, 1e-12);
        EXPECT_NEAR(s.DeltaX, std::fabs(k.dAfter), 1e-12);
        EXPECT_DOUBLE_EQ(s.Xo, -0.6);
    }
}

TEST(Zoom, InThenOutReturnsToTheLevelWithACentredWindow)
{
    LessonCore l(2);
    ProgramState& s = l.s();
    const ProgramState before = s;
    Vergroessern(l.c);
    Verkleinern(l.c);
    EXPECT_EQ(s.SchrittStufe, before.SchrittStufe);
    EXPECT_DOUBLE_EQ(s.Schrittweite, before.Schrittweite);
    EXPECT_NEAR(s.XMax - s.XMin, before.XMax - before.XMin, 1e-12);
    EXPECT_NEAR(s.YMax - s.YMin, before.YMax - before.YMin, 1e-12);
    // Zooming out centres on the points too: the width 1.8 / 0.4 = 4.5 around -0.6 gives -2.85 to
    // 1.65.
    EXPECT_NEAR((s.XMin + s.XMax) / 2, -0.6, 1e-12);
    EXPECT_NEAR((s.YMin + s.YMax) / 2, f(s, -0.6), 1e-12);
    EXPECT_NEAR(s.TalwedlerGroesse, 0.65, 1e-12);
    // The window before was not centred on the skier, so it moved.
    EXPECT_GT(std::fabs(s.XMin - before.XMin), 0.1);
}

TEST(Zoom, PointsTogetherThenZoomInAtFunction1)
{
    LessonCore l(1);
    ProgramState& s = l.s();
    for (int i = 0; i < 12; ++i)
        PunkteZusammen(l.c);  // distance 4: 27 * 0.4 >= 8
    EXPECT_TRUE(l.ui.at(Control::ZoomLabel1).visible);
    Vergroessern(l.c);
    EXPECT_EQ(s.SchrittStufe, 8);
    EXPECT_DOUBLE_EQ(s.Schrittweite, 0.2);
    EXPECT_NEAR(s.XMax - s.XMin, 10.8, 1e-12);
    // Zooming in moves neither point: X stays at 14, 4 away from Xo = 10.
    EXPECT_DOUBLE_EQ(s.X, 14);
    EXPECT_DOUBLE_EQ(s.DeltaX, 4);
}

TEST(Zoom, DistanceCheckAtItsEdgeInExtendedPrecision)
{
    // Function 1, window -3 .. 24, level 7 (q = 0.4), Xo = 10. With X = 15.4
    // the double products 27 * 0.4 and 2 * 5.4 are the same double, but the
    // new width 27 * 0.4 taken exactly lies just below twice the distance.
    struct Case {
        double x;
        // A zoom needs a new width of at least twice the distance: 15.39 gives 2 * 5.39 = 10.78,
        // which fits into 10.8. The values 4.6 and 4.61 repeat the edge with X to the left of Xo.
        bool zooms;
    } cases[] = {{15.4, false}, {15.39, true}, {4.6, false}, {4.61, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.x);
        LessonCore l(1);
        ProgramState& s = l.s();
        // The edge values hold only for this starting width, so a changed initial window stops the
        // test here.
        ASSERT_EQ(s.XMax - s.XMin, 27);
        s.X = k.x;
        s.DeltaX = std::fabs(k.x - s.Xo);
        // X was written directly, so the hint labels have to be brought up to date before they are
        // read. They must agree with what Vergroessern then does.
        VergroessernMoeglich(l.c);
        EXPECT_EQ(l.ui.at(Control::ZoomLabel1).visible, k.zooms);
        EXPECT_EQ(l.ui.at(Control::ZoomLabel2).visible, k.zooms);
        Vergroessern(l.c);
        EXPECT_EQ(s.SchrittStufe, k.zooms ? 8 : 7);
        EXPECT_EQ(l.ui.messages.size(), k.zooms ? 0u : 1u);
    }
}

TEST(Zoom, NothingBeforeALesson)
{
    // No lesson is started here, so the level is 0 and both commands must return without a message
    // or a repaint.
    LessonCore l;
    Vergroessern(l.c);
    Verkleinern(l.c);
    EXPECT_EQ(l.s().SchrittStufe, 0);
    EXPECT_TRUE(l.ui.messages.empty());
    EXPECT_EQ(l.ui.surfaceUpdates, 0);
}

}  // namespace
