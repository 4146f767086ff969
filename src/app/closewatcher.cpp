// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/closewatcher.h"

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace {

// Watches the X11 events for a close request to the main window and quits the event loop if a
// modal widget is open at that moment. The constructor looks up the two atoms that identify such a
// request and installs the filter only if both are there; otherwise no event is ever examined.
std::uint32_t internAtom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, std::uint16_t(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    if (!reply)
        return 0;
    const std::uint32_t atom = reply->atom;
    free(reply);
    return atom;
}

}  // namespace

CloseWatcher::CloseWatcher(QWidget* mainWindow) : window_(mainWindow)
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    protocolsAtom_ = internAtom(x11->connection(), "WM_PROTOCOLS");
    deleteAtom_ = internAtom(x11->connection(), "WM_DELETE_WINDOW");
    if (!protocolsAtom_ || !deleteAtom_)
        return;
    qApp->installNativeEventFilter(this);
    installed_ = true;
}

CloseWatcher::~CloseWatcher()
{
    // The application object may already be gone when this runs.
    if (installed_ && qApp)
        qApp->removeNativeEventFilter(this);
}

bool CloseWatcher::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !message)
        return false;
    auto* ev = static_cast<xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client, as close requests are, so it is masked
    // off.
    if ((ev->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    auto* cm = reinterpret_cast<xcb_client_message_event_t*>(ev);
    if (cm->format != 32 || cm->type != protocolsAtom_ || cm->data.data32[0] != deleteAtom_)
        return false;
    // Only the blocked case needs help; otherwise Qt closes the window itself.
    if (cm->window == window_->winId() && QApplication::activeModalWidget())
        QCoreApplication::exit(0);
    // The event is never swallowed; Qt still handles it.
    return false;
}
