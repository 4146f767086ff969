// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded random sequences of every command a student has, with the state's
// invariants checked after each command. TALWEDLER_FUZZ_SEEDS and
// TALWEDLER_FUZZ_COMMANDS raise (or lower) the amount of work; a failure
// names its seed and the commands that led to it.
#include "command_fuzzer.h"

#include <cstdio>
#include <deque>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int Shards = 8;


class CommandFuzz : public ::testing::TestWithParam<int> {};

TEST_P(CommandFuzz, InvariantsHoldAfterEveryCommand)
{
    const int seeds = envCount("TALWEDLER_FUZZ_SEEDS", 16);
    const int commands = envCount("TALWEDLER_FUZZ_COMMANDS", 2000);
    int lessonCommands = 0, maxLevel = 0, maxSolutions = 0, maxValues = 0;
    for (int seed = GetParam(); seed < seeds; seed += Shards) {
        Fuzzer f(static_cast<unsigned>(seed) * 7919u + 17u, seed % 2 == 1, seed % 4 == 3);
        std::deque<std::string> recent;
        for (int i = 0; i < commands; ++i) {
            recent.push_back(f.step());
            if (recent.size() > 12)
                recent.pop_front();
            const std::string why = f.broken();
            if (!why.empty()) {
                std::string trail;
                for (const std::string& r : recent)
                    trail += "  " + r + "\n";
                FAIL() << "seed " << seed << ", command " << i + 1 << ": " << why << "\n" << f.where()
                       << "\nlast commands:\n" << trail;
            }
            lessonCommands += f.running() ? 1 : 0;
            f.note(maxLevel, maxSolutions, maxValues);
        }
    }
    std::printf("commands in a lesson %d, highest level %d, most solutions %d, most values at a point %d\n",
                lessonCommands, maxLevel, maxSolutions, maxValues);
    // The sequences must reach the lesson, or the invariants prove little.
    if (GetParam() < seeds) {
        EXPECT_GT(lessonCommands, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, CommandFuzz, ::testing::Range(0, Shards));

}  // namespace
