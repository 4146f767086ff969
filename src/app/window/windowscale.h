// SPDX-License-Identifier: GPL-3.0-or-later
// The window's design scale k and its commands: zoom in, zoom out, fit to
// window, original size and full screen, as keys (Ctrl+Plus, Ctrl+Minus,
// Ctrl+0, Ctrl+1, F11) and as entries of the picture's context menu.
//
// While nobody asked for a size, k is the largest value at which the
// controls fit the window (or the screen, in full screen), and follows
// every change of its size; after a zoom command or --zoom it is the value
// chosen until "fit to window" returns to fitting. Nothing is stored.
#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QWindow>
#include <functional>

class QAction;
class QKeyEvent;
class QWidget;

class WindowScale : public QObject {
public:
    // `apply(k)` lays the window out at design scale k; designSize is the
    // window's designed client size. Owned by the picture box, whose context
    // menu gets the commands after a separator.
    WindowScale(QWidget* window, QWidget* pictureBox, QSize designSize, std::function<void(double)> apply);

    double scale() const { return k_; }
    // The scales the window may take on its present screen.
    double maxScale() const;

    void zoomIn();
    void zoomOut();
    void fitToWindow();
    void originalSize();
    // F11: full screen at the scale that fills it, and back to the earlier
    // window and zoom.
    void toggleFullScreen();
    // Full screen keeping the present zoom (the start with --vollbild).
    void showFullScreenKeepingZoom();
    bool fitsWindow() const { return mode_ == Mode::Fit; }
    // A start scale chosen on the command line (0: fit the window).
    void setFixedScale(double k);

    QAction* zoomInAction() const { return zoomIn_; }
    QAction* zoomOutAction() const { return zoomOut_; }
    QAction* fitAction() const { return fit_; }
    QAction* originalSizeAction() const { return original_; }
    QAction* fullScreenAction() const { return fullScreen_; }

    // A key press that is one of these commands; never a lesson's key command.
    static bool isScaleKey(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Mode { Fit, Fixed };
    QAction* addCommand(int index, void (WindowScale::*run)());
    void fix(double k);
    void enterFullScreen();
    void leaveFullScreen();
    // Where a plain window may lie: the screen's free area less the frame.
    QRect room(QMargins frame) const;
    // Works out k from the mode and the window's size and applies a change.
    void update();

    QWidget* window_;
    QSize designSize_;
    std::function<void(double)> apply_;
    Mode mode_ = Mode::Fit;
    double fixed_ = 1.0;
    double k_ = 1.0;
    // What full screen returns to; an empty geometry: maximised.
    Mode modeBefore_ = Mode::Fit;
    double fixedBefore_ = 1.0;
    QRect geometryBefore_;
    QMargins frameBefore_;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* fit_ = nullptr;
    QAction* original_ = nullptr;
    QAction* fullScreen_ = nullptr;
};
