// SPDX-License-Identifier: GPL-3.0-or-later
// Tasks and the class in the picture's context menu: "Als Aufgabe
// speichern …" and "Klassenübersicht …", the line above the picture that
// shows an open task and its progress, and the student's name asked once
// on saving.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QLabel;
class QVBoxLayout;
class QWidget;
struct Session;

class TaskMenu : public QObject {
public:
    TaskMenu(QWidget* window, QWidget* pictureBox, QVBoxLayout* layout, Session& core);

    QAction* saveTaskAction() const { return saveTask_; }
    QAction* classAction() const { return class_; }
    QLabel* banner() const { return banner_; }

    // Shows the open task, or hides the line when there is none.
    void refresh();
    // With a task open and no name yet, asks for it; false when cancelled.
    bool askName();
    // The overview of a folder, in its own window.
    void showClass(const QString& folder);

    // Replace the dialogs so tests are never blocked.
    void setNameAsker(std::function<QString()> ask) { askName_ = std::move(ask); }

private:
    void saveTask();
    void chooseClass();

    QWidget* window_;
    Session& core_;
    QAction* saveTask_;
    QAction* class_;
    QLabel* banner_;
    std::function<QString()> askName_;
};
