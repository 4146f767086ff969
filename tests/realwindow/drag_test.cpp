// SPDX-License-Identifier: GPL-3.0-or-later
// The picture taken by hand in the real window: the skier pressed, moved
// and released with real pointer events, and a wheel notch over the
// picture; the screen must show what the same command keys give.
#include "scene/plotview.h"
#include "model.h"
#include "session.h"

#include "base/keystate.h"
#include "lesson/commands.h"
#include "lesson/lessonstart.h"
#include "math/functions.h"
#include "recorder.h"
#include "session/session.h"

#include <QThread>

namespace {

class Drag : public RealWindow {
protected:
    bool skierAt(const QImage& s, const Model& m) const
    {
        return bluePatch(s, m.skierPixel(SkierHead.x(), SkierHead.y()))
            && bluePatch(s, m.skierPixel(SkierTorso.x(), SkierTorso.y()));
    }

    // Press on the skier's curve point, move there in small steps, release.
    void dragSkier(const Model& m, int dx) { dragFrom(surf(m.curvePixel(m.s().Xo)), dx); }

    // Press at a screen point, move dx screen pixels right in small steps, release.
    void dragFrom(QPoint from, int dx)
    {
        xdotool({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
                 QStringLiteral("mousedown"), QStringLiteral("1")});
        for (int i = 1; i <= 8; ++i) {
            QThread::msleep(30);
            xdotool({QStringLiteral("mousemove"), QString::number(from.x() + dx * i / 8), QString::number(from.y())});
        }
        QThread::msleep(30);
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        rest();
    }

    // Drags the skier five and a third steps right: five steps.
    void dragFiveSteps(int lesson)
    {
        Model start(lesson);
        const int dx = int(std::lround(5.3 * start.s().Schrittweite * plotMapping(start.s()).FaktorX));
        Model moved(lesson);
        press(moved, vk::Right, 5);
        ASSERT_NE(moved.skierPixel(SkierHead.x(), SkierHead.y()), start.skierPixel(SkierHead.x(), SkierHead.y()));

        ASSERT_NO_FATAL_FAILURE(launch());
        click(lesson == 1 ? Control::ButStart1 : Control::ButStart2);
        ASSERT_TRUE(waitFor([&](const QImage& s) { return skierAt(s, start); })) << "first picture";
        dragSkier(start, dx);
        EXPECT_TRUE(waitFor([&](const QImage& s) { return skierAt(s, moved); })) << "skier five steps right";
        ASSERT_TRUE(settle());
        EXPECT_TRUE(skierAt(shot, moved)) << "the skier did not stay five steps right";
        EXPECT_FALSE(skierAt(shot, start));
    }

    // The model after n presses of a command key.
    static void press(Model& m, int key, int n)
    {
        for (int i = 0; i < n; ++i)
            runKeyCommand(m.core, key);
    }
};

// Two device pixels per logical pixel (QT_SCALE_FACTOR=2), room for the
// window at twice its size.
class DragAtRatioTwo : public Drag {
protected:
    void SetUp() override
    {
        screenSize = QStringLiteral("2560x1600x24");
        Drag::SetUp();
    }

    // Lesson 1's picture as the core draws it at scale 2, after n Right keys.
    static QImage pictureAfterRight(int n)
    {
        RecorderUi ui;
        Session c(ui);
        c.ZeichenFlaeche1.setScale(2);
        ButStart1Click(c);
        for (int i = 0; i < n; ++i)
            runKeyCommand(c, vk::Right);
        return c.ZeichenFlaeche1.image().convertToFormat(QImage::Format_RGB32);
    }
};

}  // namespace

// The pointer moves in device pixels, the hit area and the snapping work in
// design pixels: five and a third steps are five steps, sharp at ratio 2.
TEST_F(DragAtRatioTwo, TheSkierFollowsThePointerInDevicePixels)
{
    const QImage first = pictureAfterRight(0), fiveRight = pictureAfterRight(5);
    ASSERT_NE(first, fiveRight);
    const Model start(1);
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    ASSERT_NO_FATAL_FAILURE(launch());
    clickAt(centreOf(Control::ButStart1) * 2);
    const QRect area(origin + QPoint(8, 8) * 2, QSize(833, 706) * 2);
    ASSERT_TRUE(waitFor([&](const QImage& s) { return s.copy(area) == first; }, 8000)) << "lesson 1 at ratio 2";

    const QPoint from = origin + (QPoint(8, 8) + start.curvePixel(start.s().Xo)) * 2;
    dragFrom(from, 2 * int(std::lround(5.3 * start.s().Schrittweite * plotMapping(start.s()).FaktorX)));
    EXPECT_TRUE(waitFor([&](const QImage& s) { return s.copy(area) == fiveRight; }, 8000))
        << "the picture of five Right keys at scale 2";
}

TEST_F(Drag, TheSkierFollowsThePointerInLessonOne)
{
    dragFiveSteps(1);
}

TEST_F(Drag, TheSkierFollowsThePointerInLessonTwo)
{
    dragFiveSteps(2);
}

TEST_F(Drag, AWheelNotchUpOverThePictureZoomsOneLevel)
{
    Model start(2);
    Model zoomed(2);
    press(zoomed, vk::PageUp, 1);
    ASSERT_EQ(zoomed.s().SchrittStufe, start.s().SchrittStufe + 1);
    ASSERT_NO_FATAL_FAILURE(launch());
    click(Control::ButStart2);
    ASSERT_TRUE(waitFor([&](const QImage& s) { return skierAt(s, start); }));
    const QPoint over = surf({400, 200});
    xdotool({QStringLiteral("mousemove"), QString::number(over.x()), QString::number(over.y()),
             QStringLiteral("click"), QStringLiteral("4")});
    rest();
    EXPECT_TRUE(waitFor([&](const QImage& s) { return skierAt(s, zoomed); })) << "zoomed one level";
    ASSERT_TRUE(settle());
    EXPECT_TRUE(skierAt(shot, zoomed));
}
