// SPDX-License-Identifier: GPL-3.0-or-later
// Button and keyboard commands, each with what it tries.
#pragma once

#include "lesson/attempt.h"

#include <array>
#include <cstdint>

struct Session;

// One poll of the keys: 1 for a key down now or pressed since the last
// poll, and what the keys found set tried.
struct KeyPoll {
    std::array<std::uint8_t, 256> found{};
    Attempt attempt = Attempt::Other;
};
// Runs the command of every command key found set, in a fixed order.
KeyPoll OnKeydown(Session& c);
// The command of one of the six command keys (vk::...), logged in
// ListBoxTaste as the key handler logs it; other keys do nothing.
void runKeyCommand(Session& c, int key);
void EditSteigungClick(Session& c);
void ButRechtsClick(Session& c);
void ButLinksClick(Session& c);
void ButPunkteAuseinanderClick(Session& c);
void ButPunkteZusammenClick(Session& c);
void ButSpiegelnClick(Session& c);
void ButZoomenClick(Session& c);
void ButZurueckZoomenClick(Session& c);
void ButTalwedlerClick(Session& c);
void ButVerlaengerungClick(Session& c);
void ButZentrierenClick(Session& c);
void ButRundenClick(Session& c);
void ButAusgangspositionClick(Session& c);
