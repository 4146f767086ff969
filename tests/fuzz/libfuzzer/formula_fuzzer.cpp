// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer entry: reading a typed formula keeps its properties (one
// message or a function; no inf; a view only at usable points) for any input.
#include "../formula_checks.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string why = checkFormula(data, size);
    if (!why.empty()) {
        std::fprintf(stderr, "%s\n", why.c_str());
        std::abort();
    }
    return 0;
}
