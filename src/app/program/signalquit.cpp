// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program/signalquit.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler can reach nothing but static data: the socket pair's
// ends, [0] written by the handler, [1] read by the event loop.
int signalSockets[2] = {-1, -1};

extern "C" void writeSignalByte(int)
{
    const int saved = errno;
    const char byte = 1;
    // Non-blocking: a full buffer already holds an unread request.
    [[maybe_unused]] const ssize_t n = ::write(signalSockets[0], &byte, 1);
    errno = saved;
}

}  // namespace

SignalQuit::SignalQuit(std::function<void()> onSignal) : onSignal_(std::move(onSignal))
{
    if (signalSockets[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0) {
        signalSockets[0] = signalSockets[1] = -1;
        return;
    }
    ::fcntl(signalSockets[0], F_SETFL, ::fcntl(signalSockets[0], F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &SignalQuit::readSignal);
    struct sigaction act {};
    act.sa_handler = writeSignalByte;
    sigemptyset(&act.sa_mask);
    act.sa_flags = SA_RESTART;
    for (int sig : Signals)
        ::sigaction(sig, &act, nullptr);
}

SignalQuit::~SignalQuit()
{
    if (!notifier_)
        return;
    for (int sig : Signals)
        std::signal(sig, SIG_DFL);
    delete notifier_;
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

void SignalQuit::readSignal()
{
    char bytes[16];
    [[maybe_unused]] const ssize_t n = ::read(signalSockets[1], bytes, sizeof bytes);
    if (onSignal_)
        onSignal_();
}
