// SPDX-License-Identifier: GPL-3.0-or-later
// What a student tried with the event that was handled, as each command
// says of itself; Open: a lesson file replaced the state.
#pragma once

enum class Attempt { Other, Move, Check, Open };
