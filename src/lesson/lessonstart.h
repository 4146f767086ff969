// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Core;

void ButStart1Click(Core& c);
void ButStart2Click(Core& c);
// Lesson 1 or 2 from now on (a lesson file may bring the other one).
void setLessonKind(Core& c, bool momentan);
