// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: the tone and the one-off sounds synthesised
// (ear/tone) into a QAudioSink, and speech through QTextToSpeech on a
// thread of its own (sound/speechthread). Loaded by app/soundloader on
// first use.
#include "app/sound/sounddevice.h"
#include "app/sound/speechthread.h"
#include "ear/tone.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QIODevice>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The stream runs 40 ms ahead of what is heard: a new pitch is heard
// well within 50 ms.
constexpr int BufferMs = 40;
constexpr int FeedMs = 10;

// The tone with the one-off sounds mixed over it, as 16-bit stereo.
class Synthesis {
public:
    void setTone(double hz) { hz_ = hz; }
    void playOnce(std::vector<float> stereo)
    {
        once_ = std::move(stereo);
        onceAt_ = 0;
    }
    long long framesGiven() const { return given_; }

    QByteArray render(int frames)
    {
        mono_.resize(static_cast<std::size_t>(frames));
        toneSamples(tone_, hz_, mono_.data(), frames);
        QByteArray bytes(frames * 4, Qt::Uninitialized);
        auto* out = reinterpret_cast<qint16*>(bytes.data());
        for (int i = 0; i < frames; ++i) {
            float l = mono_[i], r = mono_[i];
            if (onceAt_ + 1 < once_.size()) {
                l += once_[onceAt_++];
                r += once_[onceAt_++];
            }
            out[2 * i] = static_cast<qint16>(std::clamp(l, -1.0f, 1.0f) * 32767);
            out[2 * i + 1] = static_cast<qint16>(std::clamp(r, -1.0f, 1.0f) * 32767);
        }
        given_ += frames;
        return bytes;
    }

private:
    double hz_ = NAN;
    long long given_ = 0;
    ToneState tone_;
    std::vector<float> mono_;
    std::vector<float> once_;
    std::size_t onceAt_ = 0;
};

// Push mode: a timer keeps the stream a little ahead of the sound, so the
// delay of a new pitch stays small.
class QtSound : public SoundDevice {
public:
    Problem openSound() override
    {
        if (sink_)
            return sink_->state() == QAudio::StoppedState ? Problem::NotStarted : Problem::None;
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return Problem::NoDevice;
        QAudioFormat format;
        format.setSampleRate(SoundRate);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        if (!device.isFormatSupported(format))
            return Problem::NoDevice;
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->setBufferSize(SoundRate * 4 * 2 * BufferMs / 1000);
        stream_ = sink_->start();
        if (!stream_ || sink_->error() != QAudio::NoError)
            return Problem::NotStarted;
        clock_.start();
        QObject::connect(&feed_, &QTimer::timeout, [this] { topUp(); });
        feed_.start(FeedMs);
        topUp();
        return Problem::None;
    }
    void setTone(double hz) override
    {
        synthesis_.setTone(hz);
        topUp();
    }
    void playOnce(std::vector<float> stereo) override
    {
        synthesis_.playOnce(std::move(stereo));
        topUp();
    }
    long long framesGiven() const override { return synthesis_.framesGiven(); }
    void openSpeech(std::function<void(Problem)> done) override
    {
        speech_.open([done = std::move(done)](bool ready) { done(ready ? Problem::None : Problem::NoSpeech); });
    }
    void say(const QString& text) override { speech_.say(text); }
    ~QtSound() override
    {
        feed_.stop();
        if (sink_)
            sink_->stop();
    }

private:
    // Keeps the stream BufferMs ahead of the clock since the start. The
    // sink's bytesFree stays 0 on PulseAudio once the stream runs, and its
    // played time moves in coarse steps; it only caps how far ahead the
    // stream may get when the server falls behind.
    void topUp()
    {
        if (!stream_)
            return;
        const long long lead = SoundRate * BufferMs / 1000;
        const long long played = sink_->processedUSecs() * SoundRate / 1000000;
        const long long now = clock_.elapsed() * SoundRate / 1000;
        const long long due = std::min(now + lead, played + 5 * lead) - synthesis_.framesGiven();
        if (due > 0)
            stream_->write(synthesis_.render(static_cast<int>(due)));
    }

    Synthesis synthesis_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* stream_ = nullptr;  // owned by the sink
    QTimer feed_;
    QElapsedTimer clock_;
    speech::SpeechThread speech_;
};

}  // namespace

extern "C" Q_DECL_EXPORT SoundDevice* talwedlerMakeSoundDevice()
{
    return new QtSound;
}
