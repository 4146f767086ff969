// SPDX-License-Identifier: GPL-3.0-or-later
// One timed start of a program with the start-up profile on, and the
// medians over many.
#pragma once

#include <string>
#include <vector>

struct Phase {
    std::string name;
    double atMs = 0;   // since the process started
    double cpuMs = 0;  // CPU time so far
    double rssMb = 0;  // peak resident memory so far
};

struct StartRun {
    std::vector<Phase> phases;  // in the order marked
    double paintedMs = 0;       // the first paint handed to the screen
    double paintedCpuMs = 0;
    double readyMs = 0;    // what was put off is done
    double peakRssMb = 0;  // of the whole run, from the kernel
};

struct StartSummary {
    double paintedMs = 0, paintedCpuMs = 0, readyMs = 0, peakRssMb = 0;
};

struct PhaseSummary {
    std::string name;
    double atMs = 0, ownMs = 0, ownCpuMs = 0, rssMb = 0;
};

// Starts `program` on the Qt platform named, reads its profile until it is
// ready, ends it with SIGTERM and takes its peak memory. False when it
// failed, ended early or took longer than 30 seconds.
bool startOnce(const char* program, const char* platform, StartRun& run);

StartSummary summarise(const std::vector<StartRun>& runs);

// Per phase of the first run's order: the medians of when it ended, of its
// own time and CPU time, and of the peak memory at its end.
std::vector<PhaseSummary> medianProfile(const std::vector<StartRun>& runs);
