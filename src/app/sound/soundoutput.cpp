// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: the tone and the one-off sounds through a QAudioSink in
// pull mode, fed by a QIODevice that synthesises them (math/tone), and
// speech through QTextToSpeech. Loaded by app/soundloader on first use.
#include "app/sounddevice.h"
#include "math/tone.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <QTextToSpeech>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>

namespace {

// A sink's buffer of 40 ms: a new pitch is heard well within 50 ms.
constexpr int BufferMs = 40;

class Synthesis : public QIODevice {
public:
    void setTone(double hz) { hz_.store(hz); }
    void playOnce(std::vector<float> stereo)
    {
        std::lock_guard lock(mutex_);
        once_ = std::move(stereo);
        onceAt_ = 0;
    }
    long long framesGiven() const { return given_.load(); }

protected:
    qint64 readData(char* data, qint64 maxlen) override
    {
        const int frames = static_cast<int>(std::min<qint64>(maxlen / 4, 8192));
        mono_.resize(static_cast<std::size_t>(frames));
        toneSamples(tone_, hz_.load(), mono_.data(), frames);
        auto* out = reinterpret_cast<qint16*>(data);
        std::lock_guard lock(mutex_);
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
        return qint64(frames) * 4;
    }
    qint64 writeData(const char*, qint64) override { return -1; }
    qint64 bytesAvailable() const override { return 1 << 16; }
    bool isSequential() const override { return true; }

private:
    std::atomic<double> hz_{NAN};
    std::atomic<long long> given_{0};
    ToneState tone_;
    std::vector<float> mono_;
    std::mutex mutex_;
    std::vector<float> once_;
    std::size_t onceAt_ = 0;
};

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
        synthesis_.open(QIODevice::ReadOnly);
        sink_ = std::make_unique<QAudioSink>(device, format);
        sink_->setBufferSize(SoundRate * 4 * BufferMs / 1000);
        sink_->start(&synthesis_);
        return sink_->error() == QAudio::NoError ? Problem::None : Problem::NotStarted;
    }
    void setTone(double hz) override { synthesis_.setTone(hz); }
    void playOnce(std::vector<float> stereo) override { synthesis_.playOnce(std::move(stereo)); }
    long long framesGiven() const override { return synthesis_.framesGiven(); }
    Problem openSpeech() override
    {
        if (!speech_)
            speech_ = std::make_unique<QTextToSpeech>(QStringLiteral("speechd"));
        return speech_->state() == QTextToSpeech::Error ? Problem::NoSpeech : Problem::None;
    }
    void say(const QString& text) override
    {
        if (speech_ && speech_->state() != QTextToSpeech::Error)
            speech_->say(text);
    }
    ~QtSound() override
    {
        if (sink_)
            sink_->stop();
    }

private:
    Synthesis synthesis_;
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QTextToSpeech> speech_;
};

}  // namespace

extern "C" Q_DECL_EXPORT SoundDevice* talwedlerMakeSoundDevice()
{
    return new QtSound;
}
