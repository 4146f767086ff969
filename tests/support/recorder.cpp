// SPDX-License-Identifier: GPL-3.0-or-later
#include "recorder.h"

#include "app/window/layout.h"

// Fills the recorder from the window's layout table, so a test starts with the captions and the
// enabled, visible and checked flags listed there.
RecorderUi::RecorderUi() : controls(ControlCount)
{
    for (const ControlSpec& s : controlTable()) {
        ControlState& c = at(s.id);
        c.caption = captionOf(s);
        c.enabled = s.enabled;
        c.visible = s.visible;
        c.checked = s.checked;
    }
    windowTitle = QStringLiteral("Talwedler");
}

// Switching a control off touches no other, so the group can end up with none checked.
void RecorderUi::setChecked(Control radio, bool on)
{
    // Fu1..Fu6 form one group: checking one unchecks the others.
    if (on) {
        for (Control c : {Control::Fu1, Control::Fu2, Control::Fu3, Control::Fu4, Control::Fu5, Control::Fu6})
            at(c).checked = false;
    }
    at(radio).checked = on;
}
