// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the screens classrooms have, under a window manager that
// maximises it: at 1024 x 768 it shrinks until every control fits, at
// 1366 x 768 it is the design itself, and at 1920 x 1080 F11 fills the
// screen with a sharp drawing.
#include "session.h"

#include "app/designscale.h"
#include "session/core.h"
#include "core/layout.h"
#include "recorder.h"
#include "draw/devicescale.h"
#include "draw/fonts.h"
#include "lesson/lessonstart.h"

#include <QElapsedTimer>
#include <QFont>
#include <QFontMetrics>
#include <QThread>

namespace {

constexpr Control CommandButtons[] = {
    Control::ButSteigungPruefen, Control::ButLinks, Control::ButRechts, Control::ButPunkteZusammen,
    Control::ButPunkteAuseinander, Control::ButZoomen, Control::ButZurueckzoomen, Control::ButTalwedler,
    Control::ButVerlaengerung, Control::ButZentrieren, Control::ButRunden, Control::ButAusgangsposition,
    Control::ButSpiegeln, Control::ButFunktionWaehlen, Control::ButFahren, Control::ButHilfe,
};

// Lesson 1's first picture as the core draws it at surface scale k.
QImage lessonOnePicture(double k)
{
    RecorderUi ui;
    Core c(ui);
    c.ZeichenFlaeche1.setScale(k);
    ButStart1Click(c);
    return c.ZeichenFlaeche1.image().convertToFormat(QImage::Format_RGB32);
}

class Screens : public RealWindow {
protected:
    void start(const char* size)
    {
        screenSize = QString::fromLatin1(size);
        windowManager = true;
        RealWindow::SetUp();
    }
    void SetUp() override {}
    // The window as the program lays it out: maximised, k from its size.
    void launchMaximised()
    {
        k = 1.0;  // the start panel's first check; the real k follows
        launch(QStringLiteral("de_DE.UTF-8"));
        ASSERT_FALSE(HasFatalFailure());
        k = fitScale(client, 1.0);
    }
    QRect screenRect() const { return QRect(0, 0, screenSize.section('x', 0, 0).toInt(),
                                              screenSize.section('x', 1, 1).toInt()); }
    QRect drawingRect(double kk) const
    {
        const QPoint tl = at(scaled({8, 8}, kk));
        return QRect(tl, QSize(int(deviceEdge(833, kk)), int(deviceEdge(706, kk))));
    }
    void startLessonOne()
    {
        clickAt(centreOf(Control::ButStart1, k));
    }
    // The pressed look of a button: the mouse goes down on its centre and
    // leaves before it comes up, so nothing is clicked.
    bool pressShows(Control c)
    {
        const QRect r = placeOf(c, k).translated(origin);
        const QPoint p = r.center();
        xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
        settle(150, 2000);
        const QImage hover = shot.copy(r);
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        const bool pressed = waitFor([&](const QImage& s) { return s.copy(r) != hover; }, 2000);
        rest();
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        return pressed;
    }
};

}  // namespace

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
    EXPECT_EQ(shot.pixel(area.right() + 1, area.center().y()), WindowBackground);
}

TEST_F(Screens, At1920x1080F11FillsTheScreenWithASharpDrawing)
{
    ASSERT_NO_FATAL_FAILURE(start("1920x1080x24"));
    ASSERT_NO_FATAL_FAILURE(launchMaximised());
    EXPECT_EQ(k, 1.0);
    keys({QStringLiteral("F11")});
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000 && client != QSize(1920, 1080)) {
        QThread::msleep(100);
        readGeometry();
    }
    ASSERT_EQ(client, QSize(1920, 1080));
    ASSERT_EQ(origin, QPoint(0, 0));
    k = fitScale(client, MaxDesignScale);
    settle();
    startLessonOne();
    const QImage want = lessonOnePicture(k);
    const QRect area = drawingRect(k);
    ASSERT_TRUE(screenRect().contains(area));
    EXPECT_TRUE(waitFor([&](const QImage& s) { return s.copy(area) == want; }, 8000))
        << "the drawing is not the picture drawn at k = " << k;

    // Found on the screen: the first and last yellow row of the middle column
    // are the frame; it spans at least 85 % of the screen's height.
    const int x = area.center().x();
    int top = -1, bottom = -1;
    for (int y = 0; y < shot.height(); ++y) {
        if (shot.pixel(x, y) == Yellow) {
            bottom = y;
            if (top < 0)
                top = y;
        }
    }
    ASSERT_GE(top, 0);
    EXPECT_GE(bottom - top + 1, int(0.85 * 1080)) << top << ".." << bottom;
    // The frame: unbroken pure yellow along all four sides.
    int left = -1, right = -1;
    for (int xx = 0; xx < shot.width(); ++xx) {
        if (shot.pixel(xx, top) == Yellow) {
            right = xx;
            if (left < 0)
                left = xx;
        }
    }
    EXPECT_EQ(QRect(QPoint(left, top), QPoint(right, bottom)), area);
    int broken = 0;
    for (int xx = left; xx <= right; ++xx)
        broken += (shot.pixel(xx, top) != Yellow) + (shot.pixel(xx, bottom) != Yellow);
    for (int y = top; y <= bottom; ++y)
        broken += (shot.pixel(left, y) != Yellow) + (shot.pixel(right, y) != Yellow);
    EXPECT_EQ(broken, 0);
    // One device pixel (k rounded) wide: the next row inward is not yellow
    // in the frame's middle.
    EXPECT_NE(shot.pixel(x, top + deviceWidth(1, k)), Yellow);
}
