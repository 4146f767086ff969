// SPDX-License-Identifier: GPL-3.0-or-later
// Every way a desktop asks the program to end, besides the ordinary close of
// the window (after which Qt quits by itself): the close request while a
// modal message blocks the window, and SIGTERM, SIGINT, SIGHUP. Each ends
// the event loops, also nested ones of a message or the ride, so the
// program returns exit code 0.
#pragma once

#include "app/program/closerequest.h"
#include "app/program/signalquit.h"

class MainWindow;

class Ending {
public:
    explicit Ending(MainWindow& window);

    void end();

private:
    MainWindow& window_;
    CloseRequest close_;
    SignalQuit signals_;
};
