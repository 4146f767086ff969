// SPDX-License-Identifier: GPL-3.0-or-later
// Measuring sound the way a listener would: the strongest frequency of a
// stretch of samples (Goertzel's filter over a grid of frequencies, refined
// around the peak), its loudness, and a stereo balance.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace pitch {

// Power of one frequency in samples[from, from + n), `stride` apart (2 for
// one channel of interleaved stereo).
inline double power(const float* samples, int n, double hz, int rate, int stride = 1)
{
    const double w = 2 * std::numbers::pi * hz / rate;
    const double k = 2 * std::cos(w);
    double a = 0, b = 0;
    for (int i = 0; i < n; ++i) {
        const double c = samples[i * stride] + k * a - b;
        b = a;
        a = c;
    }
    return a * a + b * b - k * a * b;
}

// The strongest frequency between lo and hi Hz, to about 1 Hz.
inline double strongest(const float* samples, int n, int rate, double lo = 100, double hi = 2500, int stride = 1)
{
    double best = lo, bestPower = -1;
    for (double hz = lo; hz <= hi; hz += 5) {
        const double p = power(samples, n, hz, rate, stride);
        if (p > bestPower) { bestPower = p; best = hz; }
    }
    const double from = best - 5;
    for (double hz = from; hz <= from + 10; hz += 0.25) {
        const double p = power(samples, n, hz, rate, stride);
        if (p > bestPower) { bestPower = p; best = hz; }
    }
    return best;
}

inline double rms(const float* samples, int n, int stride = 1)
{
    double sum = 0;
    for (int i = 0; i < n; ++i)
        sum += double(samples[i * stride]) * samples[i * stride];
    return n > 0 ? std::sqrt(sum / n) : 0;
}

// Energy of the first differences against the energy itself: white noise
// gives about 2, a sine of f Hz (2 pi f / rate)^2, far less for the pitches
// of a curve.
inline double roughness(const float* samples, int n, int stride = 1)
{
    double diff = 0, all = 0;
    for (int i = 1; i < n; ++i) {
        const double d = samples[i * stride] - samples[(i - 1) * stride];
        diff += d * d;
        all += double(samples[i * stride]) * samples[i * stride];
    }
    return all > 0 ? diff / all : 0;
}

}  // namespace pitch
