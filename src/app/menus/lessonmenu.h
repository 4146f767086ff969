// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files and worksheets in the picture's context menu: "Lektion
// speichern …" (Ctrl+S), "Lektion öffnen …" (Ctrl+O), "Arbeitsblatt
// drucken …" (Ctrl+P) and "Arbeitsblatt als PDF …". Their keys are window
// shortcuts that never reach the six command keys.
#pragma once

#include "ear/announce.h"

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QKeyEvent;
class QWidget;
struct Session;

class LessonMenu : public QObject {
public:
    enum class Chooser { Save, Open, Pdf };

    // An opened file's lesson is said through `heard`.
    LessonMenu(QWidget* window, QWidget* pictureBox, Session& core, HeardStep heard);

    static bool isLessonKey(const QKeyEvent& event);

    QAction* saveAction() const { return save_; }
    QAction* openAction() const { return open_; }
    QAction* printAction() const { return print_; }
    QAction* pdfAction() const { return pdf_; }
    QAction* solutionsAction() const { return solutions_; }

    // Opens a lesson file; a problem is shown and nothing changes.
    bool openFile(const QString& path);

    // Replace the file dialog and the message box, so tests are never blocked.
    void setFileChooser(std::function<QString(Chooser)> chooser) { chooser_ = std::move(chooser); }
    void setMessageHook(std::function<void(const QString&)> hook) { messageHook_ = std::move(hook); }
    // Asked before "Lektion speichern" chooses a file; false stops it.
    void setBeforeSave(std::function<bool()> ask) { beforeSave_ = std::move(ask); }

private:
    QAction* addCommand(const char* text, const QKeySequence& key, void (LessonMenu::*run)());
    QString choose(Chooser kind);
    void tell(const QString& text);
    // True while a lesson runs; otherwise says nothingYet.
    bool lessonOrSay(const char* nothingYet);
    // Asks for a path and writes there with write (empty or the reason);
    // failed is the message's frame for that reason.
    void writeChosen(Chooser kind, const char* nothingYet, const char* failed,
                     const std::function<QString(const QString&)>& write);
    void save();
    void open();
    void print();
    void pdf();

    QWidget* window_;
    Session& core_;
    HeardStep heard_;
    QAction* save_;
    QAction* open_;
    QAction* print_;
    QAction* pdf_;
    QAction* solutions_;
    std::function<QString(Chooser)> chooser_;
    std::function<void(const QString&)> messageHook_;
    std::function<bool()> beforeSave_;
};
