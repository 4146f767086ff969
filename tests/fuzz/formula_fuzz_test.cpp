// SPDX-License-Identifier: GPL-3.0-or-later
// The formula properties of formula_checks.h on the seed formulas and on
// seeded random formulas (TALWEDLER_FUZZ_FORMULAS of them: 3000, 1000 at
// the CI size of testsize.h), for builds without libFuzzer. Most inputs
// are made of formula pieces, so the parser gets past its first token.
#include "formula_checks.h"

#include "seed_corpus.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

TEST(FormulaFuzz, SeedFormulasKeepTheProperties)
{
    expectSeedsKeepProperties(QStringLiteral(TALWEDLER_FORMULA_CORPUS), checkFormula);
}

TEST(FormulaFuzz, RandomFormulasKeepTheProperties)
{
    const int count = envCount("TALWEDLER_FUZZ_FORMULAS", sized(1000, 3000));
    static const char* const pieces[] = {
        "x", "1", "0,5", "2.5", "-", "+", "*", "/", "^", "(", ")", "sin(", "cos(", "tan(", "ln(",
        "log(", "sqrt(", "abs(", "exp(", "e", "pi", "1e300", "0", ";", ",", " ", "<", "?", ":", "x^x",
    };
    std::mt19937 rng(20261217);
    for (int n = 0; n < count; ++n) {
        std::string input(1, static_cast<char>(rng()));
        const int len = std::uniform_int_distribution<int>(0, 14)(rng);
        for (int i = 0; i < len; ++i) {
            if (rng() % 8 == 0)
                input += static_cast<char>(rng());
            else
                input += pieces[rng() % std::size(pieces)];
        }
        const std::string why =
            checkFormula(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        ASSERT_EQ(why, "") << "input " << n << ": " << input.substr(1);
    }
}

}  // namespace
