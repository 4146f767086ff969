/*
 * Sends a window's close request over an X connection opened just for it; true means the request
 * was sent, not that the window has closed.
 */
#include "xclose.h"

#include <X11/Xlib.h>

bool requestClose(const QString& display, unsigned long window)
{
    Display* d = XOpenDisplay(display.toLatin1().constData());
    if (!d)
        return false;
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = window;
    ev.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    // An empty event mask delivers the event to the client that created the window.
    XSendEvent(d, window, False, NoEventMask, &ev);
    XFlush(d);
    XCloseDisplay(d);
    return true;
}
