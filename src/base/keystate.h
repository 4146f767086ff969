// SPDX-License-Identifier: GPL-3.0-or-later
// Our stand-in for the windowing system's asynchronous key state: per
// virtual-key code, "down now, or pressed since the last query".
#pragma once

#include <array>

class KeyState {
public:
    void press(int vk);
    void release(int vk);
    // Down now, or pressed since the previous query of this key; the query
    // clears the "pressed since" part.
    bool query(int vk);
    bool isDown(int vk) const;

private:
    std::array<bool, 256> down_{};
    std::array<bool, 256> pressedSince_{};
};

// Virtual-key codes the commands use.
namespace vk {
inline constexpr int PageUp = 33, PageDown = 34, Left = 37, Up = 38, Right = 39, Down = 40;
}
