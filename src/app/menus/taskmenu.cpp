// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menus/taskmenu.h"

#include "app/menus/classdialog.h"
#include "app/menus/lessonmenu.h"
#include "app/menus/taskdialog.h"
#include "app/menus/windowcommand.h"
#include "app/window/mainwindow.h"
#include "document/taskmaking.h"
#include "lesson/taskwork.h"
#include "session/session.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

// Returns the chosen path, or an empty string when the dialog is cancelled; saveTask takes the
// empty string as a silent end.
QString chooseTaskFile(QWidget* parent)
{
    QFileDialog dialog(parent, QCoreApplication::translate("TaskMenu", "Als Aufgabe speichern"), QDir::homePath(), QCoreApplication::translate("TaskMenu", "Talwedler-Lektionen (*.talwedler)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added only to a name typed without a suffix: "Test1" comes back as "Test1.talwedler".
    dialog.setDefaultSuffix(QStringLiteral("talwedler"));
    dialog.selectFile(QCoreApplication::translate("TaskMenu", "Aufgabe.talwedler"));
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().constFirst() : QString();
}

// A student's lesson in a window of its own that cannot save.
void openStudent(const QString& path)
{
    // Has no parent and nobody keeps the pointer, so WA_DeleteOnClose is what frees the window.
    auto* window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->lessonMenu().saveAction()->setEnabled(false);
    window->show();
    window->lessonMenu().openFile(path);
    // The name comes out of the loaded lesson, so the title can only be set after openFile has
    // run.
    window->setWindowTitle(QCoreApplication::translate("TaskMenu", "%1 – nur ansehen").arg(window->core().s.work.name));
}
}  // namespace

TaskMenu::TaskMenu(QWidget* window, QWidget* pictureBox, QVBoxLayout* layout, Session& core)
    : QObject(window), window_(window), core_(core)
{
    saveTask_ = addWindowCommand(this, window, QCoreApplication::translate("TaskMenu", "Als Aufgabe speichern …"), {}, [this] { saveTask(); });
    class_ = addWindowCommand(this, window, QCoreApplication::translate("TaskMenu", "Klassenübersicht …"), {}, [this] { chooseClass(); });
    addMenuSection(this, pictureBox, {saveTask_, class_});
    banner_ = new QLabel(window);
    banner_->setWordWrap(true);
    banner_->setMargin(4);
    // Stays hidden until a refresh() finds a summary to show.
    banner_->hide();
    layout->insertWidget(0, banner_);
}

void TaskMenu::refresh()
{
    // An empty summary stands for "no task open" and hides the line; refresh() keeps no state of
    // its own about the task.
    const QString text = taskSummary(core_.s);
    banner_->setVisible(!text.isEmpty());
    if (banner_->text() != text)
        banner_->setText(text);
}

// True means the caller may go on: no task is open, a name is already there, or one was just
// entered. A name once stored is not asked for again while it stays in the session.
bool TaskMenu::askName()
{
    if (!core_.s.task || !core_.s.work.name.isEmpty())
        return true;
    const QString name = askName_ ? askName_()
                                  : QInputDialog::getText(window_, QStringLiteral("Talwedler"), QCoreApplication::translate("TaskMenu", "Dein Name (er wird mit der Aufgabe gespeichert):"));
    // A name of blanks only counts as cancelled, so an empty name is never stored and the next
    // call asks again.
    if (name.trimmed().isEmpty())
        return false;
    // Trimmed before it is cut, so leading blanks don't use up the 100 characters: "  Mia " is
    // stored as "Mia".
    core_.s.work.name = name.trimmed().left(100);
    return true;
}

void TaskMenu::saveTask()
{
    if (!lessonRunning(core_)) {
        QMessageBox::information(window_, QStringLiteral("Talwedler"), QCoreApplication::translate("TaskMenu", "Es läuft noch keine Lektion, die eine Aufgabe werden könnte."));
        return;
    }
    const std::optional<TaskSettings> settings = askTaskSettings(window_, core_.s);
    // Cancelling here or in the file dialog below leaves before saveTaskFile, so nothing has been
    // written.
    if (!settings)
        return;
    const QString path = chooseTaskFile(window_);
    if (path.isEmpty())
        return;
    // An empty string means success; any other text is the reason shown to the user.
    const QString error = saveTaskFile(core_.s, *settings, path);
    if (!error.isEmpty())
        QMessageBox::warning(window_, QStringLiteral("Talwedler"), QCoreApplication::translate("TaskMenu", "Die Aufgabe konnte nicht gespeichert werden: %1").arg(error));
}

void TaskMenu::chooseClass()
{
    const QString folder = QFileDialog::getExistingDirectory(window_, QCoreApplication::translate("TaskMenu", "Klassenübersicht: Ordner der Schülerdateien"), QDir::homePath(),
                                                             QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (!folder.isEmpty())
        showClass(folder);
}

void TaskMenu::showClass(const QString& folder)
{
    // The folder is read completely before the dialog is built, since its result is a constructor
    // argument. openStudent is handed over as the callback that opens a student's file.
    auto* dialog = new ClassDialog(window_, ClassDialog::readWithProgress(window_, folder), openStudent);
    // show() returns at once and the local pointer is lost, so the dialog has to delete itself
    // when closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}
