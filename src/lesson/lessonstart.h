// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Core;

void ButStart1Click(Core& c);
void ButStart2Click(Core& c);
