// SPDX-License-Identifier: GPL-3.0-or-later
// The window built late, used first thing through what came with the
// lesson files and the own function: the lesson menu and its keys, a
// lesson file given at start, the function panel's "Abbrechen" and Escape.
#include "app/menus/lessonmenu.h"
#include "putoff_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace putoff;

namespace {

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
