// SPDX-License-Identifier: GPL-3.0-or-later
#include "ear/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Makes the slope's tone and the short cue sounds as plain samples. pitchOf squeezes any slope
// into a bounded pitch; toneSamples continues one sine across calls, with phase, pitch and level
// carried in the caller's ToneState, so the same state must be passed each time. earconSamples
// joins ramped notes into one buffer, empty for None.
constexpr double MiddleHz = 440;
constexpr double Octaves = 1.1;
constexpr double ToneLevel = 0.2;
constexpr double GlideSeconds = 0.005;

// A note of `seconds` at `hz` with soft 5 ms ends, so it never clicks.
void note(std::vector<float>& out, double hz, double seconds, double level, bool square = false)
{
    const int n = static_cast<int>(seconds * SoundRate);
    const int edge = SoundRate / 200;
    for (int i = 0; i < n; ++i) {
        const double s = std::sin(2 * std::numbers::pi * hz * i / SoundRate);
        const double wave = square ? (s >= 0 ? 0.6 : -0.6) : s;
        // The ramp is 0 at the first and last sample and reaches 1 after 220 samples.
        const double ramp = std::min({1.0, double(i) / edge, double(n - 1 - i) / edge});
        out.push_back(static_cast<float>(level * wave * ramp));
    }
}

}  // namespace

double pitchOf(double m)
{
    if (std::isnan(m))
        return m;
    // Handled apart because infinity divided by infinity in the formula below would be NaN; these
    // are its limits.
    if (std::isinf(m))
        return MiddleHz * std::exp2(m > 0 ? Octaves : -Octaves);
    // m = 3 gives u = 2, so the tone lies 1.1 * 2 / 3 = 0.73 octaves up, about 731 Hz.
    const double u = std::copysign(std::log2(1 + std::fabs(m)), m);
    return MiddleHz * std::exp2(Octaves * u / (1 + std::fabs(u)));
}

void toneSamples(ToneState& state, double targetHz, float* out, int frames)
{
    const bool sounding = std::isfinite(targetHz) && targetHz > 0;
    if (sounding && state.hz <= 0)
        state.hz = targetHz;
    const double keep = std::exp(-1.0 / (GlideSeconds * SoundRate));
    const double level = sounding ? ToneLevel : 0.0;
    for (int i = 0; i < frames; ++i) {
        // While the tone fades out its pitch stands still, so a NaN target never gets into the
        // state.
        if (sounding)
            state.hz = targetHz + (state.hz - targetHz) * keep;
        state.level = level + (state.level - level) * keep;
        state.phase += state.hz / SoundRate;
        state.phase -= std::floor(state.phase);
        out[i] = static_cast<float>(state.level * std::sin(2 * std::numbers::pi * state.phase));
    }
}

std::vector<float> earconSamples(Earcon kind)
{
    std::vector<float> out;
    switch (kind) {
    case Earcon::Refused:
        note(out, 150, 0.12, 0.3, true);
        break;
    case Earcon::Right:
        note(out, 660, 0.06, 0.3);
        note(out, 990, 0.08, 0.3);
        break;
    case Earcon::Wrong:
        note(out, 392, 0.07, 0.3);
        note(out, 262, 0.08, 0.3);
        break;
    case Earcon::ZeroCrossed:
        note(out, 1760, 0.03, 0.25);
        break;
    case Earcon::None:
        break;
    }
    return out;
}
