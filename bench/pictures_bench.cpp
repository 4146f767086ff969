// SPDX-License-Identifier: GPL-3.0-or-later
// Timings of the picture, the ride and one plain fill of the surface, on the
// offscreen platform with the program's fonts. Every benchmark also reports
// its time as a multiple of one surface fill (counter "x_fill"). The ratio
// uses the thread's CPU time on both sides, so other load on the machine
// does not bend it.
#include "document/lessonfile.h"
#include "draw/fonts.h"
#include "lesson/choice.h"
#include "lesson/commands.h"
#include "lesson/directinput.h"
#include "lesson/lessonopen.h"
#include "lesson/lessonstart.h"
#include "lesson_fixture.h"
#include "math/trace.h"
#include "navigation/initialview.h"
#include "print/worksheet.h"
#include "recorder.h"
#include "scene/plotview.h"
#include "scene/scene.h"
#include "session/session.h"
#include "texts/ownreading.h"

#include <QGuiApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Median CPU time of one Surface::clear, measured before the benchmarks run.
double fillSeconds = 0;

double measureFill()
{
    Surface z;
    std::vector<double> samples;
    for (int i = 0; i < 2001; ++i) {
        const double t0 = cpuSeconds();
        z.clear();
        benchmark::DoNotOptimize(z.image().constBits());
        samples.push_back(cpuSeconds() - t0);
    }
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}

using Lesson = LessonCore;

// Runs the loop body and reports the time per iteration against one fill.
template <typename Body>
void timed(benchmark::State& state, Body body)
{
    const double t0 = cpuSeconds();
    for (auto _ : state)
        body();
    const double perIteration = (cpuSeconds() - t0) / static_cast<double>(state.iterations());
    state.counters["x_fill"] = perIteration / fillSeconds;
}

// A full picture as the window draws it: clear, draw, read the image.
void fullPicture(benchmark::State& state, Session& c)
{
    timed(state, [&] {
        c.ZeichenFlaeche1.clear();
        drawPicture(c);
        benchmark::DoNotOptimize(c.ZeichenFlaeche1.image().constBits());
    });
}

void BM_SurfaceFill(benchmark::State& state)
{
    Surface z;
    timed(state, [&] {
        z.clear();
        benchmark::DoNotOptimize(z.image().constBits());
    });
}
BENCHMARK(BM_SurfaceFill);

void BM_PictureLesson1(benchmark::State& state)
{
    Lesson l(1);
    fullPicture(state, l.c);
}
BENCHMARK(BM_PictureLesson1);

// The same picture at a design scale (argument: k in hundredths), drawn at
// device resolution: 2.25 and 4 times the pixels at 1.5 and 2.
void BM_PictureLesson1Scaled(benchmark::State& state)
{
    Lesson l(1);
    l.c.ZeichenFlaeche1.setScale(static_cast<double>(state.range(0)) / 100);
    fullPicture(state, l.c);
}
BENCHMARK(BM_PictureLesson1Scaled)->Arg(150)->Arg(200);

// Lesson 2, zoomed twice, with 60 solved points of the trace: the lesson
// the file and the worksheet benchmarks work on.
std::unique_ptr<Lesson> traceLesson60()
{
    auto l = std::make_unique<Lesson>(2);
    ProgramState& s = l->c.s;
    ButZoomenClick(l->c);
    ButZoomenClick(l->c);
    for (int k = 0; k < 60 && s.AbleitungsAnzahl >= 60; ++k)
        markTrace(s, s.AbleitungsFeld[static_cast<std::size_t>(k * s.AbleitungsAnzahl / 60)].Stelle);
    return l;
}

void BM_PictureLesson2Zoomed60Marks(benchmark::State& state)
{
    const int level = Lesson(2).c.s.SchrittStufe;
    const auto l = traceLesson60();
    const ProgramState& s = l->c.s;
    if (s.SchrittStufe != level + 2 || s.AbleitungsAnzahl < 60) {
        state.SkipWithError("two zoom steps did not happen");
        return;
    }
    const int marked = static_cast<int>(std::count_if(s.AbleitungsFeld.begin(), s.AbleitungsFeld.end(),
                                                      [](const AbleitungsPunkt& p) { return p.Markiert; }));
    if (marked != 60) {
        state.SkipWithError("not 60 marked trace points");
        return;
    }
    fullPicture(state, l->c);
}
BENCHMARK(BM_PictureLesson2Zoomed60Marks);

// The teacher's own function in lesson 2, typed through the panel, with
// its derivative trace: 60 marked points of f'.
void BM_PictureOwnFunctionTrace(benchmark::State& state)
{
    Lesson l(2);
    ProgramState& s = l.c.s;
    l.chooseOwn(QStringLiteral("sin(x)*e^(-x/5)"));
    if (s.FunktionsNummer != OwnFunctionNumber || s.AbleitungsAnzahl < 60) {
        state.SkipWithError("the own function was not taken");
        return;
    }
    for (int k = 0; k < 60; ++k)
        markTrace(s, s.AbleitungsFeld[static_cast<std::size_t>(k * s.AbleitungsAnzahl / 60)].Stelle);
    fullPicture(state, l.c);
}
BENCHMARK(BM_PictureOwnFunctionTrace);

// Typed functions whose first view needs its shape analysis; tan(x) has
// poles across the range.
const char* const OwnFormulas[] = {"x^3-3*x", "tan(x)"};

// The own function's first view: shape, ranges, start point and ticks.
void BM_OwnFirstView(benchmark::State& state)
{
    const char* formula = OwnFormulas[state.range(0)];
    state.SetLabel(formula);
    Lesson l(1);
    const auto fn = readOwnFunction(QString::fromLatin1(formula), QString(), QString()).function;
    if (!fn) {
        state.SkipWithError("formula not read");
        return;
    }
    l.c.s.Eigene = fn;
    l.c.s.FunktionsNummer = OwnFunctionNumber;
    timed(state, [&] {
        BereichsInit(l.c.s);
        benchmark::DoNotOptimize(l.c.s.Xo);
    });
}
BENCHMARK(BM_OwnFirstView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Types the formula into the function panel of lesson 1; false (and the
// benchmark skipped) when the panel refuses it.
bool takeOwnFunction(benchmark::State& state, Lesson& l, const char* formula)
{
    state.SetLabel(formula);
    l.chooseOwn(QString::fromLatin1(formula));
    if (l.c.s.FunktionsNummer == OwnFunctionNumber)
        return true;
    state.SkipWithError("the own function was not taken");
    return false;
}

// A full picture of the own function in its first view, lesson 1.
void BM_PictureOwnFirstView(benchmark::State& state)
{
    Lesson l(1);
    if (takeOwnFunction(state, l, OwnFormulas[state.range(0)]))
        fullPicture(state, l.c);
}
BENCHMARK(BM_PictureOwnFirstView)->Arg(0)->Arg(1);

// Typed functions with holes, poles and domain ends: the full picture at a
// design scale (second argument: k in hundredths), lesson 1 first view.
const char* const ShapedFormulas[] = {"(x^2-1)/(x-1)", "1/(x^2-4)", "tan(x)",
                                      "sqrt(4-x^2)", "e^x", "0,5*x^2-2"};

void BM_PictureOwnShapes(benchmark::State& state)
{
    Lesson l(1);
    if (!takeOwnFunction(state, l, ShapedFormulas[state.range(0)]))
        return;
    l.c.ZeichenFlaeche1.setScale(static_cast<double>(state.range(1)) / 100);
    fullPicture(state, l.c);
}
BENCHMARK(BM_PictureOwnShapes)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {100, 150}});

void BM_PictureSkierAndExtensionOff(benchmark::State& state)
{
    Lesson l(1);
    l.c.s.TalwedlerSichtbar = false;
    l.c.s.VerlaengerungSichtbar = false;
    fullPicture(state, l.c);
}
BENCHMARK(BM_PictureSkierAndExtensionOff);

// One ride frame: both points move one step, the picture is drawn over the
// last one (as the ride does), turning at the window's edges.
void BM_RideFrame(benchmark::State& state)
{
    Lesson l(1);
    ProgramState& s = l.c.s;
    double delta = s.Schrittweite;
    timed(state, [&] {
        if (s.Xo + delta <= s.XMin || s.Xo + delta >= s.XMax || s.X + delta <= s.XMin
            || s.X + delta >= s.XMax)
            delta = -delta;
        s.Xo += delta;
        s.X += delta;
        drawPicture(l.c);
        l.ui.rideFrame();
        benchmark::DoNotOptimize(l.c.ZeichenFlaeche1.image().constBits());
    });
}
BENCHMARK(BM_RideFrame);

// A whole ride from the initial view of function 1, with no pause per frame.
void BM_WholeRide(benchmark::State& state)
{
    Lesson l(1);
    const ProgramState start = l.c.s;
    timed(state, [&] {
        l.c.s = start;
        ButFahrenClick(l.c);
        benchmark::DoNotOptimize(l.c.ZeichenFlaeche1.image().constBits());
    });
    state.counters["frames"] = static_cast<double>(l.ui.rideFrames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WholeRide)->Unit(benchmark::kMillisecond);

// A drag of the skier over 200 steps of lesson 1, as pointer moves of one
// step each (every step is one command and one picture); at the view's edge
// the drag turns back. A drag keeps up with 60 pictures a second while a
// step stays below 16 ms.
void BM_Drag200Steps(benchmark::State& state)
{
    Lesson l(1);
    const ProgramState start = l.c.s;
    timed(state, [&] {
        l.c.s = start;
        int direction = 1;
        for (int steps = 0; steps < 200;) {
            const double column = pointColumn(l.c, DragPoint::Skier) + direction * l.c.s.Schrittweite * plotMapping(l.c.s).FaktorX;
            const DragOutcome out = dragTo(l.c, DragPoint::Skier, column);
            steps += out.steps;
            if (out.refused || out.steps == 0)
                direction = -direction;
        }
        benchmark::DoNotOptimize(l.c.ZeichenFlaeche1.image().constBits());
    });
}
BENCHMARK(BM_Drag200Steps)->Unit(benchmark::kMillisecond);

void BM_LessonSave(benchmark::State& state)
{
    const auto l = traceLesson60();
    timed(state, [&] { benchmark::DoNotOptimize(writeLesson(lessonFromState(l->c.s)).size()); });
}
BENCHMARK(BM_LessonSave)->Unit(benchmark::kMicrosecond);

// Reading, checking and opening into a running program, picture included.
void BM_LessonOpen(benchmark::State& state)
{
    const auto l = traceLesson60();
    const QByteArray bytes = writeLesson(lessonFromState(l->c.s));
    Lesson target(1);
    timed(state, [&] {
        const LessonReading r = readLesson(bytes);
        if (!r.lesson || !openLesson(target.c, *r.lesson).isEmpty())
            state.SkipWithError("the lesson was refused");
        benchmark::DoNotOptimize(target.c.ZeichenFlaeche1.image().constBits());
    });
}
BENCHMARK(BM_LessonOpen)->Unit(benchmark::kMicrosecond);

// The solution sheet of lesson 2 with 60 trace points, as a PDF file.
void BM_WorksheetPdf(benchmark::State& state)
{
    const auto l = traceLesson60();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blatt.pdf"));
    timed(state, [&] {
        if (!writeWorksheetPdf(l->c.s, true, path).isEmpty())
            state.SkipWithError("the PDF was not written");
    });
}
BENCHMARK(BM_WorksheetPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    loadFonts();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    fillSeconds = measureFill();
    std::printf("One surface fill (833x706), median CPU time of 2001: %.1f us\n", fillSeconds * 1e6);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
