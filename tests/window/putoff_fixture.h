// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the window built late share: how a control looks to
// the user and to a screen reader, and a window shown and waited for.
#pragma once

#include "app/window/layout.h"
#include "app/window/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace putoff {

// Everything of a control the user or a screen reader can tell apart.
inline QString describe(MainWindow& w, const ControlSpec& row)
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
inline QString tabOrder(MainWindow& w)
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

inline QString menuEntries(QWidget* box)
{
    QStringList texts;
    for (QAction* a : box->actions())
        texts << (a->isSeparator() ? QStringLiteral("--") : a->text());
    return texts.join(QLatin1Char('|'));
}

inline void showAndWait(MainWindow& w)
{
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QApplication::processEvents();
}

inline QAbstractButton* button(MainWindow& w, Control c)
{
    return qobject_cast<QAbstractButton*>(w.control(c));
}

}  // namespace putoff
