// SPDX-License-Identifier: GPL-3.0-or-later
// How much work the tests that can do more or less of it take, from one
// setting: TALWEDLER_TEST_SIZE=ci or full. Unset, it is ci where CI is set
// (as CI services set it) and full elsewhere, so a developer's own runs go
// further than CI's. A test's own count variable (TALWEDLER_FUZZ_COMMANDS,
// ...) still overrides either size.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>

enum class TestSize { Ci, Full };

inline TestSize testSize()
{
    const char* size = std::getenv("TALWEDLER_TEST_SIZE");
    if (size && *size) {
        if (std::strcmp(size, "ci") == 0)
            return TestSize::Ci;
        if (std::strcmp(size, "full") == 0)
            return TestSize::Full;
        std::fprintf(stderr, "TALWEDLER_TEST_SIZE is \"%s\"; use ci or full\n", size);
        std::exit(2);
    }
    const char* ci = std::getenv("CI");
    const bool onCi = ci && *ci && std::strcmp(ci, "false") != 0 && std::strcmp(ci, "0") != 0;
    return onCi ? TestSize::Ci : TestSize::Full;
}

// The count for the current size.
inline int sized(int ciCount, int fullCount)
{
    return testSize() == TestSize::Ci ? ciCount : fullCount;
}
