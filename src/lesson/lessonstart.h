// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct Session;

void ButStart1Click(Session& c);
void ButStart2Click(Session& c);
// Lesson 1 or 2 from now on (a lesson file may bring the other one).
void setLessonKind(Session& c, bool momentan);
