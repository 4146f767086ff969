// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/windowscale.h"

#include "app/menus/windowcommand.h"
#include "app/window/designscale.h"
#include "draw/devicescale.h"
#include "draw/surface.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// The commands as the menu shows them (German) with their keys; Ctrl+=
// is Ctrl+Plus on keyboards where plus needs Shift.
struct CommandSpec {
    // Only marked for translation here; addCommand looks it up when the action is made, so a
    // translator has to be installed before that.
    const char* text;
    // An unused second slot is a default QKeyCombination, whose key is Key_unknown; the loops over
    // the keys skip it.
    QKeyCombination keys[2];
};

const CommandSpec Commands[] = {
    {QT_TRANSLATE_NOOP("WindowScale", "Vergrößern"), {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}},
    {QT_TRANSLATE_NOOP("WindowScale", "Verkleinern"), {Qt::CTRL | Qt::Key_Minus, {}}},
    {QT_TRANSLATE_NOOP("WindowScale", "Fenster füllen"), {Qt::CTRL | Qt::Key_0, {}}},
    {QT_TRANSLATE_NOOP("WindowScale", "Originalgröße"), {Qt::CTRL | Qt::Key_1, {}}},
    {QT_TRANSLATE_NOOP("WindowScale", "Vollbild"), {QKeyCombination(Qt::Key_F11), {}}},
};
// These values index Commands, so both must keep the same order.
enum { ZoomIn, ZoomOut, Fit, Original, FullScreen };

// The widths of the window frame on each side, in QMargins order: an outer left edge at 100 and an
// inner one at 104 give a left margin of 4.
QMargins frameOf(const QWidget* window)
{
    const QRect outer = window->frameGeometry(), inner = window->geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

}  // namespace

// Nothing is laid out here: k_ starts at 1.0, and apply_ first runs when update finds a different
// scale.
WindowScale::WindowScale(QWidget* window, QWidget* pictureBox, QSize designSize,
                         std::function<void(double)> apply)
    : QObject(pictureBox), window_(window), designSize_(designSize), apply_(std::move(apply))
{
    zoomIn_ = addCommand(ZoomIn, &WindowScale::zoomIn);
    zoomOut_ = addCommand(ZoomOut, &WindowScale::zoomOut);
    fit_ = addCommand(Fit, &WindowScale::fitToWindow);
    original_ = addCommand(Original, &WindowScale::originalSize);
    fullScreen_ = addCommand(FullScreen, &WindowScale::toggleFullScreen);
    fullScreen_->setCheckable(true);
    addMenuSection(this, pictureBox, {zoomIn_, zoomOut_, fit_, original_, fullScreen_});
    window_->installEventFilter(this);
}

QAction* WindowScale::addCommand(int index, void (WindowScale::*run)())
{
    const CommandSpec& entry = Commands[index];
    QList<QKeySequence> keys;
    for (QKeyCombination k : entry.keys) {
        if (k.key() != Qt::Key_unknown)
            keys.append(QKeySequence(k));
    }
    return addWindowCommand(this, window_, QCoreApplication::translate("WindowScale", entry.text), keys,
                            [this, run] { (this->*run)(); });
}

// Searches the same table addCommand registers from, so a new row is covered by both.
bool WindowScale::isScaleKey(const QKeyEvent& event)
{
    const QKeyCombination pressed = commandKey(event);
    for (const CommandSpec& entry : Commands) {
        for (QKeyCombination k : entry.keys) {
            if (k.key() != Qt::Key_unknown && k == pressed)
                return true;
        }
    }
    return false;
}

double WindowScale::maxScale() const
{
    return maxScaleAt(window_->devicePixelRatioF());
}

void WindowScale::zoomIn() { fix(zoomInStep(k_)); }
void WindowScale::zoomOut() { fix(zoomOutStep(k_)); }
void WindowScale::originalSize() { fix(1.0); }

void WindowScale::fitToWindow()
{
    mode_ = Mode::Fit;
    update();
}

// Zero, negative and NaN values are ignored and leave the mode as it was.
void WindowScale::setFixedScale(double k)
{
    if (k > 0)
        fix(k);
}

void WindowScale::fix(double k)
{
    // Set before the window is resized below; otherwise the resize event would make eventFilter
    // fit the scale again.
    mode_ = Mode::Fixed;
    fixed_ = std::clamp(k, MinDesignScale, maxScale());
    update();
    // A plain window takes the size of the scaled design as far as the
    // screen allows; a maximised or full-screen one keeps the screen, and
    // scroll bars show what lies beyond.
    if (!window_->isMaximized() && !window_->isFullScreen()) {
        const QRect now = window_->geometry();
        const QRect want(now.topLeft(), QSize(int(deviceEdge(designSize_.width(), k_)),
                                              int(deviceEdge(designSize_.height(), k_))));
        // geometry() leaves out the frame, so the frame's margins come off the screen's free area
        // before the two are compared.
        const QRect kept = keptInside(want, room(frameOf(window_)));
        if (kept.topLeft() == now.topLeft())
            window_->resize(kept.size());
        else
            window_->setGeometry(kept);
    }
}

// A free area of 1920 by 1040 at (0, 0) with margins 4, 30, 4, 4 leaves 1912 by 1006 at (4, 30).
// Without a screen, a square of 1048576 per side sets practically no limit.
QRect WindowScale::room(QMargins frame) const
{
    const QScreen* screen = window_->screen();
    return screen ? screen->availableGeometry().marginsRemoved(frame) : QRect(QPoint(), QSize(1 << 20, 1 << 20));
}

void WindowScale::toggleFullScreen()
{
    if (window_->isFullScreen()) {
        leaveFullScreen();
        return;
    }
    enterFullScreen();
    // Only after enterFullScreen has saved the earlier mode, or leaving would always return to
    // fitting.
    mode_ = Mode::Fit;
    update();
}

void WindowScale::showFullScreenKeepingZoom()
{
    enterFullScreen();
    update();
}

// Call it only outside full screen: a second call would overwrite the saved state with that of the
// full-screen window.
void WindowScale::enterFullScreen()
{
    modeBefore_ = mode_;
    fixedBefore_ = fixed_;
    // A window never shown before comes back maximised, as the program opens.
    const bool plain = window_->isVisible() && !window_->isMaximized();
    geometryBefore_ = plain ? window_->geometry() : QRect();
    // Measured before the switch, because a full-screen window has no frame to measure and
    // leaveFullScreen needs the old one.
    frameBefore_ = frameOf(window_);
    window_->showFullScreen();
    fullScreen_->setChecked(true);
}

void WindowScale::leaveFullScreen()
{
    // Restored before the window changes size, so that resize events are already handled in the
    // right mode.
    mode_ = modeBefore_;
    fixed_ = fixedBefore_;
    if (geometryBefore_.isEmpty()) {
        window_->showMaximized();
    } else {
        window_->showNormal();
        window_->setGeometry(keptInside(geometryBefore_, room(frameBefore_)));
    }
    fullScreen_->setChecked(false);
    // Needed for a fixed scale, since eventFilter ignores resizes then: a 1.5 chosen before full
    // screen comes back through this call.
    update();
}

void WindowScale::update()
{
    double k = mode_ == Mode::Fit ? fitScale(window_->size(), maxScale()) : fixed_;
    // fixed_ was clamped for the screen of that moment; a window since moved to a denser screen
    // may have a lower limit.
    k = std::min(k, maxScale());
    if (k == k_)
        return;
    // Stored before the call, so scale() is already right inside apply_ and a nested update with
    // the same result returns at once.
    k_ = k;
    apply_(k);
}

bool WindowScale::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        if (event->type() == QEvent::Resize && mode_ != Mode::Fixed)
            update();
        else if (event->type() == QEvent::WindowStateChange)
            fullScreen_->setChecked(window_->isFullScreen());
    }
    return QObject::eventFilter(watched, event);
}
