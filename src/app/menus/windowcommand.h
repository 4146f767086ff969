// SPDX-License-Identifier: GPL-3.0-or-later
// Sections of the picture's context menu whose commands have keys that
// work anywhere in the window, and the test the key filter asks so that
// those keys never reach the six command keys.
#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <functional>
#include <initializer_list>

class QAction;
class QKeyEvent;
class QObject;
class QWidget;

// An action owned by owner, with keys as window shortcuts, that runs run.
QAction* addWindowCommand(QObject* owner, QWidget* window, const QString& text, const QList<QKeySequence>& keys,
                          std::function<void()> run);
// A separator (owned by owner), then the actions, in the box's context menu.
void addMenuSection(QObject* owner, QWidget* box, std::initializer_list<QAction*> actions);
// The key of the event with only Ctrl, Alt and Meta of its modifiers: Shift
// belongs to the key on many layouts.
QKeyCombination commandKey(const QKeyEvent& event);
