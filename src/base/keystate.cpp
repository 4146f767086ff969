// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/keystate.h"

namespace {
bool valid(int vk) { return vk >= 0 && vk < 256; }
}  // namespace

void KeyState::press(int vk)
{
    if (!valid(vk))
        return;
    down_[vk] = true;
    pressedSince_[vk] = true;
}

void KeyState::release(int vk)
{
    if (valid(vk))
        down_[vk] = false;
}

bool KeyState::query(int vk)
{
    if (!valid(vk))
        return false;
    // A key pressed and released between two queries still answers true once, because release
    // leaves pressedSince_ set. A key held down answers true each time through down_.
    const bool result = down_[vk] || pressedSince_[vk];
    pressedSince_[vk] = false;
    return result;
}

bool KeyState::isDown(int vk) const
{
    return valid(vk) && down_[vk];
}
