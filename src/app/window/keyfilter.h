// SPDX-License-Identifier: GPL-3.0-or-later
// Application-wide key watcher: keeps the key state up to date from every
// key press and release, and while key preview is on hands each key press
// of the main window to the key handler before the focused control sees it.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class KeyState;
class QKeyEvent;
class QWidget;

class KeyFilter : public QObject {
public:
    // onKeydown runs for a key press in `window` while keyPreview() is true.
    KeyFilter(KeyState& keys, QWidget* window, std::function<bool()> keyPreview,
              std::function<void()> onKeydown);
    // Keys of the window itself (zoom, full screen): recorded like every
    // key, but they never run the key handler.
    void setWindowKeys(std::function<bool(const QKeyEvent&)> isWindowKey) { isWindowKey_ = std::move(isWindowKey); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handleKey(QWidget* receiver, QKeyEvent* event);
    bool isRedelivery(const QEvent* event, QWidget* receiver) const;
    void releaseAll();

    KeyState& keys_;
    QPointer<QWidget> window_;
    std::function<bool()> keyPreview_;
    std::function<void()> onKeydown_;
    std::function<bool(const QKeyEvent&)> isWindowKey_;
    const QEvent* lastEvent_ = nullptr;
    QPointer<QWidget> lastReceiver_;
};
