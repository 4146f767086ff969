// SPDX-License-Identifier: GPL-3.0-or-later
// Lets the window manager's close request end the program even while one of
// our modal messages is open. Qt drops close requests for windows that a
// modal dialog blocks, so the program would otherwise stay open.
#pragma once

#include <QAbstractNativeEventFilter>
#include <cstdint>

class QWidget;

class CloseWatcher : public QAbstractNativeEventFilter {
public:
    // Installs itself on X11; does nothing on other platforms.
    explicit CloseWatcher(QWidget* mainWindow);
    ~CloseWatcher() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget* window_;
    std::uint32_t protocolsAtom_ = 0;
    std::uint32_t deleteAtom_ = 0;
    bool installed_ = false;
};
