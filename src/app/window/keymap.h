// SPDX-License-Identifier: GPL-3.0-or-later
// Qt key events to the virtual-key codes the key state is indexed by.
#pragma once

class QKeyEvent;

// 0 for a key without a code of its own.
int virtualKey(const QKeyEvent& event);
int virtualKey(int qtKey, bool keypad);
