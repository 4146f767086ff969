// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program/ending.h"

#include "app/window/mainwindow.h"

#include <QCoreApplication>
#include <QWindow>

namespace {

// The platform window exists once the widget has a native window id.
QWindow* platformWindow(MainWindow& window)
{
    if (!window.windowHandle())
        window.winId();
    return window.windowHandle();
}

}  // namespace

Ending::Ending(MainWindow& window)
    : window_(window), close_(platformWindow(window), [this] { end(); }), signals_([this] { end(); })
{
}

void Ending::end()
{
    // A handler still running (the ride, a second message) finishes at once
    // instead of drawing and pausing for nobody.
    window_.ui().stop();
    QCoreApplication::exit(0);
}
