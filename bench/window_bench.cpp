// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of a resize that changes the design scale, on the offscreen
// platform: placing every control at the new scale, and the whole change
// (picture drawn again, controls placed, captions fitted) as a maximise
// from the designed window to a 1080p screen brings it.
#include "app/window/controls.h"
#include "app/window/layout.h"
#include "app/window/mainwindow.h"
#include "app/window/windowscale.h"
#include "draw/fonts.h"
#include "lesson/lessonstart.h"

#include <QApplication>
#include <QLocale>
#include <benchmark/benchmark.h>

namespace {

// Every control placed at 1.46 (a maximised 1080p window) and 1.5 in turn.
void BM_PlaceControls(benchmark::State& state)
{
    MainWindow window;
    bool large = false;
    for (auto _ : state) {
        large = !large;
        const double k = large ? 1.5 : 1.46;
        for (const ControlSpec& row : controlTable())
            placeControl(window.control(row.id), row, scaledControl(row, k));
    }
}
BENCHMARK(BM_PlaceControls)->Unit(benchmark::kMicrosecond);

// The window fits itself to a new size: 1184 x 774 (k = 1) and
// 1920 x 1057 (k = 1.46) in turn, during lesson 1.
void BM_ResizeChangesScale(benchmark::State& state)
{
    MainWindow window;
    ButStart1Click(window.core());
    window.show();
    bool large = false;
    for (auto _ : state) {
        large = !large;
        window.resize(large ? QSize(1920, 1057) : QSize(1184, 774));
        QApplication::processEvents();
        if (window.designScale() != (large ? 1.46 : 1.0))
            state.SkipWithError("the scale did not follow the window");
    }
}
BENCHMARK(BM_ResizeChangesScale)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    loadFonts();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
