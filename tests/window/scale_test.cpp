// SPDX-License-Identifier: GPL-3.0-or-later
// The window's design scale: the fit rule, the zoom steps, every control
// and font at k times the design, the zoom keys and menu entries, and the
// command-line options that choose the start scale.
#include "window_fixture.h"

#include "app/menus/pictureexport.h"
#include "app/program/options.h"
#include "app/window/controls.h"
#include "app/window/designscale.h"
#include "app/window/keyfilter.h"
#include "app/window/layout.h"
#include "app/window/windowscale.h"
#include "base/keystate.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QContextMenuEvent>
#include <QApplication>
#include <QFontInfo>

TEST(DesignScale, ControlsExtentAndFit)
{
    EXPECT_EQ(controlsExtent(), QSize(1137, 722));
    struct Case {
        QSize client;
        double ceiling, k;
    };
    const Case cases[] = {
        {{1024, 745}, 1.0, 0.90},  // 1024 x 768 under a title bar: the width decides
        {{1366, 745}, 1.0, 1.0},   // 1366 x 768: the design as it is
        {{1280, 697}, 1.0, 0.96},  // 1280 x 720: the height decides
        {{1184, 774}, 1.0, 1.0},   // the designed client area
        {{1920, 1080}, 3.0, 1.49}, // full screen: as large as fits
        {{1920, 1080}, 1.0, 1.0},
        {{800, 600}, 1.0, 0.70},
        {{400, 300}, 1.0, MinDesignScale},
        {{3840, 2160}, 2.0, 2.0},
        // Upward to the surface's limit; from 1 up to 1.1 the design stays.
        {{1366, 745}, maxScaleAt(1), 1.0},    // 1366 x 768 maximised: fits at 1.03
        {{1250, 795}, maxScaleAt(1), 1.0},    // fits at 1.09
        {{1251, 795}, maxScaleAt(1), 1.10},   // fits at 1.1
        {{1920, 1057}, maxScaleAt(1), 1.46},  // 1920 x 1080 maximised
        {{3840, 2137}, maxScaleAt(1), 2.95},  // 3840 x 2160 maximised at ratio 1
        {{1920, 1057}, maxScaleAt(2), 1.46},  // the same screen at ratio 2
        {{3840, 2160}, maxScaleAt(2), 2.0},   // ratio 2: the surface's 4 device pixels
        {{9000, 6000}, maxScaleAt(1), MaxDesignScale},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(fitScale(c.client, c.ceiling), c.k) << c.client.width() << "x" << c.client.height();
    EXPECT_DOUBLE_EQ(maxScaleAt(1), 3.0);
    EXPECT_DOUBLE_EQ(maxScaleAt(2), 2.0);
    EXPECT_DOUBLE_EQ(maxScaleAt(1.25), 3.0);
}

TEST(DesignScale, WindowKeptInsideTheScreen)
{
    const QRect room(0, 30, 1366, 700);  // free area under a panel, frame removed
    struct Case {
        QRect want, kept;
    };
    const Case cases[] = {
        {{100, 100, 800, 500}, {100, 100, 800, 500}},    // fits: unchanged
        {{200, 40, 1776, 1161}, {0, 30, 1366, 700}},     // larger: the whole room
        {{900, 500, 800, 500}, {566, 230, 800, 500}},    // hangs over: moved in
        {{-50, 10, 600, 400}, {0, 30, 600, 400}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keptInside(c.want, room), c.kept);
    EXPECT_EQ(scaledExtent(1.0), QSize(1137, 722));
    EXPECT_EQ(scaledExtent(1.5), QSize(1706, 1083));
}

TEST(DesignScale, ZoomStepsAndScaledPlaces)
{
    EXPECT_DOUBLE_EQ(zoomInStep(1.0), 1.1);
    EXPECT_DOUBLE_EQ(zoomInStep(0.9), 1.0);
    EXPECT_DOUBLE_EQ(zoomInStep(0.93), 1.0);  // a fitted scale goes to the next step
    EXPECT_DOUBLE_EQ(zoomInStep(MaxDesignScale), MaxDesignScale);
    EXPECT_DOUBLE_EQ(zoomOutStep(1.0), 0.9);
    EXPECT_DOUBLE_EQ(zoomOutStep(1.49), 1.25);
    EXPECT_DOUBLE_EQ(zoomOutStep(MinDesignScale), MinDesignScale);
    // ButRechts 991, 331, 138 x 25 at 1.5: edges 1487 and 1694 (991 * 1.5 =
    // 1486.5 rounds up), 497 and 534.
    EXPECT_EQ(scaledGeometry(layoutOf(Control::ButRechts), 1.5), QRect(1487, 497, 207, 37));
    EXPECT_EQ(scaledGeometry(layoutOf(Control::ButRechts), 1.0), QRect(991, 331, 138, 25));
    EXPECT_EQ(scaledPixelSize(11, 1.5), 17);
    EXPECT_EQ(scaledPixelSize(27, 0.6), 16);
    EXPECT_EQ(scaledPixelSize(11, 1.0), 11);
}

namespace {

class ScaleTest : public WindowTest {
protected:
    WindowScale& scale() { return window->windowScale(); }
    QWidget* box() { return find("ZeichenFlaeche1"); }
    QAction* menuEntry(const QString& text)
    {
        for (QAction* a : box()->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    // Every control at k: places from the table, fonts k times the design.
    void expectLaidOutAt(double k)
    {
        for (const ControlSpec& row : controlTable()) {
            SCOPED_TRACE(row.name);
            QWidget* w = window->control(row.id);
            const QRect want = scaledGeometry(row, k);
            if (qobject_cast<QLabel*>(w)) {
                EXPECT_EQ(w->pos(), want.topLeft());
                EXPECT_GE(w->width(), want.width());
            } else if (row.kind == ControlKind::PaintBox) {
                EXPECT_EQ(w->pos(), want.topLeft());
                EXPECT_NEAR(w->width(), want.width(), 1);
            } else {
                EXPECT_EQ(w->geometry(), want);
            }
            EXPECT_EQ(w->font().pixelSize(), scaledPixelSize(row.font.family ? row.font.pixelSize : 11, k));
        }
    }
};

}  // namespace

TEST_F(ScaleTest, EveryControlAndFontFollowsTheScaleAndBack)
{
    showWindow();
    scale().setFixedScale(1.5);
    EXPECT_DOUBLE_EQ(window->designScale(), 1.5);
    expectLaidOutAt(1.5);
    EXPECT_EQ(window->core().ZeichenFlaeche1.image().size(), QSize(1250, 1059));
    EXPECT_EQ(box()->size(), QSize(1250, 1059));
    // A plain window takes the scaled design size.
    EXPECT_EQ(window->size(), QSize(1776, 1161));

    scale().originalSize();
    expectLaidOutAt(1.0);
    EXPECT_EQ(window->size(), QSize(1184, 774));
    EXPECT_EQ(window->core().ZeichenFlaeche1.image().size(), QSize(833, 706));
}

// While no size was asked for, the window's size decides: the largest k up
// to 1 at which the controls fit.
TEST_F(ScaleTest, FitsTheControlsIntoTheWindow)
{
    showWindow();
    window->resize(1024, 745);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(window->designScale(), 0.9);
    for (const ControlSpec& row : controlTable()) {
        if (row.parent < 0 && row.kind != ControlKind::Label) {
            EXPECT_TRUE(window->rect().contains(window->control(row.id)->geometry())) << row.name;
        }
    }
    window->resize(1366, 745);
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(window->designScale(), 1.0);
    expectLaidOutAt(1.0);
}

// The zoom keys change the scale, never run a key command of the lesson and
// leave key preview as it was.
TEST_F(ScaleTest, ZoomKeysDuringALesson)
{
    showWindow();
    QTest::mouseClick(find("ButStart1"), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), find("ListBoxTaste"));
    window->ui().addLine(Control::ListBoxTaste, QStringLiteral("Marke"));
    const QStringList log = window->ui().lines(Control::ListBoxTaste);
    const double xo = window->core().s.Xo, x = window->core().s.X;
    QWindow* handle = window->windowHandle();

    QTest::keyClick(handle, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(window->designScale(), 1.1);
    QTest::keyClick(handle, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(handle, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(window->designScale(), 0.9);
    QTest::keyClick(handle, Qt::Key_1, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(window->designScale(), 1.0);
    EXPECT_EQ(window->ui().lines(Control::ListBoxTaste), log);
    EXPECT_EQ(window->core().s.Xo, xo);
    EXPECT_EQ(window->core().s.X, x);
    EXPECT_TRUE(window->ui().keyPreview());

    // With key preview off (typing a slope) the keys zoom just the same.
    QTest::mouseClick(find("EditSteigung"), Qt::LeftButton);
    ASSERT_FALSE(window->ui().keyPreview());
    QTest::keyClick(handle, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(window->designScale(), 1.1);
    EXPECT_FALSE(window->ui().keyPreview());
}

TEST_F(ScaleTest, FullScreenTakesTheLargestScaleThatFitsAndReturns)
{
    showWindow();
    QTest::keyClick(window->windowHandle(), Qt::Key_F11);
    QApplication::processEvents();
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_TRUE(scale().fullScreenAction()->isChecked());
    EXPECT_DOUBLE_EQ(window->designScale(), fitScale(window->size(), scale().maxScale()));
    QTest::keyClick(window->windowHandle(), Qt::Key_F11);
    QApplication::processEvents();
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_FALSE(scale().fullScreenAction()->isChecked());
}

// The picture's context menu has the same commands; the exported picture is
// the one drawn at the current scale.
TEST_F(ScaleTest, ContextMenuEntriesAndExportAtTheScale)
{
    showWindow();
    QTest::mouseClick(find("ButStart1"), Qt::LeftButton);
    for (const char* text : {"Vergrößern", "Verkleinern", "Fenster füllen", "Originalgröße", "Vollbild"})
        ASSERT_NE(menuEntry(QString::fromUtf8(text)), nullptr) << text;
    EXPECT_EQ(box()->contextMenuPolicy(), Qt::ActionsContextMenu);
    menuEntry(QStringLiteral("Vergrößern"))->trigger();
    menuEntry(QStringLiteral("Vergrößern"))->trigger();
    EXPECT_DOUBLE_EQ(window->designScale(), 1.25);
    QGuiApplication::clipboard()->clear();
    window->pictureExport().copyAction()->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(1041, 883));  // 833 and 706 times 1.25, snapped
    menuEntry(QStringLiteral("Originalgröße"))->trigger();
    EXPECT_DOUBLE_EQ(window->designScale(), 1.0);
}

TEST(WindowKeys, ScaleKeysAreRecordedButRunNoKeyHandler)
{
    QWidget top;
    KeyState keys;
    int calls = 0;
    KeyFilter filter(keys, &top, [] { return true; }, [&] { ++calls; });
    filter.setWindowKeys(&WindowScale::isScaleKey);
    qApp->installEventFilter(&filter);
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool scaleKey;
    };
    const Case cases[] = {
        {Qt::Key_Plus, Qt::ControlModifier, true},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, true},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, true},
        {Qt::Key_Equal, Qt::ControlModifier, true},
        {Qt::Key_Minus, Qt::ControlModifier, true},
        {Qt::Key_0, Qt::ControlModifier, true},
        {Qt::Key_1, Qt::ControlModifier, true},
        {Qt::Key_F11, Qt::NoModifier, true},
        {Qt::Key_Plus, Qt::NoModifier, false},
        {Qt::Key_0, Qt::NoModifier, false},
        {Qt::Key_1, Qt::NoModifier, false},
        {Qt::Key_Right, Qt::ControlModifier, false},
    };
    for (const Case& c : cases) {
        QKeyEvent press(QEvent::KeyPress, c.key, c.mods);
        EXPECT_EQ(WindowScale::isScaleKey(press), c.scaleKey) << std::hex << c.key;
        const int before = calls;
        QApplication::sendEvent(&top, &press);
        EXPECT_EQ(calls - before, c.scaleKey ? 0 : 1) << std::hex << c.key;
        QKeyEvent release(QEvent::KeyRelease, c.key, c.mods);
        QApplication::sendEvent(&top, &release);
    }
    QKeyEvent f11(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
    QApplication::sendEvent(&top, &f11);
    EXPECT_TRUE(keys.isDown(122));  // still recorded for the key state
    qApp->removeEventFilter(&filter);
}

TEST(StartOptions, ZoomAndFullScreen)
{
    auto parse = [](QStringList args) { return parseCommandLine(QStringList{QStringLiteral("talwedler")} + args); };
    ParsedCommandLine plain = parse({});
    EXPECT_EQ(plain.exitCode, -1);
    EXPECT_EQ(plain.options.zoom, 0.0);
    EXPECT_FALSE(plain.options.fullScreen);

    struct Good {
        QStringList args;
        double zoom;
    };
    for (const Good& g : {Good{{"--zoom", "1.5"}, 1.5}, Good{{"--zoom", "1,25"}, 1.25}, Good{{"--zoom=2"}, 2.0},
                          Good{{"--zoom", "0.6"}, 0.6}, Good{{"--zoom", "3"}, 3.0}}) {
        const ParsedCommandLine p = parse(g.args);
        EXPECT_EQ(p.exitCode, -1) << g.args.join(' ').toStdString();
        EXPECT_DOUBLE_EQ(p.options.zoom, g.zoom) << g.args.join(' ').toStdString();
    }
    EXPECT_TRUE(parse({"--vollbild"}).options.fullScreen);
    const ParsedCommandLine both = parse({"--vollbild", "--zoom", "2"});
    EXPECT_TRUE(both.options.fullScreen);
    EXPECT_DOUBLE_EQ(both.options.zoom, 2.0);

    for (const QStringList& bad : {QStringList{"--zoom", "7"}, QStringList{"--zoom", "0.5"},
                                   QStringList{"--zoom", "groß"}, QStringList{"--zoom", "nan"}, QStringList{"--zoom"}}) {
        const ParsedCommandLine p = parse(bad);
        EXPECT_EQ(p.exitCode, 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(p.err.contains(QStringLiteral("--zoom")) || p.err.contains(QStringLiteral("zoom")))
            << p.err.toStdString();
    }
    EXPECT_TRUE(parse({"--zoom", "7"}).err.startsWith(QStringLiteral("Ungültiger Wert für --zoom")));
}

namespace {

struct PopupLook {
    int fontPixels = 0;
    QSize size;
};

// The picture's context menu as it opens: its font and size, then closed.
PopupLook contextMenuLook(QWidget* box)
{
    PopupLook look;
    QTimer::singleShot(0, box, [&look] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            look = {QFontInfo(menu->font()).pixelSize(), menu->sizeHint()};
            menu->close();
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), box->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(box, &event);
    return look;
}

PopupLook messageLook(QWidget* window)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Talwedler"), QStringLiteral("Die Datei lässt sich nicht öffnen."),
                    QMessageBox::Ok, window);
    return {QFontInfo(box.font()).pixelSize(), box.sizeHint()};
}

}  // namespace

// Menus and dialogs are windows of their own: at k = 1.5 the picture's menu
// and a message take the desktop's font at 1.5 times its size, and back at
// 1 the desktop's own font.
TEST_F(ScaleTest, MenuAndDialogsGrowWithTheScale)
{
    const QFont desktop = QApplication::font();
    showWindow();
    EXPECT_EQ(QApplication::font(), desktop);
    const PopupLook menu1 = contextMenuLook(box()), message1 = messageLook(window.get());
    ASSERT_GT(menu1.fontPixels, 0);
    EXPECT_EQ(menu1.fontPixels, QFontInfo(desktop).pixelSize());

    scale().setFixedScale(1.5);
    const PopupLook menu15 = contextMenuLook(box()), message15 = messageLook(window.get());
    EXPECT_NEAR(menu15.fontPixels, menu1.fontPixels * 1.5, 1);
    EXPECT_NEAR(message15.fontPixels, message1.fontPixels * 1.5, 1);
    EXPECT_GT(menu15.size.width(), menu1.size.width() * 5 / 4);
    EXPECT_GT(menu15.size.height(), menu1.size.height() * 5 / 4);
    EXPECT_GT(message15.size.width(), message1.size.width());
    EXPECT_GT(message15.size.height(), message1.size.height());

    scale().originalSize();
    EXPECT_EQ(QApplication::font(), desktop);
    const PopupLook menuBack = contextMenuLook(box());
    EXPECT_EQ(menuBack.size, menu1.size);
    scale().setFixedScale(1.5);
    window.reset();  // a closed window leaves the desktop's font
    EXPECT_EQ(QApplication::font(), desktop);
}
