// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound/speechthread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QTextToSpeech>
#include <QThread>
#include <QTimer>

#include <mutex>

namespace speech {

namespace {

// How long the window waits for the engine's answer. The engine lists
// every voice of speech-dispatcher first: espeak-ng's 13,000 took 4 to 6 s
// on a busy two-core machine.
constexpr int OpenLimitMs = 10000;
// How long closing waits for the speech thread to end.
constexpr int CloseWaitMs = 1000;

}  // namespace

// Where the speech thread reports to. Cut when the device goes, so a late
// report of a stuck thread finds nobody.
struct Link {
    std::mutex lock;
    QObject* here = nullptr;
    SpeechThread* owner = nullptr;
};

class Speaker : public QObject {
public:
    explicit Speaker(std::shared_ptr<Link> link) : link_(std::move(link)) {}

    void open()
    {
        // A failed engine stays failed; a new one may find a server started since.
        if (!engine_ || engine_->state() == QTextToSpeech::Error)
            engine_ = std::make_unique<QTextToSpeech>(QStringLiteral("speechd"));
        const bool ready = engine_->state() != QTextToSpeech::Error;
        std::lock_guard<std::mutex> hold(link_->lock);
        if (link_->here)
            QMetaObject::invokeMethod(link_->here, [owner = link_->owner, ready] { owner->answered(ready); },
                                      Qt::QueuedConnection);
    }
    void say(const QString& text)
    {
        if (engine_ && engine_->state() != QTextToSpeech::Error)
            engine_->say(text);
    }

private:
    std::shared_ptr<Link> link_;
    std::unique_ptr<QTextToSpeech> engine_;
};

namespace {

// How long the process, once its window is gone, waits at exit for speech
// threads that were still inside the engine when their window closed.
constexpr int ExitWaitMs = 8000;

// Threads still inside the engine when their window closed: never
// destroyed while running, and reachable to the end.
struct Stuck {
    QThread* thread;
    Speaker* speaker;
};
std::vector<Stuck>& stuckThreads()
{
    static auto* stuck = new std::vector<Stuck>;
    return *stuck;
}

// A stuck thread that wakes up while the process exits would tear down
// its engine against the speech plugin's already destroyed statics. So the
// application's end (before any exit handler) waits, bounded, for each
// one, whose end then deletes its speaker on its own thread while the
// plugin still stands; one that never wakes keeps its speaker for good.
void endStuckThreads()
{
    QDeadlineTimer deadline(ExitWaitMs);
    std::erase_if(stuckThreads(), [&deadline](const Stuck& stuck) {
        if (!stuck.thread->wait(deadline)) {
            QObject::disconnect(stuck.thread, &QThread::finished, stuck.speaker, &QObject::deleteLater);
            return false;
        }
        delete stuck.thread;
        return true;
    });
}

void keepStuck(QThread* thread, Speaker* speaker)
{
    static const bool registered = (qAddPostRoutine(endStuckThreads), true);
    (void)registered;
    stuckThreads().push_back({thread, speaker});
}

}  // namespace

SpeechThread::SpeechThread() : link_(std::make_shared<Link>()), here_(std::make_unique<QObject>())
{
    link_->here = here_.get();
    link_->owner = this;
}

SpeechThread::~SpeechThread()
{
    {
        std::lock_guard<std::mutex> hold(link_->lock);
        link_->here = nullptr;
    }
    if (!thread_)
        return;
    thread_->quit();
    if (thread_->wait(CloseWaitMs)) {
        delete thread_;  // the speaker went with the thread's end
        return;
    }
    keepStuck(thread_, speaker_);
}

void SpeechThread::open(std::function<void(bool)> done)
{
    if (state_ == State::Ready) {
        done(true);
        return;
    }
    const int request = ++lastRequest_;
    waiting_.emplace_back(request, std::move(done));
    QTimer::singleShot(OpenLimitMs, here_.get(), [this, request] { giveUp(request); });
    if (state_ == State::Opening)
        return;
    state_ = State::Opening;
    if (!thread_) {
        thread_ = new QThread;
        thread_->setObjectName(QStringLiteral("speech"));
        speaker_ = new Speaker(link_);
        speaker_->moveToThread(thread_);
        QObject::connect(thread_, &QThread::finished, speaker_, &QObject::deleteLater);
        thread_->start();
    }
    QMetaObject::invokeMethod(speaker_, [speaker = speaker_] { speaker->open(); }, Qt::QueuedConnection);
}

void SpeechThread::say(const QString& text)
{
    if (state_ == State::Ready)
        QMetaObject::invokeMethod(speaker_, [speaker = speaker_, text] { speaker->say(text); }, Qt::QueuedConnection);
}

void SpeechThread::answered(bool ready)
{
    state_ = ready ? State::Ready : State::Failed;
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& [request, done] : waiting)
        done(ready);
}

void SpeechThread::giveUp(int request)
{
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it)
        if (it->first == request) {
            auto done = std::move(it->second);
            waiting_.erase(it);
            done(false);
            return;
        }
}

}  // namespace speech
