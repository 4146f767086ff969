// SPDX-License-Identifier: GPL-3.0-or-later
// Properties of reading a typed formula that must hold for any input; shared
// by the seeded test and the libFuzzer target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Empty when every property holds, else what broke. The first byte picks
// the locale, the rest is the formula (UTF-8, possibly broken).
std::string checkFormula(const std::uint8_t* data, std::size_t size);
