// SPDX-License-Identifier: GPL-3.0-or-later
// The one object that owns the program state, the drawing surface and the
// key-state tracker for the program's lifetime, and knows the UI port.
#pragma once

#include "core/state.h"
#include "core/ui.h"
#include "draw/surface.h"
#include "core/keystate.h"

struct Core {
    explicit Core(UiPort& port) : ui(port) {}
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;

    ProgramState s;
    Surface ZeichenFlaeche1;
    UiPort& ui;
    KeyState keys;
};

// The texts set when the window is created.
void OnCreate(UiPort& ui);

// Redraw: clear the surface, draw the whole scene, show it.
void redraw(Core& c);
// Make ListBoxTaste the active control.
void focusKeys(Core& c);
// A lesson has started (a view and a drawing surface exist).
bool lessonRunning(const Core& c);
