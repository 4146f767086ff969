// SPDX-License-Identifier: GPL-3.0-or-later
// The main window Form1: its controls come from the layout table, its
// events go to the core's handlers, and it serves the core's UI port.
#pragma once

#include "app/window/qtui.h"
#include "ear/announce.h"
#include "lesson/buttons.h"
#include "lesson/commands.h"
#include "session/session.h"

#include <QPointer>
#include <QFont>
#include <QWidget>
#include <array>
#include <memory>
#include <vector>

class DesignView;
class EarMenu;
class KeyFilter;
class LessonMenu;
class PictureExport;
class PictureInput;
class StartProfile;
class TaskMenu;
class WindowScale;
struct StartOptions;

// How the window is built. All at once by default. With `putOff` (the
// program's start) the controls hidden at start, and all inside them, are
// built in the first turn of the event loop after the first paint, or at
// once when anything asks for one of them sooner. The profile, when there
// is one, gets the marks of the build.
struct WindowBuild {
    bool putOff = false;
    StartProfile* profile = nullptr;
};

class MainWindow : public QWidget {
public:
    explicit MainWindow(QWidget* parent = nullptr, WindowBuild build = {});
    ~MainWindow() override;

    Session& core() { return core_; }
    QtUi& ui() { return ui_; }
    // Builds what was put off when `c` is part of it.
    QWidget* control(Control c);
    // Whether everything put off at start has been built.
    bool complete() const { return complete_; }
    // Builds what was put off at start, if anything is left (no effect after).
    void buildPutOff();
    PictureExport& pictureExport() { return *pictures_; }
    PictureInput& pictureInput() { return *input_; }
    WindowScale& windowScale() { return *scale_; }
    LessonMenu& lessonMenu() { return *lessons_; }
    TaskMenu& taskMenu() { return *tasks_; }
    EarMenu& earMenu() { return *ear_; }
    // The design scale the controls and the picture are laid out at.
    double designScale() const;

    // Shows the window as the command line asks: maximised or full screen,
    // at the scale that fits or the one chosen.
    void showAsAsked(const StartOptions& options);
    // Opens a lesson file given at start right after the window shows.
    void openLessonAtStart(const QString& path);

    // Designed client size.
    static constexpr int DesignWidth = 1184;
    static constexpr int DesignHeight = 774;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Builds the rows not built yet, all or only those shown at start, and
    // wires them; returns the controls built.
    std::vector<Control> buildControls(bool onlyShownAtStart);
    void stackControls();
    // Stacks controls built after the window was first stacked where the
    // full build puts them.
    void stackLate(const std::vector<Control>& built);
    void chainTabOrder();
    void wire(Control c);
    void onClick(const ButtonCommand& command);
    QWidget* built(Control c) const { return controls_[static_cast<int>(c)]; }
    // The own function's boxes: the focus there starts typing, Return is OK.
    bool isFormulaBox(const QObject* o) const;
    // Lays out every control at design scale k and draws the picture at k
    // times the screen's pixel density; redraws after a change.
    void applyScale(double k);
    // Menus and dialogs take k through the application's font.
    void scalePopups(double k);
    // What the first picture does not need, built once it is on the screen.
    void afterFirstPaint();
    // Runs a core handler, which tried what `attempt` says, and shows the
    // picture it left.
    void run(void (*handler)(Session&), Attempt attempt = Attempt::Other);
    // Runs a step and says what it changed: keys, buttons, drags and files alike.
    void heard(const std::function<Attempt()>& step);
    // The picture in words, after the open task and its progress.
    QString describedPicture();

    StartProfile* profile_ = nullptr;
    QtUi ui_;
    Session core_{ui_};
    std::array<QWidget*, ControlCount> controls_{};
    std::unique_ptr<KeyFilter> keys_;
    PictureExport* pictures_ = nullptr;  // owned by the paint box
    PictureInput* input_ = nullptr;      // owned by the paint box
    bool running_ = false;               // a handler runs (the ride, say)
    QFont desktopFont_;                  // the application's font before any k
    WindowScale* scale_ = nullptr;        // owned by the window
    DesignView* view_ = nullptr;          // owned by the window; holds the controls
    LessonMenu* lessons_ = nullptr;       // owned by the window
    TaskMenu* tasks_ = nullptr;           // owned by the window
    EarMenu* ear_ = nullptr;              // owned by the window
    bool activatedOnce_ = false;
    bool paintedOnce_ = false;
    bool complete_ = false;
    bool returnFromOwnWindow_ = false;
    QPointer<QWidget> focusAtDeactivate_;  // the focus when a window of ours took over
};
