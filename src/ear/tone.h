// SPDX-License-Identifier: GPL-3.0-or-later
// The sounds of the lesson, synthesised as numbers: the slope's tone, the
// short earcons and the played curve. No device here; the window plays
// what these return.
#pragma once

#include <vector>

inline constexpr int SoundRate = 44100;  // samples per second and channel

// Pitch of a slope m in Hz. With u = sign(m) log2(1 + |m|), the tone lies
// 1.1 u / (1 + |u|) octaves above 440 Hz: 440 Hz at m = 0, rising slopes
// higher, falling ones lower, m = 1 at 644 Hz and m = -1 at 300 Hz, all
// slopes between 205 and 944 Hz. NaN (no slope) gives NaN.
double pitchOf(double m);

// The continuous tone: a soft sine that glides to its target pitch with a
// time constant of 5 ms, so a new slope is heard at once without a click.
struct ToneState {
    double phase = 0;   // in cycles, 0..1
    double hz = 0;      // pitch now; 0: not started, starts at the target
    double level = 0;   // amplitude now, glides like the pitch
};
// Writes `frames` mono samples (-1..1) of the tone towards `targetHz`; NaN
// or 0 fades it out.
void toneSamples(ToneState& state, double targetHz, float* out, int frames);

// Short sounds, 150 ms at most: a step refused (a low buzz), a right answer
// (two rising notes), a wrong answer (two falling notes), the skier
// crossing a zero (a high tick).
enum class Earcon { None, Refused, Right, Wrong, ZeroCrossed };
std::vector<float> earconSamples(Earcon kind);
