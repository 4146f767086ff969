// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: the number reader and number texts must keep their
// properties for any input.
#include "../number_checks.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string why = checkNumberTexts(data, size);
    if (!why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        std::abort();
    }
    return 0;
}
