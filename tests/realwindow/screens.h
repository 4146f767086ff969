// SPDX-License-Identifier: GPL-3.0-or-later
// The program on a screen of a given size under a window manager that
// maximises it, with the design scale k the window is expected at.
#pragma once

#include "session.h"

#include "app/window/designscale.h"
#include "app/window/layout.h"
#include "draw/devicescale.h"

#include <QImage>


inline constexpr Control CommandButtons[] = {
    Control::ButSteigungPruefen, Control::ButLinks, Control::ButRechts, Control::ButPunkteZusammen,
    Control::ButPunkteAuseinander, Control::ButZoomen, Control::ButZurueckzoomen, Control::ButTalwedler,
    Control::ButVerlaengerung, Control::ButZentrieren, Control::ButRunden, Control::ButAusgangsposition,
    Control::ButSpiegeln, Control::ButFunktionWaehlen, Control::ButFahren, Control::ButHilfe,
};

// Lesson 1's first picture as the core draws it at surface scale k.
QImage lessonOnePicture(double k);

class Screens : public RealWindow {
protected:
    void start(const char* size)
    {
        screenSize = QString::fromLatin1(size);
        windowManager = true;
        RealWindow::SetUp();
    }
    void SetUp() override {}
    // The window as the program lays it out: maximised, k from its size.
    void launchMaximised()
    {
        k = 1.0;  // the start panel's first check; the real k follows
        launch(QStringLiteral("de_DE.UTF-8"));
        ASSERT_FALSE(HasFatalFailure());
        k = fitScale(client, MaxDesignScale);
    }
    QRect screenRect() const { return QRect(0, 0, screenSize.section('x', 0, 0).toInt(),
                                              screenSize.section('x', 1, 1).toInt()); }
    QRect drawingRect(double kk) const
    {
        const QPoint tl = at(scaled({8, 8}, kk));
        return QRect(tl, QSize(int(deviceEdge(833, kk)), int(deviceEdge(706, kk))));
    }
    void startLessonOne()
    {
        clickAt(centreOf(Control::ButStart1, k));
    }
    // The pressed look of a button: the mouse goes down on its centre and
    // leaves before it comes up, so nothing is clicked.
    bool pressShows(Control c);
    // The drawing's yellow frame found on the last grab down the middle
    // column of `area`: at least `minHeight` rows, unbroken, one device
    // pixel wide, exactly around `area`.
    void expectYellowFrame(QRect area, int minHeight);
};
