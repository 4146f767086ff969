// SPDX-License-Identifier: GPL-3.0-or-later
// One short sentence after each command, check and take-over, for a student
// who does not see the picture: what changed, in the program's language.
#pragma once

#include "base/state.h"
#include "ear/tone.h"
#include "lesson/attempt.h"

#include <QString>

struct Session;

#include <functional>

// Runs a step of the lesson (it returns what was tried) and says what it
// changed; the window gives one to everything that moves the lesson.
using HeardStep = std::function<void(const std::function<Attempt()>& step)>;

// What a sentence compares: the state a student can hear about.
struct Moment {
    bool running = false;
    bool momentan = false;
    int funktion = 0;
    double Xo = 0, X = 0, step = 0;
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    int credit = 0;
    bool computer = false;
    int traced = 0;
    double heard = 0;  // f(Xo) in lesson 1, f'(Xo) in lesson 2: its sign
    QString verdict;
};

struct Announcement {
    QString text;
    Earcon cue = Earcon::None;  // the sound that goes with it
};

Moment momentOf(const Session& c);
// The sentence for the step from `before` to the session as it is now.
Announcement announce(const Moment& before, const Session& c, Attempt tried);
// The last verdict and the credit, for the picture's description; empty
// while no verdict is shown.
QString verdictWords(const Session& c);
// The whole state in words: function, points, slope, verdict, credit.
QString whereAmI(const Session& c);
// The slope the picture shows, the tone's source: the secant's m in lesson
// 1, f'(Xo) in lesson 2; NaN before a lesson or where there is none.
double slopeHeard(const ProgramState& s);
