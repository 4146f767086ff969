// SPDX-License-Identifier: GPL-3.0-or-later
// The number properties of number_checks.h on the seed inputs and on seeded
// random inputs (TALWEDLER_FUZZ_NUMBERS of them: 30000, 10000 at the CI
// size of testsize.h), for builds without libFuzzer. Inputs are biased
// towards number-like texts so the reader gets past its first character.
#include "number_checks.h"

#include "seed_corpus.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

TEST(NumberFuzz, SeedInputsKeepTheProperties)
{
    expectSeedsKeepProperties(QStringLiteral(TALWEDLER_FUZZ_CORPUS), checkNumberTexts);
}

TEST(NumberFuzz, RandomInputsKeepTheProperties)
{
    const int count = envCount("TALWEDLER_FUZZ_NUMBERS", sized(10000, 30000));
    static const char alphabet[] = "0123456789,.-+eE \t";
    std::mt19937 rng(20240611);
    std::vector<std::uint8_t> input;
    for (int n = 0; n < count; ++n) {
        const int len = std::uniform_int_distribution<int>(0, 40)(rng);
        input.assign(static_cast<std::size_t>(len) + 1, 0);
        input[0] = static_cast<std::uint8_t>(rng());
        const bool numberLike = (input[0] & 3) == 0 && rng() % 4 != 0;
        for (int i = 1; i <= len; ++i)
            input[static_cast<std::size_t>(i)] =
                numberLike ? static_cast<std::uint8_t>(alphabet[rng() % (sizeof alphabet - 1)])
                           : static_cast<std::uint8_t>(rng());
        const std::string why = checkNumberTexts(input.data(), input.size());
        ASSERT_EQ(why, "") << "input " << n;
    }
}

}  // namespace
