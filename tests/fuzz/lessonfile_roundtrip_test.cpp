// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files: states from the command fuzzer are written, read back and
// opened in another program's core, which must hold the same state, keep
// the command fuzzer's invariants (state_checks.h) and
// show the same picture, pixel for pixel: the picture of the saved state
// (the saving program's picture, drawn again). 28 seeds, 12 at the CI size
// (testsize.h; 12 still meets every kind of seed); TALWEDLER_ROUNDTRIP_SEEDS
// raises or lowers the amount of work.
#include "command_fuzzer.h"
#include "lesson_checks.h"
#include "math/slope.h"
#include "scene/plotview.h"
#include "scene/skier.h"
#include "session/view.h"

#include "document/lessonfile.h"
#include "document/lessonstate.h"
#include "draw/axisscale.h"
#include "lesson/lessonopen.h"

#include <bit>
#include <cstring>

namespace {

constexpr int Shards = 4;
constexpr int CommandsPerSeed = 420;

bool same(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool same(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

// Every field of the state that a picture or a later command reads; empty
// when they all agree.
std::string differences(const ProgramState& a, const ProgramState& b)
{
    std::string why;
    auto need = [&why](bool ok, const char* what) {
        if (!ok && *what)
            why += std::string(what) + "; ";
    };
    need(a.Momentanmodus == b.Momentanmodus && a.FunktionsNummer == b.FunktionsNummer, "lesson or function");
    need(same(a.Xo, b.Xo) && same(a.X, b.X) && same(a.DeltaX, b.DeltaX) && a.Gespiegelt == b.Gespiegelt, "points");
    need(a.SchrittStufe == b.SchrittStufe && same(a.Schrittweite, b.Schrittweite), "level");
    need(same(a.XMin, b.XMin) && same(a.XMax, b.XMax) && same(a.YMin, b.YMin) && same(a.YMax, b.YMax), "window");
    need(same(plotMapping(a).FaktorX, plotMapping(b).FaktorX) && same(plotMapping(a).FaktorY, plotMapping(b).FaktorY) && plotMapping(a).VerschiebungX == plotMapping(b).VerschiebungX
             && plotMapping(a).VerschiebungY == plotMapping(b).VerschiebungY, "mapping");
    need(same(a.SkalenschrittX, b.SkalenschrittX) && same(a.SkalenschrittY, b.SkalenschrittY)
             && same(a.FeinschrittX, b.FeinschrittX) && same(a.FeinschrittY, b.FeinschrittY)
             && a.StellenX == b.StellenX && a.StellenY == b.StellenY, "ticks");
    need(a.StrichLaenge == b.StrichLaenge && a.NullLinie == b.NullLinie && same(a.RasterX, b.RasterX)
             && same(a.RasterY, b.RasterY) && a.Stuetzstellen == b.Stuetzstellen, "grid");
    need(a.TalwedlerSichtbar == b.TalwedlerSichtbar && a.VerlaengerungSichtbar == b.VerlaengerungSichtbar,
         "visibility");
    need(same(a.Fahrtrichtung, b.Fahrtrichtung) && same(a.TalwedlerGroesse, b.TalwedlerGroesse), "skier");
    need(same(a.Blickrichtung, b.Blickrichtung), "figure");
    for (int i = 0; i < FigurPunktAnzahl; ++i) {
        // The pixels of the figure the picture draws.
        need(!a.TalwedlerSichtbar || skierPointsOf(a)[i] == skierPointsOf(b)[i], i == 0 ? "figure's pixels" : "");
    }
    need(same(slopeShown(a), slopeShown(b)) && a.LaengeX == b.LaengeX && a.LaengeXo == b.LaengeXo,
         "values of the scene");
    need(bool(a.Eigene) == bool(b.Eigene), "own function present");
    if (a.Eigene && b.Eigene)
        need(a.Eigene->formula->text() == b.Eigene->formula->text() && same(a.Eigene->from, b.Eigene->from)
                 && same(a.Eigene->to, b.Eigene->to), "own function");
    need(a.LoesungenAnzahl == b.LoesungenAnzahl && a.Guthaben == b.Guthaben
             && a.ComputerRechnet == b.ComputerRechnet, "scoring");
    for (int f = 1; f <= OwnFunctionNumber; ++f)
        for (int i = 1; i <= a.LoesungenAnzahl[f] && i <= MaxLoesungen; ++i) {
            const LoesungsEintrag& x = a.Loesungen[f][i];
            const LoesungsEintrag& y = b.Loesungen[f][i];
            need(same(x.Xo, y.Xo) && x.Anzahl == y.Anzahl, "solution point");
            for (int j = 1; j <= x.Anzahl && j <= MaxWerte; ++j)
                need(same(x.Werte[j], y.Werte[j]), "solution value");
        }
    need(a.AbleitungsAnzahl == b.AbleitungsAnzahl, "trace length");
    // Entries past the last one are never drawn (a mark may land there).
    for (int k = 0; k <= a.AbleitungsAnzahl && k <= MaxAbleitungsIndex; ++k) {
        const AbleitungsPunkt& p = a.AbleitungsFeld[k];
        const AbleitungsPunkt& q = b.AbleitungsFeld[k];
        need(same(p.Stelle, q.Stelle) && same(p.Ableitung, q.Ableitung) && p.Markiert == q.Markiert
                 && p.Definiert == q.Definiert, "trace entry");
    }
    return why;
}

class LessonFileRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(LessonFileRoundTrip, SameStateAndPictureAfterSaveAndOpen)
{
    const int seeds = envCount("TALWEDLER_ROUNDTRIP_SEEDS", sized(12, 28));
    int trips = 0, stale = 0;
    RecorderUi mirrorUi;
    Session mirror(mirrorUi);
    for (int seed = GetParam(); seed < seeds; seed += Shards) {
        Fuzzer f(static_cast<unsigned>(seed) * 104729u + 5u, seed % 4 != 0, seed % 3 == 1);
        // Opens into a running lesson mostly, and into a fresh program at times.
        auto targetUi = std::make_unique<RecorderUi>();
        auto target = std::make_unique<Session>(*targetUi);
        for (int i = 0; i < CommandsPerSeed; ++i) {
            const std::string command = f.step();
            if (!f.running())
                continue;
            const QByteArray bytes = writeLesson(lessonFromState(f.core().s));
            const LessonReading r = readLesson(bytes);
            ASSERT_TRUE(r.lesson) << "seed " << seed << " command " << i << " (" << command
                                  << "): " << r.message.toStdString() << "\n" << bytes.toStdString();
            if (i % 50 == 0) {
                targetUi = std::make_unique<RecorderUi>();
                target = std::make_unique<Session>(*targetUi);
            }
            target->ZeichenFlaeche1.setRecording(true);
            target->ZeichenFlaeche1.clearRecord();
            const QString refused = openLesson(*target, *r.lesson);
            ASSERT_TRUE(refused.isEmpty()) << refused.toStdString();
            const std::string broken = stateViolations(*target);
            ASSERT_TRUE(broken.empty()) << "seed " << seed << " command " << i << " (" << command
                                        << "), opened: " << broken << "\n" << bytes.toStdString();
            // A radio button clicked on the open panel changes the function
            // before the picture follows; the file has the state. Its ticks
            // still belong to the function before, and the own function has
            // its own tick rule: the file's function is scaled anew.
            // The file holds the slopes of its function, also for a trace
            // that still belongs to the function before.
            mirror.s = f.core().s;
            if (f.panelOpen())
                AutoSkal(mirror.s);
            correctTrace(mirror.s);
            redraw(mirror);
            stale += f.core().ZeichenFlaeche1.image() == mirror.ZeichenFlaeche1.image() ? 0 : 1;
            const std::string why = differences(mirror.s, target->s);
            ASSERT_TRUE(why.empty()) << "seed " << seed << " command " << i << " (" << command << "): " << why
                                     << "\n" << bytes.toStdString();
            ASSERT_TRUE(mirror.ZeichenFlaeche1.image() == target->ZeichenFlaeche1.image())
                << "seed " << seed << " command " << i << " (" << command << "): pixels differ";
            ++trips;
        }
    }
    std::printf("lesson file round trips: %d (the saving program's picture not yet redrawn: %d)\n", trips, stale);
    if (GetParam() < seeds) {
        EXPECT_GT(trips, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, LessonFileRoundTrip, ::testing::Range(0, Shards));

// The libFuzzer target's checks on its seed files: each opens as in the
// window and keeps the invariants, also after a few commands.
TEST(LessonFileFuzz, SeedFilesKeepTheInvariants)
{
    expectSeedsKeepProperties(QStringLiteral(TALWEDLER_LESSON_CORPUS), checkLessonFile);
}

}  // namespace
