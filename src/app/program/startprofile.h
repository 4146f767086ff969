// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up profile: with TALWEDLER_START_PROFILE set in the environment,
// each phase of the start writes one line to standard error, with the time
// since the process began, the phase's own time, the CPU time and the peak
// memory so far. Off (the normal case) there is no profile object at all,
// and every mark is a test of a null pointer.
//
//   start-profile: fonts 41.2 ms (+3.1) cpu 30.0 ms rss 29.8 MB
//
// The process's start comes from TALWEDLER_START_NS (CLOCK_MONOTONIC in ns,
// set by a parent that takes the clock just before it starts us, as the
// start-up benchmark does), else from the kernel (10 ms resolution).
#pragma once

#include <functional>
#include <memory>

class QWidget;

class StartProfile {
public:
    // The profile when the environment asks for one, else nullptr.
    static std::unique_ptr<StartProfile> fromEnvironment();

    // Notes that the phase named has just ended.
    void mark(const char* phase);

    // Marks "paint" when the widget's first paint begins and "painted" when
    // that paint has been handed to the screen, then calls `painted`. Give it
    // a widget that every first paint of the window draws (the window, or a
    // page that covers it). The program marks "ready" itself, once what it
    // put off until after the first paint is done.
    void watchFirstPaint(QWidget* widget, std::function<void()> painted = {});

private:
    explicit StartProfile(long long startNs) : startNs_(startNs), lastNs_(startNs) {}

    long long startNs_;
    long long lastNs_;
};

// A mark that costs one pointer test when profiling is off.
inline void markStart(StartProfile* profile, const char* phase)
{
    if (profile)
        profile->mark(phase);
}
