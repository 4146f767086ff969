// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start builds first what the start shows and the rest once
// the first picture is out (or sooner when needed). Both ways must end in
// the same window, and every part built late must work first thing.
#include "app/program/startprofile.h"
#include "app/window/controls.h"
#include "app/window/startpicture.h"
#include "app/window/windowscale.h"
#include "putoff_fixture.h"

#include <QClipboard>
#include <QLayout>
#include <QPlainTextEdit>
#include <QRegularExpression>

using namespace putoff;

TEST(PutOffWindow, HiddenPartsComeAfterTheFirstPaint)
{
    MainWindow window(nullptr, {.putOff = true});
    EXPECT_FALSE(window.complete());
    for (const char* late : {"HilfePanel", "Memo2", "PanelGroupFu", "Fu5", "EditFormel", "LabelTitel", "ZoomLabel1",
                             "Zeichenflaeche2"})
        EXPECT_EQ(window.findChild<QWidget*>(QLatin1String(late)), nullptr) << late;
    for (const char* early : {"ZeichenFlaeche1", "StartPanel", "SpeedButton1", "ButStart2", "ButHilfe", "ListBoxTaste"})
        EXPECT_NE(window.findChild<QWidget*>(QLatin1String(early)), nullptr) << early;
    showAndWait(window);
    EXPECT_TRUE(window.complete());
    EXPECT_NE(window.findChild<QWidget*>(QStringLiteral("Memo2")), nullptr);
}

// The same controls, texts, places, fonts, stacking and tab order as a window
// built at once, also when the scale changed before the rest was built.
TEST(PutOffWindow, EndsUpAsTheWindowBuiltAtOnce)
{
    for (double k : {1.0, 0.8}) {
        MainWindow atOnce;
        MainWindow late(nullptr, {.putOff = true});
        atOnce.windowScale().setFixedScale(k);
        late.windowScale().setFixedScale(k);
        late.buildPutOff();
        for (const ControlSpec& row : controlTable())
            EXPECT_EQ(describe(late, row).toStdString(), describe(atOnce, row).toStdString()) << "k = " << k;
        EXPECT_EQ(tabOrder(late), tabOrder(atOnce));
        EXPECT_EQ(menuEntries(late.control(Control::ZeichenFlaeche1)),
                  menuEntries(atOnce.control(Control::ZeichenFlaeche1)));
    }
}

// The start as first painted, with the rest not built, is the window built
// at once to the pixel; also at another scale.
TEST(PutOffWindow, StartScreenIsTheWindowBuiltAtOnce)
{
    for (double k : {1.0, 1.5}) {
        MainWindow atOnce;
        MainWindow late(nullptr, {.putOff = true});
        for (MainWindow* w : {&atOnce, &late}) {
            w->windowScale().setFixedScale(k);
            w->layout()->activate();
        }
        // The process's first text at a new size comes out a shade apart
        // from the same text drawn again, built late or not: drawn once first.
        atOnce.grab();
        const QImage shots[2] = {atOnce.grab().toImage(), late.grab().toImage()};
        EXPECT_FALSE(late.complete());
        ASSERT_EQ(shots[1].size(), shots[0].size());
        for (int y = 0; y < shots[0].height(); ++y)
            for (int x = 0; x < shots[0].width(); ++x)
                ASSERT_EQ(shots[1].pixel(x, y), shots[0].pixel(x, y)) << x << "," << y << " k = " << k;
        // Not an empty page: the start picture's centre is there (the picture
        // button shows picture column x + 15, row y + 4).
        if (k == 1.0) {
            const QPoint centre = late.control(Control::SpeedButton1)->mapTo(&late, QPoint(304, 175));
            EXPECT_EQ(QColor(shots[1].pixel(centre)), QColor(startPicture(1.0).pixel(319, 179))) << centre.x() << "," << centre.y();
        }
    }
}

// At start the lesson picture is only the background around the start
// panel; it is painted without making the picture's pixels, to the same
// pixels as the picture made, also at scales whose device edges fall
// between logical pixels. The first lesson makes them.
TEST(PutOffWindow, TheBlankLessonPictureIsPaintedAsTheMadeOne)
{
    for (double k : {1.0, 1.12, 1.5, 0.8}) {
        MainWindow window(nullptr, {.putOff = true});
        window.windowScale().setFixedScale(k);
        window.layout()->activate();
        Surface& picture = window.core().ZeichenFlaeche1;
        ASSERT_TRUE(picture.isBlank()) << "k = " << k;
        window.grab();  // the first text at a new size, drawn once first
        const QImage blank = window.grab().toImage();
        EXPECT_TRUE(picture.isBlank()) << "painting the start made the picture, k = " << k;
        picture.image();  // made, in the background colour
        EXPECT_FALSE(picture.isBlank());
        const QImage made = window.grab().toImage();
        ASSERT_EQ(blank.size(), made.size());
        for (int y = 0; y < made.height(); ++y)
            for (int x = 0; x < made.width(); ++x)
                ASSERT_EQ(blank.pixel(x, y), made.pixel(x, y)) << x << "," << y << " k = " << k;
        // The picture shows around the start panel: its last column and row.
        QWidget* box = window.control(Control::ZeichenFlaeche1);
        const QPoint corner = box->mapTo(&window, QPoint(box->width() - 1, box->height() - 1));
        EXPECT_EQ(made.pixel(corner), color::Background) << "k = " << k;
    }
    MainWindow shown(nullptr, {.putOff = true});
    showAndWait(shown);
    EXPECT_TRUE(shown.complete());
    EXPECT_TRUE(shown.core().ZeichenFlaeche1.isBlank());
    button(shown, Control::ButStart1)->click();
    EXPECT_FALSE(shown.core().ZeichenFlaeche1.isBlank());
    EXPECT_NE(shown.core().ZeichenFlaeche1.pixel(400, 300), color::Background);  // the lesson's black ground
}

// At a scale other than 1 the start picture is drawn on another thread; the
// button shows exactly the picture drawn here, and at 1 the built-in one.
// Drawn after other pictures, so that a pixel left to whatever memory held
// would show.
TEST(PutOffWindow, TheStartPictureAtAnotherScaleIsTheOneDrawnHere)
{
    MainWindow window(nullptr, {.putOff = true});
    auto* button = dynamic_cast<PictureButton*>(window.control(Control::SpeedButton1));
    ASSERT_NE(button, nullptr);
    for (double k : {1.12, 0.8, 1.5, 1.12}) {
        window.windowScale().setFixedScale(k);
        const QImage shown = button->picture();
        const QImage here = makeStartPicture(k);
        ASSERT_EQ(shown.size(), here.size()) << "k = " << k;
        EXPECT_TRUE(shown == here) << "k = " << k;
        window.windowScale().setFixedScale(1.0);
    }
    EXPECT_TRUE(button->picture() == startPicture(1.0));
    EXPECT_EQ(button->picture().size(), QSize(StartPictureWidth, StartPictureHeight));
}

// What the program does: shown, then every late part used first thing.
TEST(PutOffWindow, LatePartsWorkFirstThingAfterStart)
{
    MainWindow window(nullptr, {.putOff = true});
    showAndWait(window);
    button(window, Control::ButStart1)->click();
    EXPECT_FALSE(window.control(Control::LabelTitel)->isHidden());

    button(window, Control::ButHilfe)->click();
    EXPECT_TRUE(window.control(Control::HilfePanel)->isVisible());
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(window.control(Control::Memo2))->toPlainText(),
              helpLines().join(QLatin1Char('\n')));
    button(window, Control::ButHilfeZurueck)->click();
    EXPECT_FALSE(window.control(Control::HilfePanel)->isVisible());

    button(window, Control::ButFunktionWaehlen)->click();
    EXPECT_TRUE(window.control(Control::PanelGroupFu)->isVisible());
    EXPECT_TRUE(window.control(Control::Fu5)->isVisible());
    EXPECT_TRUE(button(window, Control::Fu5)->text().contains(QStringLiteral("4.3 x")));
    QTest::mouseClick(window.control(Control::Fu3), Qt::LeftButton, {}, QPoint(8, 8));
    button(window, Control::ButOK)->click();
    EXPECT_FALSE(window.control(Control::PanelGroupFu)->isVisible());
    EXPECT_EQ(window.core().s.FunktionsNummer, 3);

    // The picture's context menu copies the picture.
    QWidget* box = window.control(Control::ZeichenFlaeche1);
    EXPECT_EQ(box->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_FALSE(box->actions().isEmpty());
    box->actions().first()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              window.core().ZeichenFlaeche1.image().convertToFormat(QImage::Format_RGB32));
}

// A click before the rest is built (never shown here) builds it at once, and
// the creation captions kept for it arrive.
TEST(PutOffWindow, NeedBeforeTheFirstPaintBuildsAtOnce)
{
    MainWindow window(nullptr, {.putOff = true});
    ASSERT_FALSE(window.complete());
    button(window, Control::ButStart2)->click();
    EXPECT_TRUE(window.complete());
    EXPECT_FALSE(window.control(Control::LabelTitel)->isHidden());
    MainWindow atOnce;
    EXPECT_EQ(button(window, Control::Fu5)->text(), button(atOnce, Control::Fu5)->text());
    EXPECT_FALSE(button(window, Control::Fu5)->text().isEmpty());
}

// The start-up profile names the window's phases in order, the first paint
// among them, and "ready" only once the rest is built.
TEST(PutOffWindow, StartProfileMarksTheFirstPaintBeforeReady)
{
    qputenv("TALWEDLER_START_PROFILE", "1");
    const auto profile = StartProfile::fromEnvironment();
    qunsetenv("TALWEDLER_START_PROFILE");
    ASSERT_NE(profile, nullptr);
    testing::internal::CaptureStderr();
    {
        MainWindow window(nullptr, {.putOff = true, .profile = profile.get()});
        showAndWait(window);
        for (int i = 0; i < 50 && !window.complete(); ++i)
            QTest::qWait(10);
    }
    const QString out = QString::fromStdString(testing::internal::GetCapturedStderr());
    QStringList phases;
    static const QRegularExpression line(QStringLiteral("^start-profile: (.+) [0-9.]+ ms \\(\\+[0-9.]+\\) cpu [0-9.]+ ms rss [0-9.]+ MB$"),
                                         QRegularExpression::MultilineOption);
    for (auto m = line.globalMatch(out); m.hasNext();)
        phases << m.next().captured(1);
    EXPECT_EQ(phases.join(QStringLiteral(" | ")).toStdString(),
              "controls | wiring | context menu and scale | window built | paint | painted | ready")
        << out.toStdString();
}
