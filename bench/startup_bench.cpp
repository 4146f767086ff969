// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time: process start to the first picture of lesson 1 in the
// offscreen main window, and the process's peak memory.
//
// Without arguments it starts itself several times ("--child") and prints
// every run and the medians; the parent takes the clock just before each
// start, so the time includes loading the program and its libraries. A child
// run alone measures from the kernel's process start time instead (10 ms
// resolution).
#include "app/mainwindow.h"
#include "draw/fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

const char* const StartEnv = "TALWEDLER_START_NS";

long long nowNs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Seconds since this process started, from /proc/self/stat (field 22).
double secondsSinceKernelStart()
{
    std::ifstream in("/proc/self/stat");
    std::string line;
    std::getline(in, line);
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        rest >> field;
    const double start = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(nowNs(CLOCK_BOOTTIME)) * 1e-9 - start;
}

int child(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talwedler"));
    loadFonts();
    MainWindow window;
    window.showMaximized();
    QApplication::processEvents();
    auto* start = qobject_cast<QAbstractButton*>(window.control(Control::ButStart1));
    start->click();
    // The picture reaches the screen: paint the paint box now.
    window.control(Control::ZeichenFlaeche1)->repaint();
    QApplication::processEvents();
    if (!window.core().s.AktiveZeichenflaeche) {
        std::fprintf(stderr, "lesson 1 did not start\n");
        return 1;
    }

    double seconds = 0;
    if (const char* t0 = std::getenv(StartEnv))
        seconds = static_cast<double>(nowNs(CLOCK_MONOTONIC) - std::atoll(t0)) * 1e-9;
    else
        seconds = secondsSinceKernelStart();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
                       + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    std::printf("start_to_first_picture_ms %.1f peak_rss_mb %.1f cpu_ms %.1f\n", seconds * 1e3,
                static_cast<double>(usage.ru_maxrss) / 1024.0, cpu * 1e3);
    return 0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

int parent(int runs)
{
    std::vector<double> times, rss, cpus;
    for (int i = 0; i < runs; ++i) {
        int out[2];
        if (pipe(out) != 0)
            return 1;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string t0 = std::string(StartEnv) + "=" + std::to_string(nowNs(CLOCK_MONOTONIC));
        std::vector<char*> env;
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, StartEnv, std::strlen(StartEnv)) != 0)
                env.push_back(*e);
        env.push_back(const_cast<char*>(t0.c_str()));
        env.push_back(nullptr);
        char self[] = "/proc/self/exe";
        char flag[] = "--child";
        char* args[] = {self, flag, nullptr};
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, self, &actions, nullptr, args, env.data());
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (rc != 0) {
            close(out[0]);
            std::fprintf(stderr, "cannot start a child: %s\n", std::strerror(rc));
            return 1;
        }
        std::string text;
        char buf[256];
        ssize_t n = 0;
        while ((n = read(out[0], buf, sizeof buf)) > 0)
            text.append(buf, static_cast<std::size_t>(n));
        close(out[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        double ms = 0, mb = 0, cpu = 0;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0
            || std::sscanf(text.c_str(), "start_to_first_picture_ms %lf peak_rss_mb %lf cpu_ms %lf", &ms, &mb,
                           &cpu)
                   != 3) {
            std::fprintf(stderr, "run %d failed: %s\n", i + 1, text.c_str());
            return 1;
        }
        std::printf("run %2d: start to first picture %7.1f ms (CPU %6.1f ms), peak RSS %6.1f MB\n", i + 1, ms,
                    cpu, mb);
        times.push_back(ms);
        rss.push_back(mb);
        cpus.push_back(cpu);
    }
    std::printf("median of %d runs: start to first picture %.1f ms (CPU %.1f ms), peak RSS %.1f MB\n", runs,
                median(times), median(cpus), median(rss));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    return parent(runs);
}
