// SPDX-License-Identifier: GPL-3.0-or-later
// The program's start builds first what the start shows and the rest once
// the first picture is out (or sooner when needed). Both ways must end in
// the same window, and every part built late must work first thing.
#include "app/lessonmenu.h"
#include "app/mainwindow.h"
#include "app/startpicture.h"
#include "app/startprofile.h"
#include "app/windowscale.h"
#include "core/layout.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Everything of a control the user or a screen reader can tell apart.
QString describe(MainWindow& w, const ControlSpec& row)
{
    QWidget* c = w.control(row.id);
    const int stack = c->parentWidget()->children().indexOf(c);
    return QStringLiteral("%1 %2 parent=%3 geometry=%4,%5 %6x%7 hidden=%8 enabled=%9 caption=%10 font=%11 "
                          "name=%12 focus=%13 colour=%14 stack=%15")
        .arg(QLatin1String(row.name), QLatin1String(c->metaObject()->className()), c->parentWidget()->objectName())
        .arg(c->x()).arg(c->y()).arg(c->width()).arg(c->height())
        .arg(c->isHidden()).arg(c->isEnabled())
        .arg(w.ui().caption(row.id), c->font().toString(), c->accessibleName())
        .arg(int(c->focusPolicy()))
        .arg(c->palette().color(QPalette::WindowText).name())
        .arg(stack);
}

// The order Tab goes through the controls that take the focus.
QString tabOrder(MainWindow& w)
{
    QStringList names;
    QWidget* c = &w;
    int steps = 0;
    do {
        if ((c->focusPolicy() & Qt::TabFocus) && !c->objectName().isEmpty())
            names << c->objectName();
        c = c->nextInFocusChain();
    } while (c != &w && ++steps < 500);
    return names.join(QLatin1Char(' '));
}

QString menuEntries(QWidget* box)
{
    QStringList texts;
    for (QAction* a : box->actions())
        texts << (a->isSeparator() ? QStringLiteral("--") : a->text());
    return texts.join(QLatin1Char('|'));
}

void showAndWait(MainWindow& w)
{
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
}

QAbstractButton* button(MainWindow& w, Control c)
{
    return qobject_cast<QAbstractButton*>(w.control(c));
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A lesson away from its start: the second lesson, a function of its own
// choice, the points moved and closer together.
QString savedLesson(const QTemporaryDir& dir)
{
    MainWindow saver;
    button(saver, Control::ButStart2)->click();
    button(saver, Control::ButFunktionWaehlen)->click();
    button(saver, Control::Fu4)->click();
    button(saver, Control::ButOK)->click();
    for (Control c : {Control::ButRechts, Control::ButRechts, Control::ButRechts, Control::ButPunkteZusammen})
        button(saver, c)->click();
    const QString path = dir.filePath(QStringLiteral("lektion.talwedler"));
    saver.lessonMenu().setFileChooser([path](LessonMenu::Chooser) { return path; });
    saver.lessonMenu().saveAction()->trigger();
    return path;
}

QStringList shownMessages;
void keepMessage(const QString& text)
{
    shownMessages << text;
}

}  // namespace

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

// The lesson entries of the picture's menu, used before the rest is built:
// saving says there is nothing to save yet, opening builds the rest and
// leaves the window as one built at once that opened the same file, and
// saving it again writes what that window writes.
TEST(PutOffWindow, LessonMenuWorksBeforeTheRestIsBuilt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = savedLesson(dir);
    ASSERT_FALSE(contents(file).isEmpty());

    MainWindow late(nullptr, {.putOff = true});
    QStringList told;
    late.lessonMenu().setMessageHook([&](const QString& text) { told << text; });
    QString chosen = dir.filePath(QStringLiteral("leer.talwedler"));
    late.lessonMenu().setFileChooser([&](LessonMenu::Chooser) { return chosen; });
    late.lessonMenu().saveAction()->trigger();
    EXPECT_EQ(told, QStringList{QStringLiteral("Es läuft noch keine Lektion, die gespeichert werden könnte.")});
    EXPECT_FALSE(QFile::exists(chosen));

    chosen = file;
    late.lessonMenu().openAction()->trigger();
    EXPECT_TRUE(late.complete());
    MainWindow atOnce;
    ASSERT_TRUE(atOnce.lessonMenu().openFile(file));
    EXPECT_EQ(late.core().s.FunktionsNummer, 4);
    EXPECT_EQ(late.core().s.Xo, atOnce.core().s.Xo);
    for (const ControlSpec& row : controlTable())
        EXPECT_EQ(describe(late, row).toStdString(), describe(atOnce, row).toStdString());

    chosen = dir.filePath(QStringLiteral("spaet.talwedler"));
    late.lessonMenu().saveAction()->trigger();
    atOnce.lessonMenu().setFileChooser([&](LessonMenu::Chooser) { return dir.filePath(QStringLiteral("gleich.talwedler")); });
    atOnce.lessonMenu().saveAction()->trigger();
    EXPECT_EQ(told.size(), 1);
    EXPECT_EQ(contents(chosen), contents(dir.filePath(QStringLiteral("gleich.talwedler"))));
    EXPECT_FALSE(contents(chosen).isEmpty());
}

// Ctrl+O and Ctrl+S, the first keys after start.
TEST(PutOffWindow, LessonKeysWorkFirstThingAfterStart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = savedLesson(dir);
    MainWindow window(nullptr, {.putOff = true});
    showAndWait(window);
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window);
    QString chosen = file;
    window.lessonMenu().setFileChooser([&](LessonMenu::Chooser) { return chosen; });
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(window.core().s.FunktionsNummer, 4);
    EXPECT_TRUE(window.control(Control::StartPanel)->isHidden());
    chosen = dir.filePath(QStringLiteral("wieder.talwedler"));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(contents(chosen), contents(file));
}

// A lesson file named on the command line opens once the window shows; a
// broken one says why and leaves the start as it was.
TEST(PutOffWindow, LessonFileGivenAtStartOpens)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = savedLesson(dir);
    const QString broken = dir.filePath(QStringLiteral("kaputt.talwedler"));
    QFile out(broken);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(contents(good).left(40));
    out.close();

    struct Case {
        QString file;
        bool opens;
    };
    for (const Case& c : {Case{good, true}, Case{broken, false}}) {
        shownMessages.clear();
        MainWindow window(nullptr, {.putOff = true});
        window.ui().setMessageHook(keepMessage);
        window.openLessonAtStart(c.file);
        showAndWait(window);
        EXPECT_TRUE(window.complete());
        EXPECT_EQ(window.control(Control::StartPanel)->isHidden(), c.opens) << c.file.toStdString();
        EXPECT_EQ(window.core().s.FunktionsNummer == 4, c.opens);
        EXPECT_EQ(shownMessages.size(), c.opens ? 0 : 1);
        if (!c.opens && !shownMessages.isEmpty()) {
            EXPECT_TRUE(shownMessages[0].contains(QStringLiteral("kaputt.talwedler"))) << shownMessages[0].toStdString();
        }
    }
}

// The function panel's late parts: Abbrechen, Escape, and typing into the
// formula choosing the own function.
TEST(PutOffWindow, FunctionPanelCancelsFirstThingAfterStart)
{
    MainWindow window(nullptr, {.putOff = true});
    showAndWait(window);
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window);
    button(window, Control::ButStart1)->click();
    const int before = window.core().s.FunktionsNummer;
    ASSERT_NE(before, 3);

    button(window, Control::ButFunktionWaehlen)->click();
    button(window, Control::Fu3)->click();
    button(window, Control::ButAbbrechen)->click();
    EXPECT_FALSE(window.control(Control::PanelGroupFu)->isVisible());
    EXPECT_EQ(window.core().s.FunktionsNummer, before);

    button(window, Control::ButFunktionWaehlen)->click();
    auto* formula = qobject_cast<QLineEdit*>(window.control(Control::EditFormel));
    formula->setFocus();
    QTest::keyClicks(formula, QStringLiteral("x^2"));
    EXPECT_TRUE(button(window, Control::Fu6)->isChecked());
    QTest::keyClick(formula, Qt::Key_Escape);
    EXPECT_FALSE(window.control(Control::PanelGroupFu)->isVisible());
    EXPECT_FALSE(button(window, Control::Fu6)->isChecked());
    EXPECT_EQ(formula->text(), QString());
    EXPECT_EQ(window.core().s.FunktionsNummer, before);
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
