// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson by ear: the tone generator's cost per second of audio (as a
// share of one core), the time from a command to its new pitch in the
// generated stream, and "Kurve anhören" ready to play.
#include "session/session.h"
#include "recorder.h"
#include "ear/announce.h"
#include "lesson/commands.h"
#include "lesson/lessonstart.h"
#include "ear/curvesound.h"
#include "ear/tone.h"
#include "pitch.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// One second of the tone in 10 ms blocks, as the sink asks for it; the
// counter "core_share" is the time divided by the second generated.
void BM_ToneOneSecond(benchmark::State& state)
{
    ToneState tone;
    std::vector<float> block(SoundRate / 100);
    double hz = pitchOf(0.3);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            toneSamples(tone, hz, block.data(), static_cast<int>(block.size()));
            hz = hz == pitchOf(0.3) ? pitchOf(-0.7) : pitchOf(0.3);
        }
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["core_share"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ToneOneSecond)->Unit(benchmark::kMicrosecond);

// A command key (Right, then Left) with its picture, its sentence and the
// new pitch, then generated samples until the stream holds the new pitch
// to within 1 %: the time of all that plus the sound's own glide, counted
// as the samples generated before the new pitch.
void BM_CommandToPitch(benchmark::State& state)
{
    RecorderUi ui;
    Session c{ui};
    ButStart1Click(c);
    ToneState tone;
    std::vector<float> block(SoundRate / 1000);  // 1 ms blocks
    double glideMs = 0;
    for (int ms = 0; ms < 10; ++ms)
        toneSamples(tone, pitchOf(slopeHeard(c.s)), block.data(), static_cast<int>(block.size()));
    int key = vk::Right;
    for (auto _ : state) {
        const Moment before = momentOf(c);
        runKeyCommand(c, key);
        benchmark::DoNotOptimize(announce(before, c, Attempt::Move));
        const double target = pitchOf(slopeHeard(c.s));
        int ms = 0;
        do {
            toneSamples(tone, target, block.data(), static_cast<int>(block.size()));
            ++ms;
        } while (std::fabs(tone.hz - target) > target * 0.01 && ms < 1000);
        glideMs = ms;
        key = key == vk::Right ? vk::Left : vk::Right;
    }
    state.counters["glide_ms"] = glideMs;
}
BENCHMARK(BM_CommandToPitch)->Unit(benchmark::kMicrosecond);

// "Kurve anhören": f's points over the view and three seconds of stereo.
void BM_CurveReady(benchmark::State& state)
{
    RecorderUi ui;
    Session c{ui};
    ButStart1Click(c);
    for (auto _ : state)
        benchmark::DoNotOptimize(curveSamples(functionPoints(c.s), viewOf(c.s), c.s.Xo));
}
BENCHMARK(BM_CurveReady)->Unit(benchmark::kMillisecond);

}  // namespace

// No fonts: nothing here draws text that is measured.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
