// Asks an X window to close, as a window manager's close button does.
#pragma once

#include <QString>

// Sends WM_DELETE_WINDOW to the window; false if the display cannot be opened.
bool requestClose(const QString& display, unsigned long window);
