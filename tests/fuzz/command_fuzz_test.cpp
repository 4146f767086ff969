// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded random sequences of every command a student has, with the state's
// invariants checked after each command: 16 seeds of 2000 commands, 1000 at
// the CI size (testsize.h). TALWEDLER_FUZZ_SEEDS (how many seeds, from
// TALWEDLER_FUZZ_FIRST_SEED on) and TALWEDLER_FUZZ_COMMANDS raise (or
// lower) the amount of work; the fixed seeds always run. A failure
// names its seed and the commands that led to it.
#include "command_fuzzer.h"

#include <cstdio>
#include <deque>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int Shards = 8;

// Seeds that once found faults: a redraw of seconds, a window of zero height.
constexpr int FixedSeeds[] = {128, 539};

class CommandFuzz : public ::testing::TestWithParam<int> {};

Fuzzer fuzzerFor(int seed)
{
    return Fuzzer(static_cast<unsigned>(seed) * 7919u + 17u, seed % 2 == 1, seed % 4 == 3);
}

// Milliseconds of thread time per picture of one command.
double timed(Fuzzer& f)
{
    const double start = threadMs();
    f.step();
    return (threadMs() - start) / f.lastPictures();
}

// A slow command is run again from a fresh start of its seed: a busy
// machine can stretch one measurement (a virtual machine's stolen time
// counts as the thread's), a slow command is slow every time.
bool slowEveryTime(int seed, int command)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        Fuzzer again = fuzzerFor(seed);
        for (int i = 0; i < command; ++i)
            again.step();
        if (timed(again) <= CommandLimitMs)
            return false;
    }
    return true;
}

// The seeds of one shard: the fixed ones and those of the asked range.
std::vector<int> shardSeeds(int shard)
{
    const int first = std::max(0, envCount("TALWEDLER_FUZZ_FIRST_SEED", 0));
    const int count = envCount("TALWEDLER_FUZZ_SEEDS", 16);
    std::vector<int> seeds;
    for (int seed = first; seed < first + count; ++seed)
        if (seed % Shards == shard)
            seeds.push_back(seed);
    for (int seed : FixedSeeds)
        if (seed % Shards == shard && (seed < first || seed >= first + count))
            seeds.push_back(seed);
    return seeds;
}

TEST_P(CommandFuzz, InvariantsHoldAfterEveryCommand)
{
    const int commands = envCount("TALWEDLER_FUZZ_COMMANDS", sized(1000, 2000));
    int lessonCommands = 0, maxLevel = 0, maxSolutions = 0, maxValues = 0;
    double slowest = 0;
    const std::vector<int> seeds = shardSeeds(GetParam());
    for (int seed : seeds) {
        Fuzzer f = fuzzerFor(seed);
        std::deque<std::string> recent;
        for (int i = 0; i < commands; ++i) {
            const double start = threadMs();
            recent.push_back(f.step());
            const double ms = threadMs() - start;
            if (recent.size() > 12)
                recent.pop_front();
            std::string why = f.broken();
            // The ride draws a picture per frame on purpose; every other
            // command draws one or two.
            const bool ride = recent.back() == "ButFahren";
            if (!ride)
                slowest = std::max(slowest, ms / f.lastPictures());
            // A drag is a run of commands, one per grid step.
            if (!Sanitized && !ride && ms > CommandLimitMs * f.lastPictures() && slowEveryTime(seed, i))
                why += "command took " + std::to_string(ms) + " ms for " + std::to_string(f.lastPictures())
                       + " picture(s), and as long when run again; ";
            if (!why.empty()) {
                std::string trail;
                for (const std::string& r : recent)
                    trail += "  " + r + "\n";
                FAIL() << "seed " << seed << ", command " << i + 1 << ": " << why << "\n" << f.where()
                       << "\nlast commands:\n" << trail << "again: TALWEDLER_FUZZ_FIRST_SEED=" << seed
                       << " TALWEDLER_FUZZ_SEEDS=1 TALWEDLER_FUZZ_COMMANDS=" << i + 1;
            }
            lessonCommands += f.running() ? 1 : 0;
            f.note(maxLevel, maxSolutions, maxValues);
        }
    }
    std::printf("seeds %zu, commands in a lesson %d, highest level %d, most solutions %d, most values at a "
                "point %d, slowest command %.1f ms\n",
                seeds.size(), lessonCommands, maxLevel, maxSolutions, maxValues, slowest);
    // The sequences must reach the lesson, or the invariants prove little.
    if (!seeds.empty()) {
        EXPECT_GT(lessonCommands, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, CommandFuzz, ::testing::Range(0, Shards));

}  // namespace
