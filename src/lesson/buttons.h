// SPDX-License-Identifier: GPL-3.0-or-later
// Every button of the window with its command and what a click on it
// tries; the window wires its buttons from here.
#pragma once

#include "base/ui.h"
#include "lesson/attempt.h"

#include <span>

struct Session;

// A button, its click handler and what a click on it tries.
struct ButtonCommand {
    Control control;
    void (*run)(Session&);
    Attempt attempt;
};
// Every button of the window with its command; the radio buttons of the
// function panel are wired apart.
std::span<const ButtonCommand> buttonCommands();
