// SPDX-License-Identifier: GPL-3.0-or-later
// The main window Form1: its controls come from the layout table, its
// events go to the core's handlers, and it serves the core's UI port.
#pragma once

#include "app/qtui.h"
#include "core/core.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

class KeyFilter;
class PictureExport;
class StartProfile;
class WindowScale;
struct StartOptions;

class MainWindow : public QWidget {
public:
    // The profile, when there is one, gets the marks of the window's build.
    explicit MainWindow(QWidget* parent = nullptr, StartProfile* profile = nullptr);
    ~MainWindow() override;

    Core& core() { return core_; }
    QtUi& ui() { return ui_; }
    QWidget* control(Control c) const { return controls_[static_cast<int>(c)]; }
    PictureExport& pictureExport() { return *pictures_; }
    WindowScale& windowScale() { return *scale_; }
    // The design scale the controls and the picture are laid out at.
    double designScale() const { return designScale_; }

    // Shows the window as the command line asks: maximised or full screen,
    // at the scale that fits or the one chosen.
    void showAsAsked(const StartOptions& options);

    // Designed client size.
    static constexpr int DesignWidth = 1184;
    static constexpr int DesignHeight = 774;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void stackControls();
    void chainTabOrder();
    void wireHandlers();
    void onClick(Control c, void (*handler)(Core&));
    // Lays out every control at design scale k and draws the picture at k
    // times the screen's pixel density; redraws after a change.
    void applyScale(double k);
    // What the first picture does not need, built once it is on the screen.
    void afterFirstPaint();
    // Runs a core handler and shows the picture it left.
    void run(void (*handler)(Core&));

    StartProfile* profile_ = nullptr;
    QtUi ui_;
    Core core_{ui_};
    std::array<QWidget*, ControlCount> controls_{};
    std::unique_ptr<KeyFilter> keys_;
    PictureExport* pictures_ = nullptr;  // owned by the paint box
    WindowScale* scale_ = nullptr;        // owned by the window
    double designScale_ = 1.0;
    bool activatedOnce_ = false;
    bool paintedOnce_ = false;
    bool returnFromOwnWindow_ = false;
    QPointer<QWidget> focusAtDeactivate_;  // the focus when a window of ours took over
};
