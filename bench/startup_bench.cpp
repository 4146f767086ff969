// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up against the floor: starts Talwedler and the floor program (a bare
// Qt window with the same layout, floor.cpp) alternately, on the same
// platform, and prints each one's median time from process start to the
// first painted window, its CPU time until then, its peak memory, and the
// ratios. Then the median start-up profiles of both, phase by phase.
//
//   talwedler_startup [RUNS] [--platform NAME] [--program PATH]... [--priority N]
//
// --priority runs every start at that nice value: on a machine busy with
// other work, -10 (root only) lets the starts run ahead of it, closer to
// what an idle machine shows. Both programs get the same.
// --program times other builds of Talwedler instead (each may be given,
// named prog1, prog2, ... in the output), e.g. before and after a change.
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
#include <sys/resource.h>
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

struct Entrant {
    std::string name;
    std::string path;
    std::vector<StartRun> runs;
};

void printRun(int n, const std::string& name, const StartRun& r)
{
    std::printf("run %2d %-9s first painted window %7.1f ms (CPU %6.1f ms), ready %7.1f ms, peak RSS %5.1f MB\n",
                n, name.c_str(), r.paintedMs, r.paintedCpuMs, r.readyMs, r.peakRssMb);
}

void printMedian(const std::string& name, const StartSummary& s)
{
    std::printf("median %-9s first painted window %7.1f ms (CPU %6.1f ms), ready %7.1f ms, peak RSS %5.1f MB\n",
                name.c_str(), s.paintedMs, s.paintedCpuMs, s.readyMs, s.peakRssMb);
}

void printProfile(const std::string& name, const std::vector<StartRun>& runs)
{
    std::printf("start-up profile of %s (medians): phase, ends at, own time, own CPU, peak RSS\n", name.c_str());
    for (const PhaseSummary& p : medianProfile(runs))
        std::printf("  %-24s %7.1f ms %7.1f ms %7.1f ms %6.1f MB\n", p.name.c_str(), p.atMs, p.ownMs, p.ownCpuMs,
                    p.rssMb);
}

// Every program and the floor (the last entrant) in turn, the order rotated
// every round so none always follows the same one's caches.
bool comparePlatform(const char* platform, int rounds, std::vector<Entrant> all)
{
    std::printf("platform %s, %d starts each, interleaved, nice %d; load before: %s\n", platform, rounds,
                getpriority(PRIO_PROCESS, 0), loadAverage().c_str());
    const std::size_t n = all.size();
    for (int i = 0; i < rounds; ++i) {
        for (std::size_t k = 0; k < n; ++k) {
            Entrant& e = all[(k + static_cast<std::size_t>(i)) % n];
            StartRun r;
            if (!startOnce(e.path.c_str(), platform, r)) {
                std::fprintf(stderr, "%s did not reach \"ready\" on %s\n", e.path.c_str(), platform);
                return false;
            }
            printRun(i + 1, e.name, r);
            e.runs.push_back(r);
        }
    }
    const StartSummary floor = summarise(all.back().runs);
    for (const Entrant& e : all)
        printMedian(e.name, summarise(e.runs));
    for (std::size_t k = 0; k + 1 < n; ++k) {
        const StartSummary a = summarise(all[k].runs);
        std::printf("%s / floor on %s: first painted window %.2f, CPU %.2f, peak memory %.2f\n",
                    all[k].name.c_str(), platform, a.paintedMs / floor.paintedMs, a.paintedCpuMs / floor.paintedCpuMs,
                    a.peakRssMb / floor.peakRssMb);
    }
    std::printf("load after: %s\n", loadAverage().c_str());
    for (const Entrant& e : all)
        printProfile(e.name, e.runs);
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
    std::vector<Entrant> all;
    int priority = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--platform") == 0 && i + 1 < argc)
            platforms.emplace_back(argv[++i]);
        else if (std::strcmp(argv[i], "--priority") == 0 && i + 1 < argc)
            priority = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--program") == 0 && i + 1 < argc)
            all.push_back({"prog" + std::to_string(all.size() + 1), argv[++i], {}});
        else
            rounds = std::max(1, std::atoi(argv[i]));
    }
    if (platforms.empty()) {
        platforms.emplace_back(offscreenPlatform());
        if (!qgetenv("DISPLAY").isEmpty())
            platforms.emplace_back("xcb");
    }
    // The starts inherit it; below 0 only for root.
    if (priority != 0 && setpriority(PRIO_PROCESS, 0, priority) != 0) {
        std::perror("setpriority");
        return 1;
    }
    if (all.empty())
        all.push_back({"talwedler", TALWEDLER_PROGRAM, {}});
    for (std::size_t k = 0; k < all.size() && all.size() > 1; ++k)
        std::printf("%s: %s\n", all[k].name.c_str(), all[k].path.c_str());
    all.push_back({"floor", FLOOR_PROGRAM, {}});
    for (const std::string& p : platforms) {
        if (!comparePlatform(p.c_str(), rounds, all))
            return 1;
    }
    return 0;
}
