// SPDX-License-Identifier: GPL-3.0-or-later
// The class overview of a folder, read and tabled: 30 student files (the
// goal is under 50 ms) and 1,000 (under 1 s). The files are written once,
// outside the timing, as the fixture of the tests writes them.
#include "class_fixture.h"

#include "classtable/classoverview.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

QString folderOf(int students)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto& dir = folders[students];
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        classfixture::writeClassFolder(QDir(dir->path()), students, false);
    }
    return dir->path();
}

void BM_ClassOverview(benchmark::State& state)
{
    const QString folder = folderOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const ClassOverview o = readClass(lessonFilesIn(folder));
        if (static_cast<long>(o.rows.size()) != state.range(0))
            state.SkipWithError("not every student was read");
        benchmark::DoNotOptimize(o.rows.data());
    }
}
BENCHMARK(BM_ClassOverview)->Arg(30)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
