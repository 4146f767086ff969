// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program/startprofile.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

namespace {

long long nowNs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The monotonic time at which the kernel started this process (field 22 of
// /proc/self/stat counts clock ticks since boot).
long long kernelStartNs()
{
    std::ifstream in("/proc/self/stat");
    std::string line;
    std::getline(in, line);
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        rest >> field;
    const long long ticks = std::stoll(field);
    const long long sinceBootNs = ticks * 1000000000LL / sysconf(_SC_CLK_TCK);
    // Boot time counts suspended time too; the difference is taken now.
    return nowNs(CLOCK_MONOTONIC) - (nowNs(CLOCK_BOOTTIME) - sinceBootNs);
}

double ms(long long ns)
{
    return static_cast<double>(ns) * 1e-6;
}

// Marks the first paint of a widget and, in the next turn of the event
// loop, after the paint has been flushed, that it reached the screen.
class FirstPaint : public QObject {
public:
    FirstPaint(StartProfile& profile, QWidget* window, std::function<void()> painted)
        : QObject(window), profile_(profile), painted_(std::move(painted))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            profile_.mark("paint");
            QMetaObject::invokeMethod(
                this,
                [this] {
                    profile_.mark("painted");
                    if (painted_)
                        painted_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    StartProfile& profile_;
    std::function<void()> painted_;
};

}  // namespace

std::unique_ptr<StartProfile> StartProfile::fromEnvironment()
{
    if (!std::getenv("TALWEDLER_START_PROFILE"))
        return nullptr;
    const char* given = std::getenv("TALWEDLER_START_NS");
    const long long start = given ? std::atoll(given) : kernelStartNs();
    return std::unique_ptr<StartProfile>(new StartProfile(start));
}

void StartProfile::mark(const char* phase)
{
    const long long now = nowNs(CLOCK_MONOTONIC);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpuMs = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                         + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-3;
    std::fprintf(stderr, "start-profile: %s %.2f ms (+%.2f) cpu %.1f ms rss %.1f MB\n", phase, ms(now - startNs_),
                 ms(now - lastNs_), cpuMs, static_cast<double>(usage.ru_maxrss) / 1024.0);
    lastNs_ = now;
}

void StartProfile::watchFirstPaint(QWidget* widget, std::function<void()> painted)
{
    new FirstPaint(*this, widget, std::move(painted));
}
