// SPDX-License-Identifier: GPL-3.0-or-later
// A task in the window: the line above the picture and the picture's
// description, the name asked once on saving, and the overview window.
#include "window_fixture.h"

#include "app/menus/classdialog.h"
#include "app/menus/lessonmenu.h"
#include "app/menus/taskmenu.h"
#include "document/lessonfields.h"
#include "document/lessonio.h"
#include "document/taskmaking.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTemporaryDir>

namespace {

using TaskWindow = WindowTest;

// The file chooser and the name asker are replaced by lambdas, so no dialog opens and each save
// runs to its end inside trigger().
TEST_F(TaskWindow, TaskShowsAndTheNameIsAskedOnce)
{
    QTemporaryDir dir;
    showWindow();
    QLabel* banner = window->taskMenu().banner();
    QTest::mouseClick(find("ButStart1"), Qt::LeftButton);
    EXPECT_FALSE(banner->isVisible()) << "no task, no line";
    const QString task = dir.filePath(QStringLiteral("aufgabe.talwedler"));
    // An empty string from saveTaskFile means success, anything else is the error text. The two
    // asked slopes, 10 and 5, are what the banner counts below as "0 von 2".
    ASSERT_EQ(saveTaskFile(window->core().s, {QStringLiteral("Breiten"), QStringLiteral("Finde beide."), {10, 5}, true, false}, task),
              QString());
    ASSERT_TRUE(window->lessonMenu().openFile(task));
    EXPECT_TRUE(banner->isVisible());
    EXPECT_EQ(banner->text(), "Aufgabe: Breiten\nFinde beide.\n0 von 2 Steigungen gefunden");
    QWidget* box = find("ZeichenFlaeche1");
    // Only the beginning is compared, since the description may go on after the progress line.
    EXPECT_TRUE(box->accessibleDescription().startsWith(QStringLiteral("Aufgabe: Breiten\nFinde beide.\n0 von 2")))
        << box->accessibleDescription().toStdString();

    int asked = 0;
    // The blanks around the name are deliberate: the file must hold "Ada", so the name is trimmed
    // on its way from the asker to the lesson.
    window->taskMenu().setNameAsker([&asked] { ++asked; return QStringLiteral(" Ada "); });
    const QString saved = dir.filePath(QStringLiteral("ada.talwedler"));
    window->lessonMenu().setFileChooser([saved](LessonMenu::Chooser) { return saved; });
    window->lessonMenu().saveAction()->trigger();
    // The second save finds the name already in work.name and must not ask again, which is why the
    // counter stays at 1.
    window->lessonMenu().saveAction()->trigger();
    EXPECT_EQ(asked, 1);
    // The name is checked in the file read back from disk, not in the window's state. The lesson
    // has to be asserted before it is dereferenced, because a failed reading leaves it empty and
    // gives only a message.
    const LessonReading r = readLessonFile(saved);
    ASSERT_TRUE(r.lesson) << r.message.toStdString();
    EXPECT_EQ(r.lesson->state->work.name, "Ada");

    // A cancelled name saves nothing.
    window->core().s.work.name.clear();
    // A null string stands for a cancelled question. The name was cleared just before, otherwise
    // the stored "Ada" would be used, the asker would not run and the file would be written.
    window->taskMenu().setNameAsker([] { return QString(); });
    const QString never = dir.filePath(QStringLiteral("nie.talwedler"));
    window->lessonMenu().setFileChooser([never](LessonMenu::Chooser) { return never; });
    window->lessonMenu().saveAction()->trigger();
    EXPECT_FALSE(QFile::exists(never));
}

// The found column sorts by its number: "10 von 12" after "9 von 12".
TEST_F(TaskWindow, OverviewTableSortsByNumber)
{
    ClassOverview o;
    // The numbers are chosen so that text and number order differ: as text, ascending order would
    // be 10, 2, 9; as numbers it is 2, 9, 10.
    for (int found : {10, 9, 2})
        o.rows.push_back({QStringLiteral("S%1").arg(found), found, 12, 0, false, QDateTime(), QString()});
    // The dialog is a child of the window but lives on the stack. It is destroyed when the test
    // body ends, before TearDown deletes the window, so it is not deleted twice.
    ClassDialog dialog(window.get(), o, {});
    QTableWidget* t = dialog.table();
    ASSERT_EQ(t->rowCount(), 3);
    t->sortByColumn(1, Qt::AscendingOrder);
    EXPECT_EQ(t->item(0, 1)->text(), "2 von 12");
    EXPECT_EQ(t->item(1, 1)->text(), "9 von 12");
    EXPECT_EQ(t->item(2, 1)->text(), "10 von 12");
    // The name column sorts as text: descending gives S9, S2, S10, while a sort by number would
    // put S10 first.
    t->sortByColumn(0, Qt::DescendingOrder);
    EXPECT_EQ(t->item(0, 0)->text(), "S9");
}

// A double click on a student opens that lesson in a window of its own
// that only shows it: the student's Xo, and no saving over the file.
TEST_F(TaskWindow, DoubleClickShowsTheStudentsLessonReadOnly)
{
    QTemporaryDir dir;
    showWindow();
    QTest::mouseClick(find("ButStart1"), Qt::LeftButton);
    const QString task = dir.filePath(QStringLiteral("aufgabe.talwedler"));
    ASSERT_EQ(saveTaskFile(window->core().s, {QStringLiteral("Breiten"), QString(), {10, 5}, true, false}, task), QString());
    ASSERT_TRUE(window->lessonMenu().openFile(task));
    QTest::keyClick(window.get(), Qt::Key_Right);
    // Read after the key and before the save, so this is the position that goes into the student's
    // file.
    const double studentXo = window->core().s.Xo;
    window->taskMenu().setNameAsker([] { return QStringLiteral("Ada"); });
    const QString saved = dir.filePath(QStringLiteral("ada.talwedler"));
    window->lessonMenu().setFileChooser([saved](LessonMenu::Chooser) { return saved; });
    window->lessonMenu().saveAction()->trigger();
    ASSERT_TRUE(QFile::exists(saved));

    window->taskMenu().showClass(dir.path());
    auto* dialog = window->findChild<ClassDialog*>();
    ASSERT_NE(dialog, nullptr);
    QTableWidget* t = dialog->table();
    // The folder holds two files, the task and Ada's lesson, but only the lesson makes a row.
    ASSERT_EQ(t->rowCount(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    // The rectangle is in viewport coordinates, so the clicks below go to the viewport and not to
    // the table itself.
    const QRect cell = t->visualItemRect(t->item(0, 0));
    // An item view accepts a double click only on the cell that was pressed last and treats it as
    // a plain press otherwise. This click makes the cell the pressed one.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, cell.center());
    MainWindow* shown = nullptr;
    // The new window is not reached through the test's window, so it is looked for among all
    // top-level widgets, leaving out the test's own window and hidden ones.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* m = dynamic_cast<MainWindow*>(w); m && m != window.get() && m->isVisible())
            shown = m;
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "Ada – nur ansehen");
    EXPECT_DOUBLE_EQ(shown->core().s.Xo, studentXo);
    EXPECT_FALSE(shown->lessonMenu().saveAction()->isEnabled());
    shown->close();
    dialog->close();
    // Deferred deletes wait for an event loop, and none runs here. Delivering them now removes
    // what the closes gave to deleteLater before the fixture takes the main window down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every asked slope of a task is in view without scrolling, beside a
// full class; the students' table keeps room for several rows.
TEST_F(TaskWindow, OverviewShowsEveryAskedSlopeAtOnce)
{
    ClassOverview o;
    // Thirty rows with 0 to 8 slopes found out of 8, enough to compete with the slope table for
    // height.
    for (int i = 0; i < 30; ++i)
        o.rows.push_back({QStringLiteral("S%1").arg(i), i % 9, 8, i % 3, false, QDateTime(), QString()});
    for (int i = 0; i < 8; ++i)
        o.slopes.push_back({QStringLiteral("x = %1").arg(i - 3), 30 - i, 20 - 2 * i});
    ClassDialog dialog(window.get(), o, {});
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QTableWidget* slopes = dialog.slopeTable();
    ASSERT_EQ(slopes->rowCount(), 8);
    // A maximum of 0 means the scroll bar has no range, so all eight rows fit. The check of the
    // last row's rectangle then makes sure that it is not cut off at the edge.
    EXPECT_EQ(slopes->verticalScrollBar()->maximum(), 0);
    const QRect last = slopes->visualItemRect(slopes->item(7, 0));
    EXPECT_TRUE(slopes->viewport()->rect().contains(last)) << last.y() << "+" << last.height();
    QTableWidget* students = dialog.table();
    EXPECT_GE(students->viewport()->height(), 4 * students->rowHeight(0));
}

}  // namespace
