// SPDX-License-Identifier: GPL-3.0-or-later
// Drags, wheel notches and pinches on the picture, each against the command
// keys that should give the same state, key log and pixels.
#include "lesson_fixture.h"
#include "scene/plotview.h"
#include "scene/skier.h"
#include "samestate.h"

#include "lesson/choice.h"
#include "lesson/commands.h"
#include "lesson/directinput.h"
#include "math/functions.h"
#include "scene/pixels.h"

#include <gtest/gtest.h>

namespace {

QPointF xoPoint(const ProgramState& s)
{
    return QPointF(scenepx::nx(s, s.Xo), scenepx::ny(s, Zuweisung(s, 1, s.Xo)));
}

QPointF xPoint(const ProgramState& s)
{
    return QPointF(scenepx::nx(s, s.X), scenepx::ny(s, Zuweisung(s, 1, s.X)));
}

// Presses the key n times, as the student would.
void pressKey(LessonCore& l, int key, int n)
{
    for (int i = 0; i < n; ++i) {
        l.c.keys.press(key);
        OnKeydown(l.c);
        l.c.keys.release(key);
    }
}

// Design column of a world x in the present view.
double columnOf(const ProgramState& s, double x) { return (x - s.XMin) * plotMapping(s).FaktorX + plotMapping(s).VerschiebungX; }

void expectSame(LessonCore& dragged, LessonCore& keyed)
{
    EXPECT_TRUE(sameState(dragged.s(), keyed.s()));
    EXPECT_EQ(dragged.ui.lines(Control::ListBoxTaste), keyed.ui.lines(Control::ListBoxTaste));
    EXPECT_EQ(dragged.verdict(), keyed.verdict());
    EXPECT_EQ(dragged.ui.at(Control::ZoomLabel1).visible, keyed.ui.at(Control::ZoomLabel1).visible);
    EXPECT_EQ(dragged.ui.messages, keyed.ui.messages);
    EXPECT_TRUE(dragged.c.ZeichenFlaeche1.image() == keyed.c.ZeichenFlaeche1.image());
}

TEST(DirectInput, HitTestFindsTheSkierTheSecondPointOrNothing)
{
    LessonCore none;
    EXPECT_EQ(hitTest(none.c, {400, 300}), DragPoint::None);

    LessonCore l(1);
    const ProgramState& s = l.s();
    const QPointF xo = xoPoint(s), x = xPoint(s);
    ASSERT_GT(x.x() - xo.x(), 3 * HitRadius);  // the fixture keeps them apart
    EXPECT_EQ(hitTest(l.c, xo), DragPoint::Skier);
    EXPECT_EQ(hitTest(l.c, xo + QPointF(HitRadius - 1, 0)), DragPoint::Skier);
    EXPECT_EQ(hitTest(l.c, x), DragPoint::Second);
    EXPECT_EQ(hitTest(l.c, x + QPointF(0, -(HitRadius - 1))), DragPoint::Second);
    // The triangle's corner in X's column at the height of f(Xo).
    EXPECT_EQ(hitTest(l.c, QPointF(x.x(), xo.y())), DragPoint::Second);
    // The arrows on the axis, both ends of the plumb line.
    const int yu = scenepx::ny(s, s.YMin);
    EXPECT_EQ(hitTest(l.c, QPointF(xo.x() + MarkerHalfWidth - 1, yu - 2)), DragPoint::Skier);
    EXPECT_EQ(hitTest(l.c, QPointF(x.x() - MarkerHalfWidth + 1, yu - 2)), DragPoint::Second);
    // The skier's head stands well above its curve point.
    QPointF head;
    const SkierPoints figure = skierPointsOf(s);
    for (int i : {11, 12, 13, 14})  // the corners of the head
        head += QPointF(figure[i]) / 4;
    ASSERT_GT(QLineF(xo, head).length(), HitRadius);
    EXPECT_EQ(hitTest(l.c, head), DragPoint::Skier);
    // Empty sky between them, and the picture's far corner.
    EXPECT_EQ(hitTest(l.c, QPointF((xo.x() + x.x()) / 2, 40)), DragPoint::None);
    EXPECT_EQ(hitTest(l.c, QPointF(5, 5)), DragPoint::None);
    EXPECT_EQ(hitTest(l.c, xo + QPointF(HitRadius + 4, HitRadius + 4)), DragPoint::None);

    LessonCore two(2);
    EXPECT_EQ(hitTest(two.c, xoPoint(two.s())), DragPoint::Skier);
}

// The hit test and the drag read the last picture's geometry: an arrow
// made longer, a figure moved and a plot window moved take the press and
// the drag with them.
TEST(DirectInput, HitTestAndDragFollowThePicturesGeometry)
{
    LessonCore l(1), keyed(1);
    PictureGeometry& g = l.c.picture;
    ASSERT_TRUE(g.drawn);

    // Sky high above X's arrow.
    const QPoint sky(g.arrowX.shaft.x1(), g.plot.top + 5);
    ASSERT_EQ(hitTest(l.c, sky), DragPoint::None);
    g.arrowX.shaft.setP1(sky);
    EXPECT_EQ(hitTest(l.c, sky), DragPoint::Second);

    // The figure moved 200 pixels to the left.
    const QPoint head = g.skier.body.boundingRect().center() - QPoint(0, 10);
    ASSERT_EQ(hitTest(l.c, head), DragPoint::Skier);
    ASSERT_GT(QLineF(head, g.skierPoint).length(), HitRadius);
    g.skier.body.translate(-200, 0);
    g.skier.pole.translate(-200, 0);
    g.skier.skis.translate(-200, 0);
    EXPECT_EQ(hitTest(l.c, head), DragPoint::None);
    EXPECT_EQ(hitTest(l.c, head - QPoint(200, 0)), DragPoint::Skier);

    // The plot window moved two steps' width to the right: a drag to the
    // column five steps right of Xo in the drawn picture goes three steps.
    const ProgramState& s = l.s();
    const int twoSteps = static_cast<int>(std::lround(2 * s.Schrittweite * plotMapping(s).FaktorX));
    const double column = columnOf(s, s.Xo + 5 * s.Schrittweite);
    g.mapping.VerschiebungX += twoSteps;
    const DragOutcome out = dragTo(l.c, DragPoint::Skier, column);
    pressKey(keyed, vk::Right, 3);
    EXPECT_EQ(out.steps, 3);
    expectSame(l, keyed);
}

TEST(DirectInput, DragIsTheSequenceOfCommandKeys)
{
    struct Case {
        const char* name;
        int lesson;
        DragPoint point;
        double stepsAway;  // from the point's place, in steps of the pointer
        int key, presses;  // what the keys do for it
    } cases[] = {
        {"skier right", 1, DragPoint::Skier, 3.3, vk::Right, 3},
        {"skier left", 1, DragPoint::Skier, -6.6, vk::Left, 7},
        {"skier half a step", 1, DragPoint::Skier, 0.4, vk::Right, 0},
        {"skier lesson 2", 2, DragPoint::Skier, 5, vk::Right, 5},
        {"skier lesson 2 left", 2, DragPoint::Skier, -2.2, vk::Left, 2},
        {"X closer", 1, DragPoint::Second, -4.2, vk::Down, 4},
        {"X farther", 1, DragPoint::Second, 2.6, vk::Up, 3},
        {"X past Xo stops on it", 1, DragPoint::Second, -25, vk::Down, 20},
        {"X in lesson 2 is no point", 2, DragPoint::Second, 3, vk::Up, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        LessonCore dragged(k.lesson), keyed(k.lesson);
        const ProgramState& s = dragged.s();
        const double from = k.point == DragPoint::Second ? s.X : s.Xo;
        const double column = columnOf(s, from + k.stepsAway * s.Schrittweite);
        const DragOutcome out = dragTo(dragged.c, k.point, column);
        pressKey(keyed, k.key, k.presses);
        EXPECT_EQ(out.steps, k.presses);
        EXPECT_FALSE(out.refused);
        expectSame(dragged, keyed);
    }
}

TEST(DirectInput, RefusedStepEndsTheDragAtTheEdge)
{
    LessonCore dragged(1), keyed(1);
    const ProgramState& s = dragged.s();
    const int toEdge = static_cast<int>(std::ceil((s.Xo - s.XMin) / s.Schrittweite));
    const DragOutcome out = dragTo(dragged.c, DragPoint::Skier, -500);
    pressKey(keyed, vk::Left, toEdge + 3);  // the extra presses do nothing
    EXPECT_TRUE(out.refused);
    EXPECT_EQ(out.steps, toEdge);
    EXPECT_LE(s.Xo, s.XMin);
    expectSame(dragged, keyed);
    EXPECT_EQ(out.why, SchrittHinweisArt::Keiner);
    EXPECT_EQ(refusedStepNote(out), QStringLiteral("Am Rand des Bildes geht es nicht weiter."));
}

// Dragged across the pole of tan at pi/2, far from the picture's edge: the
// note names the gap, not the edge. Both points start left of the pole,
// one unit apart, so the secant cannot step over it.
TEST(DirectInput, RefusedStepAtAPoleSaysItIsTheGap)
{
    LocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
    const double pole = M_PI / 2;
    for (DragPoint point : {DragPoint::Skier, DragPoint::Second}) {
        SCOPED_TRACE(point == DragPoint::Skier ? "skier" : "second point");
        LessonCore l(1);
        l.chooseOwn(QStringLiteral("tan(x)"), QStringLiteral("-1"), QStringLiteral("4"));
        ASSERT_TRUE(l.ui.messages.empty());
        const ProgramState& s = l.s();
        pressKey(l, vk::Left, static_cast<int>(std::ceil((s.Xo + 1) / s.Schrittweite)) + 2);
        while (s.X - s.Xo < 1)
            pressKey(l, vk::Up, 1);
        ASSERT_LT(s.X, pole);
        const DragOutcome out = dragTo(l.c, point, columnOf(s, 3.5));
        SCOPED_TRACE(testing::Message() << "Xo " << s.Xo << " X " << s.X);
        EXPECT_TRUE(out.refused);
        EXPECT_GT(out.steps, 0);
        EXPECT_NE(out.why, SchrittHinweisArt::Keiner);
        EXPECT_LT(s.X, pole);
        EXPECT_EQ(refusedStepNote(out),
                  QStringLiteral("Hier hat die Funktion eine Lücke: über sie lässt sich der Punkt nicht ziehen."));
    }
}

TEST(DirectInput, RefusedStepAtAnUndefinedPlaceOfTheOwnFunction)
{
    LocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
    LessonCore dragged(1), keyed(1);
    for (LessonCore* l : {&dragged, &keyed}) {
        ButFunktionAuswaehlenClick(l->c);
        FuClick(l->c, OwnFunctionNumber);
        l->ui.setCaption(Control::EditFormel, QStringLiteral("sqrt(x)"));
        l->ui.setCaption(Control::EditVon, QStringLiteral("-2"));
        l->ui.setCaption(Control::EditBis, QStringLiteral("4"));
        ButFuClick(l->c);
        ASSERT_TRUE(l->ui.messages.empty());
    }
    const ProgramState& s = dragged.s();
    ASSERT_GT(s.Xo, 0);
    ASSERT_LT(s.XMin, 0);
    const DragOutcome out = dragTo(dragged.c, DragPoint::Skier, columnOf(s, s.XMin));
    int moves = 0;  // Left until the key is refused
    for (double before = keyed.s().Xo + 1; keyed.s().Xo != before; ++moves) {
        before = keyed.s().Xo;
        pressKey(keyed, vk::Left, 1);
    }
    EXPECT_TRUE(out.refused);
    EXPECT_EQ(out.steps, moves - 1);
    EXPECT_GT(out.steps, 0);
    // No box to close: the command's own note is drawn into the picture,
    // which expectSame finds equal to the keys' picture.
    EXPECT_TRUE(dragged.ui.messages.empty());
    expectSame(dragged, keyed);
}

TEST(DirectInput, WheelAndPinchAreZoomKeys)
{
    LessonCore wheeled(2), keyed(2);
    NotchCounter wheel;
    EXPECT_EQ(wheel.add(60), 0);  // half a notch of a fine wheel
    const int in = wheel.add(60) + wheel.add(240);
    EXPECT_EQ(in, 3);
    for (int i = 0; i < in; ++i)
        zoomNotch(wheeled.c, +1);
    pressKey(keyed, vk::PageUp, 3);
    expectSame(wheeled, keyed);
    EXPECT_EQ(wheeled.ui.lines(Control::ListBoxTaste), QStringList{"Zoomen"});

    EXPECT_EQ(wheel.add(-120), -1);
    zoomNotch(wheeled.c, -1);
    pressKey(keyed, vk::PageDown, 1);
    expectSame(wheeled, keyed);
    EXPECT_EQ(wheeled.ui.lines(Control::ListBoxTaste), QStringList{QString::fromUtf8("Zurückzoomen")});

    PinchLevels pinch;
    pinch.start(100);
    EXPECT_EQ(pinch.update(190), 0);
    EXPECT_EQ(pinch.update(200), 1);
    EXPECT_EQ(pinch.update(399), 0);
    EXPECT_EQ(pinch.update(810), 2);
    EXPECT_EQ(pinch.update(300), -1);
    EXPECT_EQ(pinch.update(90), -2);
    EXPECT_EQ(pinch.update(0), 0);
}

TEST(DirectInput, NothingBeforeALesson)
{
    LessonCore l;
    EXPECT_EQ(dragTo(l.c, DragPoint::Skier, 500).steps, 0);
    zoomNotch(l.c, +1);
    EXPECT_TRUE(l.ui.lines(Control::ListBoxTaste).isEmpty());
    EXPECT_EQ(l.s().SchrittStufe, 0);
}

}  // namespace
