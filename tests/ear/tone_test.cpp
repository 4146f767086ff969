// SPDX-License-Identifier: GPL-3.0-or-later
// The slope's tone, the earcons and the played curve, measured as a
// listener hears them: pitch, loudness, side and roughness of samples.
#include "ear/curvesound.h"
#include "ear/tone.h"
#include "pitch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Tone, PitchRuleKeepsItsFixedPointsAndOrder)
{
    EXPECT_DOUBLE_EQ(pitchOf(0), 440);
    EXPECT_NEAR(pitchOf(1), 440 * std::exp2(0.55), 1e-9);
    EXPECT_NEAR(pitchOf(-1), 440 * std::exp2(-0.55), 1e-9);
    EXPECT_NEAR(pitchOf(3), 440 * std::exp2(1.1 * 2 / 3), 1e-9);
    EXPECT_TRUE(std::isnan(pitchOf(NAN)));
    double previous = 0;
    for (double m : {-1e9, -1000.0, -10.0, -1.0, -0.1, -0.001, 0.0, 0.001, 0.1, 1.0, 10.0, 1000.0, 1e9}) {
        const double hz = pitchOf(m);
        EXPECT_GT(hz, previous) << m;
        EXPECT_GE(hz, 200) << m;
        EXPECT_LE(hz, 1600) << m;
        previous = hz;
    }
    EXPECT_NEAR(pitchOf(INFINITY), 440 * std::exp2(1.1), 1e-9);
}

TEST(Tone, GeneratedSamplesHaveThePitchOfTheSlope)
{
    for (double m : {-20.0, -1.0, -0.25, 0.0, 0.4, 1.0, 5.0}) {
        ToneState state;
        std::vector<float> out(SoundRate / 5);
        toneSamples(state, pitchOf(m), out.data(), static_cast<int>(out.size()));
        // The last 100 ms, after the fade-in.
        const int n = SoundRate / 10;
        EXPECT_NEAR(pitch::strongest(out.data() + out.size() - n, n, SoundRate), pitchOf(m), 2) << m;
        EXPECT_NEAR(pitch::rms(out.data() + out.size() - n, n), 0.2 / std::sqrt(2.0), 0.005) << m;
    }
}

TEST(Tone, ANewSlopeIsHeardWithinFiftyMilliseconds)
{
    ToneState state;
    std::vector<float> before(SoundRate / 10), after(SoundRate / 20);
    toneSamples(state, pitchOf(-1), before.data(), static_cast<int>(before.size()));
    toneSamples(state, pitchOf(2), after.data(), static_cast<int>(after.size()));
    // The second half of the 50 ms after the change is at the new pitch.
    const int n = static_cast<int>(after.size()) / 2;
    EXPECT_NEAR(pitch::strongest(after.data() + n, n, SoundRate), pitchOf(2), 25);
    // No jump at the change: the wave goes on from where it was.
    EXPECT_LT(std::fabs(after[0] - before.back()), 0.2 * 2 * std::numbers::pi * 1000 / SoundRate);
    // No slope: the tone fades to silence.
    std::vector<float> off(SoundRate / 10);
    toneSamples(state, NAN, off.data(), static_cast<int>(off.size()));
    EXPECT_LT(pitch::rms(off.data() + off.size() / 2, static_cast<int>(off.size()) / 2), 1e-4);
}

TEST(Tone, EarconsAreShortAndTellApart)
{
    struct Heard {
        Earcon kind;
        double first, last;  // strongest pitch of the first and last 30 ms
    };
    std::vector<Heard> heard;
    for (Earcon e : {Earcon::Refused, Earcon::Right, Earcon::Wrong, Earcon::ZeroCrossed}) {
        const std::vector<float> s = earconSamples(e);
        ASSERT_FALSE(s.empty());
        EXPECT_LE(s.size(), std::size_t(SoundRate * 0.15)) << int(e);
        const int n = SoundRate * 3 / 100;
        heard.push_back({e, pitch::strongest(s.data(), n, SoundRate, 100, 2500),
                         pitch::strongest(s.data() + s.size() - n, n, SoundRate, 100, 2500)});
    }
    EXPECT_NEAR(heard[0].first, 150, 10);    // a low buzz
    EXPECT_GT(heard[1].last, heard[1].first * 1.3);  // right: rising
    EXPECT_LT(heard[2].last, heard[2].first / 1.3);  // wrong: falling
    EXPECT_GT(heard[3].first, 1500);         // a high tick
    EXPECT_TRUE(earconSamples(Earcon::None).empty());
}

// One third of a curve's sound, around a place along x (0..1).
struct Stretch {
    double hz, left, right, rough;
};
Stretch at(const std::vector<float>& s, double along)
{
    const int frames = static_cast<int>(s.size() / 2);
    const int n = SoundRate / 20;
    const int from = std::clamp(static_cast<int>(along * frames) - n / 2, 0, frames - n);
    const float* p = s.data() + 2 * from;
    const double hz = pitch::strongest(p, n, SoundRate, 150, 2000, 2);
    return {hz, pitch::rms(p, n, 2), pitch::rms(p + 1, n, 2), pitch::roughness(p, n, 2)};
}

TEST(CurveSound, PitchFollowsHeightAndPanFollowsPlace)
{
    // x^2 on -2 .. 2 in a view from -1 to 4: falling, then rising.
    std::vector<CurvePoint> points;
    for (int i = 0; i <= 400; ++i) {
        const double x = -2 + i / 100.0;
        points.push_back({x, x * x});
    }
    const CurveView view{-2, 2, -1, 4};
    const std::vector<float> s = curveSamples(points, view, 99);
    EXPECT_EQ(s.size(), std::size_t(2 * CurveSeconds * SoundRate));
    const Stretch start = at(s, 0.05), middle = at(s, 0.5), end = at(s, 0.95);
    EXPECT_NEAR(start.hz, curvePitch(1.8 * 1.8, view), 20);
    EXPECT_NEAR(middle.hz, curvePitch(0, view), 10);
    EXPECT_NEAR(end.hz, curvePitch(1.8 * 1.8, view), 20);
    EXPECT_GT(start.left, 3 * start.right);
    EXPECT_GT(end.right, 3 * end.left);
    EXPECT_NEAR(middle.left, middle.right, 0.01);
    EXPECT_DOUBLE_EQ(curvePitch(-1, view), 200);
    EXPECT_DOUBLE_EQ(curvePitch(4, view), 1600);
    EXPECT_DOUBLE_EQ(curvePitch(100, view), 1600);
}

TEST(CurveSound, NoiseBelowZeroSilenceWithoutValueAndAClickAtTheSkier)
{
    // y = 1 on the left third, y = -1 in the middle, no value on the right.
    std::vector<CurvePoint> points;
    for (int i = 0; i <= 300; ++i) {
        const double x = i / 100.0;
        points.push_back({x, x < 1 ? 1.0 : x < 2 ? -1.0 : NAN});
    }
    const CurveView view{0, 3, -2, 2};
    const std::vector<float> s = curveSamples(points, view, 0.75);
    const Stretch above = at(s, 0.15), below = at(s, 0.5), none = at(s, 0.85);
    EXPECT_NEAR(above.hz, curvePitch(1, view), 10);
    EXPECT_NEAR(below.hz, curvePitch(-1, view), 10);
    // A pure sine of f Hz has roughness (2 sin(pi f / rate))^2; the noise
    // below zero raises it many times, above zero it stays a pure sine.
    const auto sine = [](double hz) { return std::pow(2 * std::sin(std::numbers::pi * hz / SoundRate), 2); };
    EXPECT_GT(below.rough, 10 * sine(below.hz));
    EXPECT_LT(above.rough, 1.2 * sine(above.hz));
    EXPECT_EQ(none.left + none.right, 0);
    // The click: the loudest sample lies where x passes 0.75.
    int loudest = 0;
    for (int i = 0; i < static_cast<int>(s.size()); i += 2)
        if (std::fabs(s[i]) + std::fabs(s[i + 1]) > std::fabs(s[loudest]) + std::fabs(s[loudest + 1]))
            loudest = i;
    EXPECT_NEAR(loudest / 2.0 / (s.size() / 2), 0.25, 0.002);
}

}  // namespace
