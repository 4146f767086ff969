// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the screens classrooms have, under a window manager that
// maximises it: at 1024 x 768 it shrinks until every control fits, at
// 1366 x 768 it is the design itself, and at 1920 x 1080 the maximised
// window fills the screen, as F11 does, with a sharp drawing.
#include "screens.h"

#include "draw/fonts.h"
#include "lesson/lessonstart.h"
#include "recorder.h"
#include "session/session.h"

#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QThread>


TEST_F(Screens, At1024x768EveryCommandButtonFitsWithItsCaptionAndTakesClicks)
{
    ASSERT_NO_FATAL_FAILURE(start("1024x768x24"));
    ASSERT_NO_FATAL_FAILURE(launchMaximised());
    ASSERT_LE(client.width(), 1024);
    ASSERT_LT(k, 1.0) << client.width() << "x" << client.height();
    EXPECT_GE(k, MinDesignScale);
    const QFont font = [&] {
        QFont f(windowFontFamily());
        f.setPixelSize(scaledPixelSize(WindowFontHeight, k));
        return f;
    }();
    const QFontMetrics metrics(font);
    RecorderUi captions;
    OnCreate(captions);
    for (Control c : CommandButtons) {
        const ControlSpec& row = layoutOf(c);
        SCOPED_TRACE(row.name);
        const QRect r = placeOf(c, k).translated(origin);
        EXPECT_TRUE(screenRect().contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
        const QString caption = row.text ? QString::fromUtf8(row.text) : captions.caption(c);
        EXPECT_LE(metrics.horizontalAdvance(caption) + 4, r.width()) << caption.toStdString();
    }
    // The drawing is the picture drawn at k, pixel for pixel.
    startLessonOne();
    const QImage want = lessonOnePicture(k);
    const QRect area = drawingRect(k);
    EXPECT_TRUE(screenRect().contains(area));
    EXPECT_TRUE(waitFor([&](const QImage& s) { return s.copy(area) == want; }, 8000))
        << "the drawing is not the picture drawn at k = " << k;
    // A click on the slope box and on "Steigung prüfen" checks the answer
    // (the verdict appears); every other enabled button shows a press.
    // "Fahren lassen" stays disabled until the computer takes over.
    clickAt(centreOf(Control::EditSteigung, k));
    keys({QStringLiteral("ctrl+a")});
    type(QStringLiteral("0,6"));
    const QImage beforeCheck = grab();
    const QRect verdict = placeOf(Control::Erfolgsmeldung1, k).translated(origin);
    clickAt(centreOf(Control::ButSteigungPruefen, k));
    EXPECT_TRUE(waitFor([&](const QImage& s) { return s.copy(verdict) != beforeCheck.copy(verdict); }))
        << "no verdict after the click on Steigung prüfen";
    settle();
    for (Control c : CommandButtons) {
        if (c != Control::ButFahren && c != Control::ButSteigungPruefen)
            EXPECT_TRUE(pressShows(c)) << layoutOf(c).name;
    }
}

TEST_F(Screens, At1366x768TheDesignIsUnchanged)
{
    ASSERT_NO_FATAL_FAILURE(start("1366x768x24"));
    ASSERT_NO_FATAL_FAILURE(launchMaximised());
    EXPECT_GT(client.width(), 1184);
    EXPECT_LT(client.height(), 768);  // maximised under a title bar
    EXPECT_EQ(k, 1.0);
    startLessonOne();
    const QImage want = lessonOnePicture(1.0);
    const QRect area = drawingRect(1.0);
    EXPECT_EQ(area.size(), QSize(833, 706));
    EXPECT_TRUE(waitFor([&](const QImage& s) { return s.copy(area) == want; }, 8000))
        << "the drawing differs from the design's picture";
    // Right of the drawing the window's face, not a larger picture.
    EXPECT_EQ(shot.pixel(area.right(), area.center().y()), Yellow);
    EXPECT_EQ(shot.pixel(area.right() + 1, area.center().y()), color::Background);
}

TEST_F(Screens, At1920x1080TheMaximisedWindowIsFilled)
{
    ASSERT_NO_FATAL_FAILURE(start("1920x1080x24"));
    ASSERT_NO_FATAL_FAILURE(launchMaximised());
    EXPECT_GE(k, 1.4);
    EXPECT_LE(k, 1.5);
    startLessonOne();
    const QImage want = lessonOnePicture(k);
    const QRect area = drawingRect(k);
    ASSERT_TRUE(screenRect().contains(area));
    EXPECT_TRUE(waitFor([&](const QImage& s) { return s.copy(area) == want; }, 8000))
        << "the drawing is not the picture drawn at k = " << k;
    expectYellowFrame(area, int(0.85 * 1080));
}

TEST_F(Screens, At1920x1080F11FillsTheScreenAndReturns)
{
    ASSERT_NO_FATAL_FAILURE(start("1920x1080x24"));
    ASSERT_NO_FATAL_FAILURE(launchMaximised());
    const QSize maximised = client;
    const double fitted = k;
    auto waitForClient = [&](QSize size) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000 && client != size) {
            QThread::msleep(100);
            readGeometry();
        }
        return client == size;
    };
    keys({QStringLiteral("F11")});
    ASSERT_TRUE(waitForClient(QSize(1920, 1080)));
    ASSERT_EQ(origin, QPoint(0, 0));
    k = fitScale(client, MaxDesignScale);
    EXPECT_GT(k, fitted);
    settle();
    startLessonOne();
    const QImage want = lessonOnePicture(k);
    const QRect area = drawingRect(k);
    ASSERT_TRUE(screenRect().contains(area));
    EXPECT_TRUE(waitFor([&](const QImage& s) { return s.copy(area) == want; }, 8000))
        << "the drawing is not the picture drawn at k = " << k;
    expectYellowFrame(area, int(0.85 * 1080));

    // Back: the maximised window at the scale that fits it.
    keys({QStringLiteral("F11")});
    ASSERT_TRUE(waitForClient(maximised)) << client.width() << "x" << client.height();
    k = fitted;
    const QImage back = lessonOnePicture(k);
    EXPECT_TRUE(waitFor([&](const QImage& s) { return s.copy(drawingRect(k)) == back; }, 8000))
        << "after F11 the drawing is not the picture drawn at k = " << k;
}
