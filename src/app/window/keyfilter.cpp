// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/keyfilter.h"

#include "app/window/keymap.h"
#include "base/keystate.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

KeyFilter::KeyFilter(KeyState& keys, QWidget* window, std::function<bool()> keyPreview,
                     std::function<void()> onKeydown)
    : keys_(keys), window_(window), keyPreview_(std::move(keyPreview)), onKeydown_(std::move(onKeydown))
{
}

bool KeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // The window-system window sees the key first; the widget copy of the
        // event follows, and that is the one we count.
        if (auto* w = qobject_cast<QWidget*>(watched))
            handleKey(w, static_cast<QKeyEvent*>(event));
        break;
    case QEvent::ApplicationStateChange:
        // Releases made while another program has the keyboard never reach
        // us, so nothing stays down.
        if (QGuiApplication::applicationState() != Qt::ApplicationActive)
            releaseAll();
        break;
    case QEvent::WindowDeactivate:
        if (watched == window_)
            releaseAll();
        break;
    default:
        break;
    }
    return false;
}

// Qt hands an ignored key event to the parent widgets, one by one, as the
// same object: that is not a new key press.
bool KeyFilter::isRedelivery(const QEvent* event, QWidget* receiver) const
{
    return event == lastEvent_ && lastReceiver_ && receiver != lastReceiver_
           && receiver->isAncestorOf(lastReceiver_);
}

void KeyFilter::handleKey(QWidget* receiver, QKeyEvent* event)
{
    if (isRedelivery(event, receiver)) {
        lastReceiver_ = receiver;
        return;
    }
    lastEvent_ = event;
    lastReceiver_ = receiver;

    const int vk = virtualKey(*event);
    if (event->type() == QEvent::KeyRelease) {
        // A held key repeats as release + press; it is still down.
        if (vk && !event->isAutoRepeat())
            keys_.release(vk);
        return;
    }
    if (vk)
        keys_.press(vk);
    if (isWindowKey_ && isWindowKey_(*event))
        return;
    if (window_ && receiver->window() == window_ && keyPreview_()) {
        onKeydown_();
        // A message shown by the handler brings key events of its own; this
        // event's trip up the parents must still be known as this one.
        lastEvent_ = event;
        lastReceiver_ = receiver;
    }
}

void KeyFilter::releaseAll()
{
    for (int vk = 1; vk < 256; ++vk) {
        if (keys_.isDown(vk))
            keys_.release(vk);
    }
}
