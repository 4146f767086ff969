// SPDX-License-Identifier: GPL-3.0-or-later
// The designed layout of the main window: one row per control. Pure data, so
// the window builds its widgets from it and the test recorder takes its
// initial control states from it.
#pragma once

#include "base/ui.h"

#include <QRgb>
#include <QSize>
#include <array>

enum class ControlKind { PaintBox, Label, ListBox, Button, Edit, Panel, PictureButton, Radio, Memo };

struct FontSpec {
    const char* family = nullptr;  // nullptr: the window font (Tahoma, 11 px)
    int pixelSize = 11;
    bool bold = false;
    bool italic = false;
    QRgb color = 0;  // 0: the system's window-text colour
};

struct ControlSpec {
    Control id;
    const char* name;
    ControlKind kind;
    int parent;  // -1: the window itself, else the Control index of a panel
    int left, top, width, height;
    const char* text;  // German source (UTF-8); nullptr: none or set at creation
    FontSpec font;
    bool visible;
    bool enabled;
    bool checked;
    int tab;  // tab order within the parent, -1: none
};

const std::array<ControlSpec, ControlCount>& controlTable();
const ControlSpec& layoutOf(Control c);

// What a window must hold to show every control: the controls' bounding box
// with the 8-pixel margin the drawing keeps at the top left (1137 x 722).
QSize controlsExtent();

// A row's text in the program's language; empty when the row has none.
QString captionOf(const ControlSpec& row);

// The help text shown in Memo2 in the program's language, one entry per
// line, trailing blanks kept.
QStringList helpLines();
