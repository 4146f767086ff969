// SPDX-License-Identifier: GPL-3.0-or-later
// A task the teacher hands out, and what a student did on it. Both travel
// in the lesson file; the task is never changed by the student's work.
#pragma once

#include <QString>

#include <vector>

struct LessonTask {
    QString id;  // the same for every copy of one task
    QString title, instruction;
    int lesson = 1;    // 1: secant slopes at xo, 2: slopes at points
    int function = 1;  // locked while the task is open
    long double xo = 0;
    // Lesson 1: the Δx asked at xo; lesson 2: the x values asked.
    std::vector<long double> asked;
    bool takeOverAllowed = true;
    bool listHidden = false;
};

// One asked slope: tries up to and including the right one.
struct AskedSlope {
    int tries = 0;
    bool found = false;
    bool firstTry() const { return found && tries == 1; }
};

struct TaskWork {
    QString name;
    std::vector<AskedSlope> slopes;  // one per asked slope
    bool takeOverUsed = false;
};
