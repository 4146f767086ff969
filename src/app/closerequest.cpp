// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/closerequest.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <qpa/qwindowsysteminterface_p.h>

// Sees window system events ahead of Qt's own handling, where a blocked close would be dropped.
class CloseRequest::Handler : public QWindowSystemEventHandler {
public:
    Handler(QWindow* window, std::function<void()> onBlockedClose)
        : window_(window), onBlockedClose_(std::move(onBlockedClose))
    {
    }

    // The callback runs first, and then the event takes Qt's normal way whether or not it was a
    // blocked close.
    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* e) override
    {
        if (e->type == QWindowSystemInterfacePrivate::Close && blockedCloseOfOurWindow(e))
            onBlockedClose_();
        return QWindowSystemEventHandler::sendEvent(e);
    }

private:
    bool blockedCloseOfOurWindow(QWindowSystemInterfacePrivate::WindowSystemEvent* e) const
    {
        // This cast holds only for a Close event, so the type must be tested before this method is
        // called.
        const QWindow* target = static_cast<QWindowSystemInterfacePrivate::CloseEvent*>(e)->window;
        const QWindow* modal = QGuiApplication::modalWindow();
        // A modal window that is itself the target is not blocked, so its close is left to Qt.
        return target && target == window_ && modal && modal != target;
    }

    // Turns null when the window is destroyed; the test for a non-null target then keeps it from
    // matching.
    QPointer<QWindow> window_;
    std::function<void()> onBlockedClose_;
};

CloseRequest::CloseRequest(QWindow* window, std::function<void()> onBlockedClose)
    : handler_(new Handler(window, std::move(onBlockedClose)))
{
    QWindowSystemInterfacePrivate::installWindowSystemEventHandler(handler_);
}

CloseRequest::~CloseRequest()
{
    // Taken out before it is deleted, so Qt is not left with a dangling pointer.
    QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(handler_);
    delete handler_;
}
