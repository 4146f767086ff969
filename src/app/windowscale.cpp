// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowscale.h"

#include "app/designscale.h"
#include "draw/devicescale.h"
#include "draw/surface.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace {

// The commands as the menu shows them (German) with their keys; Ctrl+=
// is Ctrl+Plus on keyboards where plus needs Shift.
struct CommandSpec {
    const char* text;
    // A slot left as {} has the key Key_unknown and is skipped wherever the keys are read.
    QKeyCombination keys[2];
};

const CommandSpec Commands[] = {
    {QT_TRANSLATE_NOOP("WindowScale", "Vergrößern"), {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}},
    {QT_TRANSLATE_NOOP("WindowScale", "Verkleinern"), {Qt::CTRL | Qt::Key_Minus, {}}},
    {QT_TRANSLATE_NOOP("WindowScale", "Originalgröße"), {Qt::CTRL | Qt::Key_0, {}}},
    {QT_TRANSLATE_NOOP("WindowScale", "Vollbild"), {QKeyCombination(Qt::Key_F11), {}}},
};
// Row numbers in Commands; a command added to one must be added to the other at the same place.
enum { ZoomIn, ZoomOut, Original, FullScreen };

}  // namespace

WindowScale::WindowScale(QWidget* window, QWidget* pictureBox, QSize designSize,
                         std::function<void(double)> apply)
    : QObject(pictureBox), window_(window), designSize_(designSize), apply_(std::move(apply))
{
    zoomIn_ = addCommand(ZoomIn, &WindowScale::zoomIn);
    zoomOut_ = addCommand(ZoomOut, &WindowScale::zoomOut);
    original_ = addCommand(Original, &WindowScale::originalSize);
    fullScreen_ = addCommand(FullScreen, &WindowScale::toggleFullScreen);
    fullScreen_->setCheckable(true);
    // Divides the scale commands from the actions the picture box already has, so it must be added
    // before them.
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    pictureBox->addAction(separator);
    for (QAction* a : {zoomIn_, zoomOut_, original_, fullScreen_})
        pictureBox->addAction(a);
    window_->installEventFilter(this);
}

QAction* WindowScale::addCommand(int index, void (WindowScale::*run)())
{
    const CommandSpec& entry = Commands[index];
    auto* action = new QAction(QCoreApplication::translate("WindowScale", entry.text), this);
    QList<QKeySequence> keys;
    for (QKeyCombination k : entry.keys) {
        if (k.key() != Qt::Key_unknown)
            keys.append(QKeySequence(k));
    }
    action->setShortcuts(keys);
    // The keys work wherever the focus is inside the window, which requires the action to be added
    // to the window itself.
    action->setShortcutContext(Qt::WindowShortcut);
    window_->addAction(action);
    connect(action, &QAction::triggered, this, [this, run] { (this->*run)(); });
    return action;
}

bool WindowScale::isScaleKey(const QKeyEvent& event)
{
    // Shift and the keypad flag are dropped, so Ctrl+Shift with a key that yields plus, or Ctrl
    // with the keypad's 0, still matches. Alt and Meta stay, so Ctrl+Alt+0 does not match.
    const auto mods = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeyCombination pressed(mods, Qt::Key(event.key()));
    for (const CommandSpec& entry : Commands) {
        for (QKeyCombination k : entry.keys) {
            if (k.key() != Qt::Key_unknown && k == pressed)
                return true;
        }
    }
    return false;
}

// The second limit shrinks as the screen gets denser: twice the device pixel ratio halves it. It
// is worked out on each call because the ratio can change with the screen.
double WindowScale::maxScale() const
{
    // The surface draws at most Surface::MaxScale device pixels per design pixel.
    return std::min(MaxDesignScale, Surface::MaxScale / window_->devicePixelRatioF());
}

// Both steps go from the scale now shown, so zooming out of a fitted or filled view continues
// without a jump to an older fixed_.
void WindowScale::zoomIn() { fix(zoomInStep(k_)); }
void WindowScale::zoomOut() { fix(zoomOutStep(k_)); }
void WindowScale::originalSize() { fix(1.0); }

void WindowScale::setFixedScale(double k)
{
    if (k > 0)
        fix(k);
}

void WindowScale::fix(double k)
{
    // Comes before the resize below, whose event would otherwise have eventFilter compute a fitted
    // scale over the chosen one.
    mode_ = Mode::Fixed;
    fixed_ = std::clamp(k, MinDesignScale, maxScale());
    update();
    // A plain window takes the size of the scaled design; a maximised or
    // full-screen one keeps the screen.
    if (!window_->isMaximized() && !window_->isFullScreen())
        window_->resize(int(deviceEdge(designSize_.width(), k_)), int(deviceEdge(designSize_.height(), k_)));
}

void WindowScale::toggleFullScreen()
{
    if (!window_->isFullScreen()) {
        // Mode and maximised state are read before showFullScreen, which changes the window state;
        // Fill is also set before it, so the resize that follows already fills the screen.
        modeBefore_ = mode_;
        maximizedBefore_ = window_->isMaximized();
        mode_ = Mode::Fill;
        window_->showFullScreen();
    } else {
        // The earlier mode returns first, so resizes caused by the calls below are computed with
        // it and not with Fill.
        mode_ = modeBefore_;
        if (maximizedBefore_)
            window_->showMaximized();
        else
            window_->showNormal();
    }
    fullScreen_->setChecked(window_->isFullScreen());
    update();
}

// Fit passes fitScale a limit of 1.0 and Fill passes maxScale(); a fixed scale does not depend on
// the window's size. The cap afterwards matters for a fixed_ chosen on a less dense screen. An
// unchanged result ends here without a new layout.
void WindowScale::update()
{
    double k = fixed_;
    if (mode_ == Mode::Fit)
        k = fitScale(window_->size(), 1.0);
    else if (mode_ == Mode::Fill)
        k = fitScale(window_->size(), maxScale());
    k = std::min(k, maxScale());
    if (k == k_)
        return;
    k_ = k;
    apply_(k);
}

// Only observes: the base class returns false, so the window still handles its events. State
// changes made by the window manager reach the menu's check mark here, without toggleFullScreen.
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
