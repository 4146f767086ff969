// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Moves a running lesson's view one step level in or out.
struct Session;

void Vergroessern(Session& c);
void Verkleinern(Session& c);
void VergroessernMoeglich(Session& c);
