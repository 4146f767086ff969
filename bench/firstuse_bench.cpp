// SPDX-License-Identifier: GPL-3.0-or-later
// First use of the parts built after the first paint: how long the student
// waits for each, the first time, in a window built as the program builds
// it (offscreen, a 1280 x 1024 screen). Each run is a new process, since
// only the first use counts.
//
//   talwedler_firstuse [RUNS]
//
// "after": the usual case, the window has built its rest; every step is a
// click (or the context menu, a lesson command, a dialog opened and
// cancelled) up to the finished paint; the file dialog is opened twice, to
// tell its first use from its own cost. "before": Start is clicked before the rest is built (the
// earliest a click could come), so that click builds it; timed without the
// paint, which here would be the window's first. "file": the lesson file
// that "after" saved is opened as one given on the command line, before the
// rest is built.
#include "app/menus/lessonmenu.h"
#include "app/window/mainwindow.h"
#include "draw/fonts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAction>
#include <QContextMenuEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

double nowMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Runs one step, with its paints unless told otherwise, and prints its wall
// and CPU time.
template <typename Step>
void timed(const char* name, Step step, bool paint = true)
{
    const double wall = nowMs(CLOCK_MONOTONIC), cpu = nowMs(CLOCK_PROCESS_CPUTIME_ID);
    step();
    if (paint)
        QApplication::processEvents();
    std::printf("first-use %s %.2f %.2f\n", name, nowMs(CLOCK_MONOTONIC) - wall,
                nowMs(CLOCK_PROCESS_CPUTIME_ID) - cpu);
}

void click(MainWindow& w, Control c)
{
    qobject_cast<QAbstractButton*>(w.control(c))->click();
}

// Runs a step; the popup or modal dialog it opens (as `opened` finds it),
// once shown, is painted and closed (a dialog closed is rejected).
template <typename Step>
void closeWhenShown(QWidget* (*opened)(), Step step)
{
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* w = opened(); w && w->isVisible()) {
            w->repaint();
            w->close();
        }
    });
    closer.start(0);
    step();
}

// The picture's context menu as a right click opens it, until it is painted.
void contextMenu(MainWindow& w)
{
    QWidget* box = w.control(Control::ZeichenFlaeche1);
    closeWhenShown(&QApplication::activePopupWidget, [&] {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(200, 200), box->mapToGlobal(QPoint(200, 200)));
        QApplication::sendEvent(box, &event);
    });
}

// The modal dialog a step opens, once shown and painted, is cancelled.
template <typename Step>
void cancelDialog(Step step)
{
    closeWhenShown(&QApplication::activeModalWidget, step);
}

// The file dialog of "Lektion öffnen …", shown and painted, then cancelled.
void openDialog(MainWindow& w)
{
    w.lessonMenu().setFileChooser({});
    cancelDialog([&] { w.lessonMenu().openAction()->trigger(); });
}

const char* const LessonPath = "/tmp/talwedler_firstuse.talwedler";

int child(int argc, char** argv, const std::string& mode)
{
    QApplication app(argc, argv);
    loadFonts();
    MainWindow window(nullptr, {.putOff = true});
    window.showMaximized();
    if (mode == "before") {
        // Not painted: the window's own first paint would come with it.
        timed("start-lesson-before-rest-built", [&] { click(window, Control::ButStart1); }, false);
        return window.complete() ? 0 : 1;
    }
    if (mode == "file") {
        timed("lesson-file-before-rest-built", [&] { window.lessonMenu().openFile(QString::fromLatin1(LessonPath)); },
              false);
        return window.complete() && window.core().s.FunktionsNummer == 3 ? 0 : 1;
    }
    while (!window.complete())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    timed("start-lesson", [&] { click(window, Control::ButStart1); });
    timed("help", [&] { click(window, Control::ButHilfe); });
    timed("help-back", [&] { click(window, Control::ButHilfeZurueck); });
    timed("function-panel", [&] { click(window, Control::ButFunktionWaehlen); });
    timed("function-ok", [&] {
        click(window, Control::Fu3);
        click(window, Control::ButOK);
    });
    timed("function-cancel", [&] {
        click(window, Control::ButFunktionWaehlen);
        click(window, Control::Fu2);
        click(window, Control::ButAbbrechen);
    });
    timed("context-menu", [&] { contextMenu(window); });
    const QString path = QString::fromLatin1(LessonPath);
    window.lessonMenu().setFileChooser([path](LessonMenu::Chooser) { return path; });
    timed("lesson-save", [&] { window.lessonMenu().saveAction()->trigger(); });
    timed("lesson-open", [&] { window.lessonMenu().openAction()->trigger(); });
    timed("open-dialog", [&] { openDialog(window); });
    timed("open-dialog-again", [&] { openDialog(window); });
    timed("print-dialog", [&] { cancelDialog([&] { window.lessonMenu().printAction()->trigger(); }); });
    return window.core().s.FunktionsNummer == 3 ? 0 : 1;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// This program's own path (the shell that popen starts has its own).
std::string selfPath()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return std::string(path, n > 0 ? static_cast<std::size_t>(n) : 0);
}

bool runChild(const char* mode, std::map<std::string, std::vector<double>>& wall,
              std::map<std::string, std::vector<double>>& cpu, std::vector<std::string>& order)
{
    std::string command = selfPath();
    command.insert(0, 1, '\'').append("' --child ").append(mode);
    FILE* out = popen(command.c_str(), "r");
    if (!out)
        return false;
    char name[128];
    double w = 0, c = 0;
    while (std::fscanf(out, "first-use %127s %lf %lf\n", name, &w, &c) == 3) {
        if (wall.find(name) == wall.end())
            order.emplace_back(name);
        wall[name].push_back(w);
        cpu[name].push_back(c);
    }
    return pclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv, argv[2]);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    setenv("QT_QPA_PLATFORM", "offscreen:configfile=/tmp/talwedler_firstuse_screen.json", 1);
    if (FILE* f = std::fopen("/tmp/talwedler_firstuse_screen.json", "w")) {
        std::fputs(R"({"screens": [{"name": "bench", "width": 1280, "height": 1024, "logicalDpi": 96, "dpr": 1}]})",
                   f);
        std::fclose(f);
    }
    std::map<std::string, std::vector<double>> wall, cpu;
    std::vector<std::string> order;
    for (int i = 0; i < runs; ++i) {
        if (!runChild("after", wall, cpu, order) || !runChild("before", wall, cpu, order)
            || !runChild("file", wall, cpu, order)) {
            std::fprintf(stderr, "run %d failed\n", i + 1);
            return 1;
        }
    }
    std::remove(LessonPath);
    std::printf("first use, medians of %d new processes: step, wall time, CPU time\n", runs);
    for (const std::string& name : order)
        std::printf("  %-32s %7.2f ms %7.2f ms\n", name.c_str(), median(wall[name]), median(cpu[name]));
    return 0;
}
