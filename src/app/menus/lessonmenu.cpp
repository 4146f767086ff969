// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menus/lessonmenu.h"

#include "app/menus/windowcommand.h"
#include "lesson/lessonopen.h"
#include "print/worksheet.h"
#include "session/session.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace {

// Adds lesson and worksheet commands to the picture's menu and runs them against the shared
// session. Saving and PDF share writeChosen, which checks for a lesson, asks for a path, writes
// and reports a failure. Opening runs inside heard_, so that the step is announced, and printing
// goes through the system's print dialog. File choice and messages each pass through one function
// that a hook can replace. The constructor takes these keys by index, so their order must match
// its commands.
constexpr QKeyCombination LessonKeys[] = {Qt::CTRL | Qt::Key_S, Qt::CTRL | Qt::Key_O, Qt::CTRL | Qt::Key_P};

// What a command that needs a running lesson says before the first one.
const char* const NothingToSave =
    QT_TRANSLATE_NOOP("LessonMenu", "Es läuft noch keine Lektion, die gespeichert werden könnte.");
const char* const NothingToPrint =
    QT_TRANSLATE_NOOP("LessonMenu", "Es läuft noch keine Lektion, deren Arbeitsblatt gedruckt werden könnte.");

// Qt's own dialog, so it speaks the program's language.
QString fileDialog(QWidget* parent, LessonMenu::Chooser kind)
{
    const bool pdf = kind == LessonMenu::Chooser::Pdf;
    const QString title = kind == LessonMenu::Chooser::Open ? QCoreApplication::translate("LessonMenu", "Lektion öffnen")
                          : pdf                             ? QCoreApplication::translate("LessonMenu", "Arbeitsblatt als PDF")
                                                            : QCoreApplication::translate("LessonMenu", "Lektion speichern");
    const QString filter = pdf ? QCoreApplication::translate("LessonMenu", "PDF-Dateien (*.pdf)") : QCoreApplication::translate("LessonMenu", "Talwedler-Lektionen (*.talwedler)");
    QFileDialog dialog(parent, title, QDir::homePath(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (kind != LessonMenu::Chooser::Open) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Completes a name typed without an ending: "Steigung" becomes "Steigung.talwedler".
        dialog.setDefaultSuffix(pdf ? QStringLiteral("pdf") : QStringLiteral("talwedler"));
        dialog.selectFile(pdf ? QCoreApplication::translate("LessonMenu", "Arbeitsblatt.pdf") : QCoreApplication::translate("LessonMenu", "Lektion.talwedler"));
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    // A cancelled dialog gives an empty path, which callers take as the sign to stop without a
    // message.
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().constFirst()
                                                                                   : QString();
}

}  // namespace

LessonMenu::LessonMenu(QWidget* window, QWidget* pictureBox, Session& core, HeardStep heard)
    : QObject(window), window_(window), core_(core), heard_(std::move(heard))
{
    save_ = addCommand(QT_TRANSLATE_NOOP("LessonMenu", "Lektion speichern …"), LessonKeys[0], &LessonMenu::save);
    open_ = addCommand(QT_TRANSLATE_NOOP("LessonMenu", "Lektion öffnen …"), LessonKeys[1], &LessonMenu::open);
    print_ = addCommand(QT_TRANSLATE_NOOP("LessonMenu", "Arbeitsblatt drucken …"), LessonKeys[2], &LessonMenu::print);
    // An empty sequence gives this command no shortcut, so isLessonKey has no entry for it either.
    pdf_ = addCommand(QT_TRANSLATE_NOOP("LessonMenu", "Arbeitsblatt als PDF …"), QKeySequence(), &LessonMenu::pdf);
    // Not a command but a setting: print() and pdf() read its check mark when they write the
    // worksheet, so toggling it runs nothing here.
    solutions_ = new QAction(QCoreApplication::translate("LessonMenu", "Arbeitsblatt mit Lösungen"), this);
    solutions_->setCheckable(true);
    addMenuSection(this, pictureBox, {save_, open_, print_, pdf_, solutions_});
}

QAction* LessonMenu::addCommand(const char* text, const QKeySequence& key, void (LessonMenu::*run)())
{
    // The texts arrive untranslated, only marked by QT_TRANSLATE_NOOP, and are looked up here.
    return addWindowCommand(this, window_, QCoreApplication::translate("LessonMenu", text), {key},
                            [this, run] { (this->*run)(); });
}

// Covers only the commands with a key; a new shortcut must be in LessonKeys to be recognised.
bool LessonMenu::isLessonKey(const QKeyEvent& event)
{
    const QKeyCombination pressed = commandKey(event);
    for (QKeyCombination k : LessonKeys)
        if (k == pressed)
            return true;
    return false;
}

QString LessonMenu::choose(Chooser kind)
{
    return chooser_ ? chooser_(kind) : fileDialog(window_, kind);
}

void LessonMenu::tell(const QString& text)
{
    if (messageHook_)
        messageHook_(text);
    else
        QMessageBox::warning(window_, QStringLiteral("Talwedler"), text);
}

bool LessonMenu::openFile(const QString& path)
{
    bool opened = false;
    // The step hands heard_ the kind of attempt, while success leaves through the captured
    // `opened`. heard_ must therefore run the step before it returns, or the result would still be
    // false and the reference would dangle.
    heard_([&] {
        opened = openLessonFile(core_, path).isEmpty();
        return opened ? Attempt::Open : Attempt::Other;
    });
    return opened;
}

// The text is a marked literal from the top of the file and is translated only when it is needed.
bool LessonMenu::lessonOrSay(const char* nothingYet)
{
    if (lessonRunning(core_))
        return true;
    tell(QCoreApplication::translate("LessonMenu", nothingYet));
    return false;
}

// The lesson is checked first, so nobody picks a file for nothing. An empty path ends quietly; a
// non-empty result of `write` is the reason that fills %1 in `failed`.
void LessonMenu::writeChosen(Chooser kind, const char* nothingYet, const char* failed,
                             const std::function<QString(const QString&)>& write)
{
    if (!lessonOrSay(nothingYet))
        return;
    const QString path = choose(kind);
    if (path.isEmpty())
        return;
    const QString error = write(path);
    if (!error.isEmpty())
        tell(QCoreApplication::translate("LessonMenu", failed).arg(error));
}

void LessonMenu::save()
{
    // beforeSave_ is asked only while a lesson runs and only if it was set. Without a lesson the
    // call falls through to writeChosen, which says so instead of asking a pointless question.
    if (lessonRunning(core_) && beforeSave_ && !beforeSave_())
        return;
    writeChosen(Chooser::Save, NothingToSave,
                QT_TRANSLATE_NOOP("LessonMenu", "Die Lektion konnte nicht gespeichert werden: %1"),
                [this](const QString& path) { return saveLessonFile(core_.s, path); });
}

void LessonMenu::open()
{
    const QString path = choose(Chooser::Open);
    if (!path.isEmpty())
        openFile(path);
}

void LessonMenu::print()
{
    // Printing has no path to choose, so it does not use writeChosen and makes the lesson check
    // itself.
    if (!lessonOrSay(NothingToPrint))
        return;
    QPrinter printer(QPrinter::HighResolution);
    // The layout is set before the dialog opens, so the dialog starts from the worksheet's page.
    printer.setPageLayout(worksheetPageLayout());
    printer.setDocName(QCoreApplication::translate("LessonMenu", "Talwedler-Arbeitsblatt"));
    QPrintDialog dialog(&printer, window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Painting starts only after the dialog was accepted, as the printer then holds the user's
    // choices.
    paintWorksheet(printer, core_.s, solutions_->isChecked());
}

void LessonMenu::pdf()
{
    writeChosen(Chooser::Pdf, NothingToPrint,
                QT_TRANSLATE_NOOP("LessonMenu", "Das Arbeitsblatt konnte nicht geschrieben werden: %1"),
                [this](const QString& path) { return writeWorksheetPdf(core_.s, solutions_->isChecked(), path); });
}
