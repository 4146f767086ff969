// SPDX-License-Identifier: GPL-3.0-or-later
// Properties of reading a lesson file that must hold for any bytes; shared
// by the seeded test and the libFuzzer target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Empty when every property holds, else what broke: a refused file names
// its problem; an accepted one is written and read back to the same bytes,
// opens into a program as the window opens it, gives both worksheets, and
// its state keeps the command fuzzer's invariants, also after a few
// commands picked from the bytes. Needs a QGuiApplication (the picture is drawn).
std::string checkLessonFile(const std::uint8_t* data, std::size_t size);
