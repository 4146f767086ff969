// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menus/windowcommand.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

QAction* addWindowCommand(QObject* owner, QWidget* window, const QString& text, const QList<QKeySequence>& keys,
                          std::function<void()> run)
{
    auto* action = new QAction(text, owner);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only once its action belongs to a widget; WindowShortcut then lets it fire
    // wherever the focus is in that window.
    window->addAction(action);
    // With owner as the context, the connection ends when owner is destroyed, so run can't be
    // called on a dead object it captured.
    QObject::connect(action, &QAction::triggered, owner, std::move(run));
    return action;
}

void addMenuSection(QObject* owner, QWidget* box, std::initializer_list<QAction*> actions)
{
    auto* separator = new QAction(owner);
    separator->setSeparator(true);
    box->addAction(separator);
    for (QAction* a : actions)
        box->addAction(a);
}

QKeyCombination commandKey(const QKeyEvent& event)
{
    // Dropping Shift makes Ctrl+Shift+Plus equal Ctrl+Plus; the keypad flag goes as well.
    const auto mods = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return QKeyCombination(mods, Qt::Key(event.key()));
}
