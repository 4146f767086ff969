// SPDX-License-Identifier: GPL-3.0-or-later
// The core's UI port, served by the widgets of the main window.
#pragma once

#include "base/ui.h"

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <QString>

class QWidget;

class QtUi : public UiPort {
public:
    // The window and its controls in creation order; the paint box is
    // ZeichenFlaeche1. A control the window has put off (still null there)
    // is built by `buildRest` when first used; only a caption set before
    // that is kept for it instead, until the window calls controlsBuilt.
    void attach(QWidget* window, const std::array<QWidget*, ControlCount>* controls,
                std::function<void()> buildRest);
    // The put-off controls exist now: they get the captions kept for them.
    void controlsBuilt();

    void setCaption(Control c, const QString& text) override;
    QString caption(Control c) const override;
    void clearList(Control list) override;
    void addLine(Control list, const QString& line) override;
    QStringList lines(Control list) const override;
    void showMessage(const QString& text) override;
    void setEnabled(Control c, bool on) override;
    void setVisible(Control c, bool on) override;
    void setChecked(Control radio, bool on) override;
    void focus(Control c) override;
    void setKeyPreview(bool on) override { keyPreview_ = on; }
    void setWindowCaption(const QString& text) override;
    QString windowCaption() const override;
    void surfaceChanged() override;
    void rideFrame() override;

    // The program is ending: no more messages, and the rest of a ride runs
    // through without painting or pausing.
    void stop() { stopped_ = true; }

    bool keyPreview() const { return keyPreview_; }
    QWidget* widget(Control c) const;
    // Pause of one ride frame in milliseconds; tests may shorten it.
    void setRidePause(int ms) { ridePauseMs_ = ms; }
    // Replaces the modal message box, so tests are never blocked by one.
    void setMessageHook(void (*hook)(const QString&)) { messageHook_ = hook; }
    // Words for what the picture shows; surfaceChanged gives them to the
    // paint box as its accessible description.
    void setDescriber(std::function<QString()> describe) { describe_ = std::move(describe); }
    // While held, a message is kept instead of shown: a drag on the picture
    // turns it into a short note rather than a box per step.
    void holdMessages(bool on) { holdMessages_ = on; }
    QString takeHeldMessage() { return std::exchange(heldMessage_, QString()); }
    // A message box is open now.
    bool messageOpen() const { return messageOpen_; }

private:
    // Gives the picture's box the words for what it shows now.
    void describePicture();

    QWidget* window_ = nullptr;
    const std::array<QWidget*, ControlCount>* controls_ = nullptr;
    std::function<void()> buildRest_;
    std::array<std::optional<QString>, ControlCount> keptCaptions_;
    bool keyPreview_ = true;
    bool stopped_ = false;
    int ridePauseMs_ = 20;
    void (*messageHook_)(const QString&) = nullptr;
    std::function<QString()> describe_;
    bool holdMessages_ = false;
    QString heldMessage_;
    bool messageOpen_ = false;
};
