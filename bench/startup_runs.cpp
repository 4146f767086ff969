// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup_runs.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// Times a program from its launch to its "ready" line and condenses many such runs into medians.
// startOnce makes a pipe, spawn starts the child with its standard error on it, and readUntilReady
// turns the child's lines into phases with parsePhase until the run is ready, fails or times out.
// The child is then ended and reaped, which yields its peak memory. summarise and medianProfile
// work afterwards on the collected runs and start nothing themselves.
extern char** environ;

namespace {

constexpr int TimeoutMs = 30000;

long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

bool overridden(const char* entry)
{
    // The names include the "=", so only exact variables match: QT_QPA_PLATFORMTHEME=x is still
    // passed on to the child.
    for (const char* name : {"QT_QPA_PLATFORM=", "TALWEDLER_START_PROFILE=", "TALWEDLER_START_NS="}) {
        if (std::strncmp(entry, name, std::strlen(name)) == 0)
            return true;
    }
    return false;
}

// Starts the program with its standard error on `errorPipe`; the start's
// clock is taken as late as possible before the process exists.
pid_t spawn(const char* program, const char* platform, int errorPipe[2])
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // The pipe is close-on-exec, but the duplicate made here is not, so the child keeps just this
    // end as its standard error.
    posix_spawn_file_actions_adddup2(&actions, errorPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, errorPipe[0]);
    std::vector<std::string> extra = {std::string("QT_QPA_PLATFORM=") + platform, "TALWEDLER_START_PROFILE=1"};
    std::vector<char*> env;
    for (char** e = environ; *e; ++e) {
        if (!overridden(*e))
            env.push_back(*e);
    }
    // The array holds bare pointers into these strings, so extra and start must stay alive and
    // unchanged until posix_spawn returns.
    for (std::string& e : extra)
        env.push_back(e.data());
    std::string start = "TALWEDLER_START_NS=" + std::to_string(nowNs());
    env.push_back(start.data());
    env.push_back(nullptr);
    char* args[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program, &actions, nullptr, args, env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(rc));
        return -1;
    }
    return pid;
}

// "start-profile: NAME 12.34 ms (+1.00) cpu 5.0 ms rss 20.1 MB"; a name
// may have blanks.
bool parsePhase(const std::string& line, Phase& phase)
{
    const std::string tag = "start-profile: ";
    if (line.compare(0, tag.size(), tag) != 0)
        return false;
    const std::size_t at = line.find(" ms (+");
    // In "start-profile: main window 12.34 ms (+1.00) ..." at is the blank after 12.34 and nameEnd
    // the blank before it, which leaves "main window" as the name. With no name, nameEnd is the
    // tag's own last blank, 14, below the tag's size of 15, and the line is refused.
    const std::size_t nameEnd = line.rfind(' ', at - 1);
    if (at == std::string::npos || nameEnd == std::string::npos || nameEnd < tag.size())
        return false;
    phase.name = line.substr(tag.size(), nameEnd - tag.size());
    double own = 0;
    return std::sscanf(line.c_str() + nameEnd, " %lf ms (+%lf) cpu %lf ms rss %lf MB", &phase.atMs, &own,
                       &phase.cpuMs, &phase.rssMb)
           == 4;
}

// Reads profile lines until "ready", the end of the output or the timeout.
bool readUntilReady(int fd, StartRun& run)
{
    // One deadline covers the whole run; each poll gets only what is left of it, so a child that
    // keeps writing cannot extend it.
    const long long deadline = nowNs() + TimeoutMs * 1000000LL;
    std::string pending;
    char buf[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int left = static_cast<int>((deadline - nowNs()) / 1000000);
        if (left <= 0 || poll(&p, 1, left) <= 0)
            return false;
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0)
            return false;
        pending.append(buf, static_cast<std::size_t>(n));
        std::size_t eol = 0;
        // A read may end inside a line or bring several. Complete lines are taken off the front,
        // and the rest waits for the next read.
        while ((eol = pending.find('\n')) != std::string::npos) {
            Phase phase;
            if (parsePhase(pending.substr(0, eol), phase)) {
                run.phases.push_back(phase);
                if (phase.name == "painted") {
                    run.paintedMs = phase.atMs;
                    run.paintedCpuMs = phase.cpuMs;
                } else if (phase.name == "ready") {
                    run.readyMs = phase.atMs;
                    // A "ready" without an earlier "painted" above 0 ms counts as a failed run.
                    return run.paintedMs > 0;
                }
            }
            pending.erase(0, eol + 1);
        }
    }
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    // Sorted 1, 2, 3, 4 gives (2 + 3) / 2 = 2.5; an odd count takes the middle value.
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

template <typename Get>
double medianOf(const std::vector<StartRun>& runs, Get get)
{
    std::vector<double> v;
    for (const StartRun& r : runs)
        v.push_back(get(r));
    return median(v);
}

}  // namespace

bool startOnce(const char* program, const char* platform, StartRun& run)
{
    int errorPipe[2];
    if (pipe2(errorPipe, O_CLOEXEC) != 0)
        return false;
    const pid_t pid = spawn(program, platform, errorPipe);
    // The parent must give up its writing end, or the read would never see the end of the output
    // when the child dies.
    close(errorPipe[1]);
    if (pid < 0) {
        close(errorPipe[0]);
        return false;
    }
    const bool ready = readUntilReady(errorPipe[0], run);
    // A child that never became ready may not react to SIGTERM, and the wait below has no time
    // limit, hence SIGKILL.
    kill(pid, ready ? SIGTERM : SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    close(errorPipe[0]);
    // Linux reports ru_maxrss in kilobytes.
    run.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return ready;
}

StartSummary summarise(const std::vector<StartRun>& runs)
{
    StartSummary s;
    s.paintedMs = medianOf(runs, [](const StartRun& r) { return r.paintedMs; });
    s.paintedCpuMs = medianOf(runs, [](const StartRun& r) { return r.paintedCpuMs; });
    s.readyMs = medianOf(runs, [](const StartRun& r) { return r.readyMs; });
    s.peakRssMb = medianOf(runs, [](const StartRun& r) { return r.peakRssMb; });
    return s;
}

std::vector<PhaseSummary> medianProfile(const std::vector<StartRun>& runs)
{
    std::vector<PhaseSummary> out;
    if (runs.empty())
        return out;
    for (std::size_t i = 0; i < runs.front().phases.size(); ++i) {
        PhaseSummary s;
        s.name = runs.front().phases[i].name;
        std::vector<double> at, own, cpu, rss;
        for (const StartRun& r : runs) {
            // A run counts for a phase only if it has the same name at the same position. The
            // first run matches itself, so the medians always have at least one value.
            if (i >= r.phases.size() || r.phases[i].name != s.name)
                continue;
            const Phase* before = i > 0 ? &r.phases[i - 1] : nullptr;
            at.push_back(r.phases[i].atMs);
            // Marks are running totals, so a phase's own share is the difference to the one
            // before: marks at 10 and 25 ms give 10 and 15.
            own.push_back(r.phases[i].atMs - (before ? before->atMs : 0));
            cpu.push_back(r.phases[i].cpuMs - (before ? before->cpuMs : 0));
            rss.push_back(r.phases[i].rssMb);
        }
        s.atMs = median(at);
        s.ownMs = median(own);
        s.ownCpuMs = median(cpu);
        s.rssMb = median(rss);
        out.push_back(s);
    }
    return out;
}
