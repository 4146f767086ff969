// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up against the floor: starts Talwedler and the floor program (a bare
// Qt window with the same layout, floor.cpp) alternately, on the same
// platform, and prints each one's median time from process start to the
// first painted window, its CPU time until then, its peak memory, and the
// ratios. Then the median start-up profiles of both, phase by phase.
//
//   talwedler_startup [RUNS] [--platform NAME]
//
// Without --platform it runs on the offscreen platform with a 1280 x 1024
// screen, and again on xcb when DISPLAY names a display. Both programs run with the start-up profile
// switched on (startprofile.h); the clock is taken just before each start,
// so loading the program and Qt is included. Each program runs until it
// marks "ready" (what it put off until after the first paint is done), then
// gets SIGTERM; its peak memory is that of its whole run.
#include "startup_runs.h"

#include <QByteArray>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string loadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

void printRun(int n, const char* name, const StartRun& r)
{
    std::printf("run %2d %-9s first painted window %7.1f ms (CPU %6.1f ms), ready %7.1f ms, peak RSS %5.1f MB\n",
                n, name, r.paintedMs, r.paintedCpuMs, r.readyMs, r.peakRssMb);
}

void printMedian(const char* name, const StartSummary& s)
{
    std::printf("median %-9s first painted window %7.1f ms (CPU %6.1f ms), ready %7.1f ms, peak RSS %5.1f MB\n",
                name, s.paintedMs, s.paintedCpuMs, s.readyMs, s.peakRssMb);
}

void printProfile(const char* name, const std::vector<StartRun>& runs)
{
    std::printf("start-up profile of %s (medians): phase, ends at, own time, own CPU, peak RSS\n", name);
    for (const PhaseSummary& p : medianProfile(runs))
        std::printf("  %-24s %7.1f ms %7.1f ms %7.1f ms %6.1f MB\n", p.name.c_str(), p.atMs, p.ownMs, p.ownCpuMs,
                    p.rssMb);
}

// Both programs in turn, the order swapped every round so neither always
// follows the other's caches.
bool comparePlatform(const char* platform, int rounds)
{
    std::printf("platform %s, %d starts each, interleaved; load before: %s\n", platform, rounds,
                loadAverage().c_str());
    std::vector<StartRun> ours, floor;
    for (int i = 0; i < rounds; ++i) {
        for (int k = 0; k < 2; ++k) {
            const bool talwedler = (i + k) % 2 == 0;
            StartRun r;
            if (!startOnce(talwedler ? TALWEDLER_PROGRAM : FLOOR_PROGRAM, platform, r)) {
                std::fprintf(stderr, "%s did not reach \"ready\" on %s\n", talwedler ? "talwedler" : "floor",
                             platform);
                return false;
            }
            printRun(i + 1, talwedler ? "talwedler" : "floor", r);
            (talwedler ? ours : floor).push_back(r);
        }
    }
    const StartSummary a = summarise(ours), b = summarise(floor);
    printMedian("talwedler", a);
    printMedian("floor", b);
    std::printf("talwedler / floor on %s: first painted window %.2f, CPU %.2f, peak memory %.2f\n", platform,
                a.paintedMs / b.paintedMs, a.paintedCpuMs / b.paintedCpuMs, a.peakRssMb / b.peakRssMb);
    std::printf("load after: %s\n", loadAverage().c_str());
    printProfile("talwedler", ours);
    printProfile("the floor", floor);
    std::printf("\n");
    return true;
}

// The offscreen platform with a 1280 x 1024 screen, one the controls fit
// (its own default, 800 x 600, makes the window scale itself down).
std::string offscreenPlatform()
{
    static const char* const path = "/tmp/talwedler_startup_screen.json";
    std::ofstream(path) << R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                           R"( "logicalDpi": 96, "dpr": 1}]})"
                        << '\n';
    return std::string("offscreen:configfile=") + path;
}

}  // namespace

int main(int argc, char** argv)
{
    int rounds = 9;
    std::vector<std::string> platforms;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--platform") == 0 && i + 1 < argc)
            platforms.emplace_back(argv[++i]);
        else
            rounds = std::max(1, std::atoi(argv[i]));
    }
    if (platforms.empty()) {
        platforms.emplace_back(offscreenPlatform());
        if (!qgetenv("DISPLAY").isEmpty())
            platforms.emplace_back("xcb");
    }
    for (const std::string& p : platforms) {
        if (!comparePlatform(p.c_str(), rounds))
            return 1;
    }
    return 0;
}
