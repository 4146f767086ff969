// SPDX-License-Identifier: GPL-3.0-or-later
// SIGTERM, SIGINT and SIGHUP (logout, kill, Ctrl+C, a closed terminal) as a
// request to end the program cleanly. The handler only writes a byte to a
// socket pair; the event loop reads it and calls back, so no Qt code ever
// runs inside the handler.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

class SignalQuit : public QObject {
public:
    // Installs the handlers; only one object may exist at a time.
    explicit SignalQuit(std::function<void()> onSignal);
    // Restores the default actions.
    ~SignalQuit() override;

    bool installed() const { return notifier_ != nullptr; }

private:
    void readSignal();

    std::function<void()> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
};
