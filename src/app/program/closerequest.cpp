// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program/closerequest.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <qpa/qwindowsysteminterface_p.h>

// Qt's private window-system API has no compatibility promise. What this
// file uses of it (QWindowSystemEventHandler::sendEvent, the Close event and
// its window, installing and removing a handler) was read in Qt 6.4.2, Debian
// 12's qt6-base-private-dev. On another minor version, read those parts of
// qwindowsysteminterface_p.h again, run the ending tests (EndingTest.* in the
// window tests, EndOfProgram.* in the real-window tests), then widen this check.
static_assert(QT_VERSION_MAJOR == 6 && QT_VERSION_MINOR == 4,
              "closerequest.cpp uses Qt's private window-system API, checked only against Qt 6.4: "
              "review it against this Qt version (see the comment above), then widen this check");

class CloseRequest::Handler : public QWindowSystemEventHandler {
public:
    Handler(QWindow* window, std::function<void()> onBlockedClose)
        : window_(window), onBlockedClose_(std::move(onBlockedClose))
    {
    }

    bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* e) override
    {
        if (e->type == QWindowSystemInterfacePrivate::Close && blockedCloseOfOurWindow(e))
            onBlockedClose_();
        return QWindowSystemEventHandler::sendEvent(e);
    }

private:
    bool blockedCloseOfOurWindow(QWindowSystemInterfacePrivate::WindowSystemEvent* e) const
    {
        const QWindow* target = static_cast<QWindowSystemInterfacePrivate::CloseEvent*>(e)->window;
        const QWindow* modal = QGuiApplication::modalWindow();
        return target && target == window_ && modal && modal != target;
    }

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
    QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(handler_);
    delete handler_;
}
