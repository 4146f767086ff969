// SPDX-License-Identifier: GPL-3.0-or-later
// The close request for a window that a modal message blocks. Qt drops such
// requests on every platform (X11, Wayland, offscreen) before any event
// filter sees them, so this looks at the platform's events one step
// earlier, where all platforms hand them to Qt alike.
#pragma once

#include <functional>

class QWindow;

class CloseRequest {
public:
    // Calls `onBlockedClose` when the platform asks to close `window` while
    // a modal window blocks it; every other close goes its usual way.
    CloseRequest(QWindow* window, std::function<void()> onBlockedClose);
    ~CloseRequest();
    CloseRequest(const CloseRequest&) = delete;
    CloseRequest& operator=(const CloseRequest&) = delete;

private:
    class Handler;
    Handler* handler_;
};
