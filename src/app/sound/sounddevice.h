// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sound and speech. Qt Multimedia and Qt TextToSpeech live in
// a module of their own (src/app/sound), loaded on first use, so a start
// that never sounds never loads them.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class SoundDevice {
public:
    enum class Problem { None, NoModule, NoDevice, NotStarted, NoSpeech };

    virtual ~SoundDevice() = default;
    // Opens the default output for the tone; Problem::None when it plays.
    virtual Problem openSound() = 0;
    // The tone's pitch from now on; NaN: silent.
    virtual void setTone(double hz) = 0;
    // Interleaved stereo samples at SoundRate, played once over the tone;
    // a new one replaces one still playing.
    virtual void playOnce(std::vector<float> stereo) = 0;
    // Samples of the stream the device has been given so far, per channel.
    virtual long long framesGiven() const = 0;
    // Opens the speech engine and tells `done`, on the window's thread,
    // Problem::None when it can speak: at once when it already can, else
    // later, within a few seconds even when the speech server does not
    // answer. Never blocks.
    virtual void openSpeech(std::function<void(Problem)> done) = 0;
    // Never blocks; said only once the engine is open.
    virtual void say(const QString& text) = 0;
};

// Loads the module and makes its device; nullptr when the module or Qt
// Multimedia cannot be loaded.
std::unique_ptr<SoundDevice> loadSoundDevice();

// The module's one entry point.
extern "C" SoundDevice* talwedlerMakeSoundDevice();
using MakeSoundDevice = SoundDevice* (*)();
