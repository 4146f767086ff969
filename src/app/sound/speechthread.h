// SPDX-License-Identifier: GPL-3.0-or-later
// Speech on a thread of its own. The speech-dispatcher engine talks to its
// server synchronously, in its constructor and in every sentence; a server
// that does not answer stops only this thread, never the window.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QThread;

namespace speech {

struct Link;
class Speaker;

class SpeechThread {
public:
    SpeechThread();
    ~SpeechThread();
    SpeechThread(const SpeechThread&) = delete;
    SpeechThread& operator=(const SpeechThread&) = delete;

    // Starts the engine (or finds it started) and tells `done` once, on
    // this thread, whether it can speak: at once when it already can, else
    // when the engine answers or, at the latest, after a time limit. An
    // answer that comes after that limit is kept for the next call.
    void open(std::function<void(bool ready)> done);
    // Queued to the speech thread; dropped unless the engine is ready.
    void say(const QString& text);

private:
    friend class Speaker;  // reports the engine's answer
    enum class State { Idle, Opening, Ready, Failed };
    void answered(bool ready);
    void giveUp(int request);

    State state_ = State::Idle;
    std::vector<std::pair<int, std::function<void(bool)>>> waiting_;
    int lastRequest_ = 0;
    std::shared_ptr<Link> link_;
    std::unique_ptr<QObject> here_;  // context of the answers and time limits
    QThread* thread_ = nullptr;      // left running at the end when stuck
    Speaker* speaker_ = nullptr;     // lives on thread_
};

}  // namespace speech
