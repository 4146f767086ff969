// SPDX-License-Identifier: GPL-3.0-or-later
// The one object that owns the program state, the drawing surface and the
// key-state tracker for the program's lifetime, and knows the UI port.
#pragma once

#include "base/state.h"
#include "base/ui.h"
#include "draw/surface.h"
#include "base/keystate.h"
#include "scene/geometry.h"

// The function panel's choice as it was opened, for "Abbrechen": the
// panel's own widgets' texts, not the lesson's state.
struct PanelMemo {
    bool open = false;
    int FunktionsNummer = 0;
    bool ownChosen = false;
    QString formel, von, bis;
};

struct Session {
    explicit Session(UiPort& port) : ui(port) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ProgramState s;
    Surface ZeichenFlaeche1;
    UiPort& ui;
    KeyState keys;
    // Where the parts of the last picture drawn are.
    PictureGeometry picture;
    PanelMemo panelMemo;
};

// The texts set when the window is created.
void OnCreate(UiPort& ui);

// Redraw: clear the surface, draw the whole scene, show it.
void redraw(Session& c);
// Draws the scene over the surface (as it is) and keeps its geometry.
void drawPicture(Session& c);
// What a drawn picture leaves in the state: the value panel's widths, the
// trace entry it showed solved, and its step note, said once.
void keepPicture(ProgramState& s, const PictureGeometry& g);
// Make ListBoxTaste the active control.
void focusKeys(Session& c);
// A lesson has started (a view and a drawing surface exist).
bool lessonRunning(const Session& c);
