// SPDX-License-Identifier: GPL-3.0-or-later
// A UiPort that only remembers what the core asked of it. Used by tests, the
// command fuzzer and the benchmarks.
#pragma once

#include "base/ui.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// Stands in for the window: what the core sets is stored per control, and the getters hand it
// back, so the core can read its own captions and lines again. Tests act as the user by setting a
// caption before they call a click handler, and afterwards read the stored state directly.
// Messages pile up in order, while repaints and ride frames are only counted.
class RecorderUi : public UiPort {
public:
    struct ControlState {
        QString caption;
        QStringList lines;
        bool enabled = true;
        bool visible = true;
        bool checked = false;
    };

    RecorderUi();

    void setCaption(Control c, const QString& text) override { at(c).caption = text; }
    QString caption(Control c) const override { return at(c).caption; }
    void clearList(Control list) override { at(list).lines.clear(); }
    void addLine(Control list, const QString& line) override { at(list).lines.append(line); }
    QStringList lines(Control list) const override { return at(list).lines; }
    void showMessage(const QString& text) override { messages.push_back(text); }
    void setEnabled(Control c, bool on) override { at(c).enabled = on; }
    void setVisible(Control c, bool on) override { at(c).visible = on; }
    void setChecked(Control radio, bool on) override;
    void focus(Control c) override { focused = c; }
    void setKeyPreview(bool on) override { keyPreview = on; }
    void setWindowCaption(const QString& text) override { windowTitle = text; }
    QString windowCaption() const override { return windowTitle; }
    void surfaceChanged() override { ++surfaceUpdates; }
    void rideFrame() override { ++rideFrames; }

    // The control's number is the index, without a range check; the constructor sizes the vector
    // to ControlCount before its first use.
    ControlState& at(Control c) { return controls[static_cast<int>(c)]; }
    const ControlState& at(Control c) const { return controls[static_cast<int>(c)]; }

    std::vector<ControlState> controls;
    // Never emptied here, so a test sees the messages of the whole run.
    std::vector<QString> messages;
    Control focused = Control::ListBoxTaste;
    bool keyPreview = true;
    QString windowTitle;
    int surfaceUpdates = 0;
    int rideFrames = 0;
};
