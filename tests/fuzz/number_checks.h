// SPDX-License-Identifier: GPL-3.0-or-later
// Properties of the number reader and the number texts, checked for one
// input made of raw bytes. Shared by the libFuzzer target and the seeded
// random test of the normal build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Empty when every property holds, else what failed and for which input.
std::string checkNumberTexts(const std::uint8_t* data, std::size_t size);
