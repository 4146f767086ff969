// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Core;

void Vergroessern(Core& c);
void Verkleinern(Core& c);
void VergroessernMoeglich(Core& c);
