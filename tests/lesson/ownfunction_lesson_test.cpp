// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's own function through the function panel and the recorder:
// choosing it, every message, both lessons on it, gaps and poles.
#include "lesson_fixture.h"
#include "scene/plotview.h"

#include "lesson/choice.h"
#include "lesson/commands.h"
#include "math/functions.h"
#include "math/ownfunction.h"
#include "navigation/moves.h"
#include "navigation/zoom.h"
#include "scene/describe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

const QLocale German(QLocale::German, QLocale::Germany);
const QString Undefined = QStringLiteral("Dort ist die Funktion oder ihre Steigung nicht definiert.");

// Opens the panel, picks "Eigene Funktion", types and presses OK.
void choose(LessonCore& l, const QString& formula, const QString& von = {}, const QString& bis = {})
{
    ButFunktionAuswaehlenClick(l.c);
    FuClick(l.c, OwnFunctionNumber);
    l.ui.setCaption(Control::EditFormel, formula);
    l.ui.setCaption(Control::EditVon, von);
    l.ui.setCaption(Control::EditBis, bis);
    ButFuClick(l.c);
}

bool stateFinite(const ProgramState& s)
{
    for (double v : {s.Xo, s.X, s.DeltaX, s.XMin, s.XMax, s.YMin, s.YMax, slopeShown(s),
                     plotMapping(s).FaktorX, plotMapping(s).FaktorY})
        if (!std::isfinite(v))
            return false;
    return true;
}

TEST(OwnFunctionPanel, FormulasThroughThePanel)
{
    LocaleGuard locale(German);
    struct Case {
        const char* formula;
        const char* message;  // nullptr: taken
    };
    const Case cases[] = {
        {"0,5*x^2 - 2", nullptr},
        {"sin(x)", nullptr},
        {"sqrt(x)", nullptr},
        {"1/x", nullptr},
        {"ln(x)", nullptr},
        {"tan(x)", nullptr},
        {"sinn(x)", "Unbekannter Name \"sinn\" an Stelle 1."},
        {"", "Bitte gib eine Funktion ein, zum Beispiel 0,5*x^2 - 2."},
        {"3*x +", "Die Funktion endet zu früh: am Ende fehlt noch etwas."},
        {"sqrt(-x^2-1)", "Die Funktion hat im gewählten Bereich keinen Wert."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        LessonCore l(1);
        const double xo = l.s().Xo;
        choose(l, QString::fromUtf8(c.formula));
        if (!c.message) {
            EXPECT_TRUE(l.ui.messages.empty());
            EXPECT_EQ(l.s().FunktionsNummer, OwnFunctionNumber);
            EXPECT_FALSE(l.ui.at(Control::PanelGroupFu).visible);
            EXPECT_EQ(l.ui.focused, Control::ListBoxTaste);
            EXPECT_TRUE(usableAt(l.s(), l.s().Xo));
            EXPECT_TRUE(usableAt(l.s(), l.s().X));
            EXPECT_TRUE(stateFinite(l.s()));
        } else {
            ASSERT_EQ(l.ui.messages.size(), 1u);
            EXPECT_EQ(l.ui.messages[0], QString::fromUtf8(c.message));
            // Function 1 stays with its view; the panel stays open at the box.
            EXPECT_EQ(l.s().FunktionsNummer, 1);
            EXPECT_EQ(l.s().Xo, xo);
            EXPECT_TRUE(l.ui.at(Control::PanelGroupFu).visible);
            EXPECT_EQ(l.ui.focused, Control::EditFormel);
            EXPECT_FALSE(l.ui.keyPreview);
            // The typed text stays in its box.
            EXPECT_EQ(l.ui.caption(Control::EditFormel), QString::fromUtf8(c.formula));
        }
    }
}

TEST(OwnFunctionPanel, AnotherRadioAfterTheOwnOneTakesTheBuiltInFunction)
{
    LocaleGuard locale(German);
    LessonCore l(1);
    ButFunktionAuswaehlenClick(l.c);
    FuClick(l.c, OwnFunctionNumber);
    l.ui.setCaption(Control::EditFormel, QStringLiteral("sinn"));
    FuClick(l.c, 3);
    ButFuClick(l.c);
    EXPECT_TRUE(l.ui.messages.empty());
    EXPECT_EQ(l.s().FunktionsNummer, 3);
}

TEST(OwnFunctionPanel, RangeBoxesGiveTheFirstView)
{
    LocaleGuard locale(German);
    LessonCore l(1);
    choose(l, QStringLiteral("x^2"), QStringLiteral("-1"), QStringLiteral("3"));
    EXPECT_EQ(l.s().XMin, -1);
    EXPECT_EQ(l.s().XMax, 3);
    choose(l, QStringLiteral("x^2"), QStringLiteral("2"), QStringLiteral("1"));
    ASSERT_EQ(l.ui.messages.size(), 1u);
    EXPECT_EQ(l.ui.messages[0], QStringLiteral("\"bis\" muss größer sein als \"von\"."));
    EXPECT_EQ(l.s().XMin, -1);  // unchanged
}

TEST(OwnFunctionPanel, SolutionsStartEmptyWhenTheFormulaChanges)
{
    LocaleGuard locale(German);
    LessonCore l(1);
    choose(l, QStringLiteral("0,5*x^2 - 2"));
    l.checkCorrect();
    ASSERT_EQ(l.verdict(), QStringLiteral("Richtig !"));
    EXPECT_EQ(l.s().LoesungenAnzahl[OwnFunctionNumber], 1);
    choose(l, QStringLiteral("0,5*x^2 - 2"));  // the same formula again: kept
    EXPECT_EQ(l.s().LoesungenAnzahl[OwnFunctionNumber], 1);
    choose(l, QStringLiteral("0,5*x^2 - 1"));
    EXPECT_EQ(l.s().LoesungenAnzahl[OwnFunctionNumber], 0);
    EXPECT_EQ(l.s().Loesungen[OwnFunctionNumber][1].Anzahl, 0);
}

TEST(OwnFunctionLesson1, SecantSlopeIsCheckedAndTakenOver)
{
    LocaleGuard locale(German);
    LessonCore l(1);
    choose(l, QStringLiteral("0,5*x^2 - 2"));
    ProgramState& s = l.s();
    ASSERT_EQ(s.Xo, 0);
    EXPECT_NEAR(slopeShown(s), 0.5 * s.X, 1e-12);  // (f(X) - f(0)) / X
    l.check(QStringLiteral("0,1"));
    EXPECT_EQ(l.verdict(), QStringLiteral("Stimmt nicht!"));
    // Four right answers at one Xo with four second points: the take-over.
    for (int i = 0; i < 4; ++i) {
        l.checkCorrect();
        EXPECT_EQ(l.verdict(), QStringLiteral("Richtig !"));
        PunkteZusammen(l.c);
    }
    EXPECT_TRUE(s.ComputerRechnet);
    EXPECT_TRUE(l.ui.at(Control::ButFahren).enabled);
    ASSERT_FALSE(l.ui.messages.empty());
    EXPECT_TRUE(l.ui.messages.back().startsWith(QStringLiteral("Du hast für Xo = 0 bisher 4")))
        << l.ui.messages.back().toStdString();
}

TEST(OwnFunctionLesson2, RightAnswersBuildTraceDots)
{
    LocaleGuard locale(German);
    LessonCore l(2);
    choose(l, QStringLiteral("sin(x)"));
    ProgramState& s = l.s();
    ASSERT_EQ(s.X, s.Xo);
    int marked = 0;
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(slopeShown(s), std::cos(s.Xo), 1e-9);
        l.checkCorrect();
        EXPECT_EQ(l.verdict(), QStringLiteral("Richtig !"));
        marked = 0;
        for (const AbleitungsPunkt& p : s.AbleitungsFeld) {
            if (p.Markiert) {
                ++marked;
                EXPECT_NEAR(p.Ableitung, std::cos(p.Stelle), 1e-9);
            }
        }
        EXPECT_EQ(marked, i + 1);
        NachRechts(l.c);
    }
    // Four points solved: the computer takes over, the ride is open.
    EXPECT_TRUE(s.ComputerRechnet);
    EXPECT_TRUE(l.ui.at(Control::ButFahren).enabled);
    l.ui.rideFrames = 0;
    ButFahrenClick(l.c);
    EXPECT_GT(l.ui.rideFrames, 10);
    EXPECT_TRUE(stateFinite(s));
}

const QString GapBetween = QStringLiteral("Zwischen den beiden Punkten hat die Funktion eine Lücke.");

// The texts of the last command's pictures.
QStringList pictureTexts(const LessonCore& l)
{
    QStringList texts;
    for (const TextRecord& r : l.c.ZeichenFlaeche1.recordedTexts())
        texts << r.text;
    return texts;
}

// The picture's note, long or, where a line leaves no room for the long
// one, short.
bool saysUndefined(const LessonCore& l)
{
    const QStringList texts = pictureTexts(l);
    return texts.contains(Undefined) || texts.contains(QStringLiteral("Dort nicht definiert."));
}

bool saysGap(const LessonCore& l)
{
    const QStringList texts = pictureTexts(l);
    return texts.contains(GapBetween) || texts.contains(QString::fromUtf8("Lücke zwischen den Punkten."));
}

// Puts both points at the given places on the grid of one tenth.
void placePoints(ProgramState& s, double xo, double x)
{
    s.SchrittStufe = 9;
    s.Schrittweite = Schrittweiten[9];
    s.Xo = xo;
    s.X = x;
    s.DeltaX = std::fabs(x - xo);
}

// Next to a gap every command that would put a point there does nothing
// and says why in the picture: no dialog to close at every key press.
TEST(OwnFunctionGaps, MovesStopBeforeGapsWithANoteInThePicture)
{
    LocaleGuard locale(German);
    for (const char* formula : {"sqrt(x)", "ln(x)"}) {
        SCOPED_TRACE(formula);
        LessonCore l(2);
        choose(l, QString::fromUtf8(formula), QStringLiteral("-2"), QStringLiteral("2"));
        ProgramState& s = l.s();
        l.c.ZeichenFlaeche1.setRecording(true);
        ASSERT_GT(s.Xo, 0);
        for (int i = 0; i < 100; ++i) {
            const double before = s.Xo;
            l.c.ZeichenFlaeche1.clearRecord();
            NachLinks(l.c);
            if (s.Xo == before)
                break;
        }
        EXPECT_TRUE(l.ui.messages.empty());
        EXPECT_TRUE(saysUndefined(l)) << pictureTexts(l).join('|').toStdString();
        EXPECT_GT(s.Xo, 0);
        EXPECT_TRUE(usableAt(s, s.Xo));
        // The note is shown once: the next picture no longer has it.
        l.c.ZeichenFlaeche1.clearRecord();
        redraw(l.c);
        EXPECT_FALSE(saysUndefined(l));
        const double xo = s.Xo;
        // The ride turns at the gap instead of running into it.
        s.ComputerRechnet = true;
        s.Fahrtrichtung = 1;
        ButFahrenClick(l.c);
        EXPECT_EQ(s.Xo, xo);
        EXPECT_TRUE(stateFinite(s));
    }
}

// A kink, a pole or a hole is a single place: walking steps over it onto
// the other branch, in either direction.
TEST(OwnFunctionGaps, WalkingStepsOverASinglePlace)
{
    LocaleGuard locale(German);
    struct Case {
        const char* formula;
        double from;
        bool right;
        double to;
    };
    const Case cases[] = {
        {"abs(x)", 0.1, false, -0.1},
        {"abs(x)", -0.1, true, 0.1},
        {"1/x", 0.1, false, -0.1},
        {"(x^2-1)/(x-1)", 0.9, true, 1.1},
        {"(x^2-1)/(x-1)", 1.1, false, 0.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + (c.right ? " right" : " left"));
        LessonCore l(2);
        choose(l, QString::fromUtf8(c.formula), QStringLiteral("-2"), QStringLiteral("2"));
        ProgramState& s = l.s();
        placePoints(s, c.from, c.from);
        c.right ? NachRechts(l.c) : NachLinks(l.c);
        EXPECT_NEAR(s.Xo, c.to, 1e-12);
        EXPECT_EQ(s.X, s.Xo);
        EXPECT_TRUE(l.ui.messages.empty());
    }
    // Two places in a row without value are no single place: sqrt at 0, -0.1.
    LessonCore l(2);
    choose(l, QStringLiteral("sqrt(x)"), QStringLiteral("-2"), QStringLiteral("2"));
    placePoints(l.s(), 0.1, 0.1);
    NachLinks(l.c);
    EXPECT_EQ(l.s().Xo, 0.1);
}

// Ten steps of 0.1 from 0 end at 0.9999999999999999, which the picture shows
// as 1: the hole of (x^2-1)/(x-1) there counts, and the walk passes it.
TEST(OwnFunctionGaps, AHoleCountsWhereThePictureShowsIt)
{
    LocaleGuard locale(German);
    LessonCore l(2);
    choose(l, QStringLiteral("(x^2-1)/(x-1)"), QStringLiteral("-2"), QStringLiteral("3"));
    ProgramState& s = l.s();
    EXPECT_FALSE(usableAt(s, 0.9999999999999999));
    EXPECT_FALSE(usableAt(s, 1.0000000001));
    EXPECT_TRUE(usableAt(s, 0.9999));
    placePoints(s, 0, 0);
    for (int i = 0; i < 12; ++i) {
        NachRechts(l.c);
        EXPECT_GT(std::fabs(s.Xo - 1), 1e-6) << i;
    }
    EXPECT_NEAR(s.Xo, 1.3, 1e-9);
}

// No secant spans a pole or gap: mirroring, points apart, rounding and the
// zoom out refuse it with a note, and change nothing.
TEST(OwnFunctionGaps, NoSecantAcrossAPlaceWithoutValue)
{
    LocaleGuard locale(German);
    LessonCore l(1);
    choose(l, QStringLiteral("1/x"), QStringLiteral("-2"), QStringLiteral("2"));
    ProgramState& s = l.s();
    l.c.ZeichenFlaeche1.setRecording(true);

    // Mirroring X = 1.7 at Xo = 0.1 would give -1.5, across the pole.
    placePoints(s, 0.1, 1.7);
    l.c.ZeichenFlaeche1.clearRecord();
    ButSpiegelnClick(l.c);
    EXPECT_EQ(s.X, 1.7);
    EXPECT_FALSE(s.Gespiegelt);
    EXPECT_TRUE(saysGap(l));
    EXPECT_EQ(l.ui.focused, Control::ListBoxTaste);
    EXPECT_TRUE(secantDefined(s, 0.1, 1.7));
    EXPECT_FALSE(secantDefined(s, 0.1, -1.6));

    // X left of Xo, one step from the pole and one beyond it.
    placePoints(s, 0.3, 0.1);
    s.Gespiegelt = true;
    l.c.ZeichenFlaeche1.clearRecord();
    PunkteAuseinander(l.c);
    EXPECT_EQ(s.X, 0.1);
    EXPECT_TRUE(saysUndefined(l) || saysGap(l));

    // One level coarser, X = 0.02 would snap to -0.05.
    placePoints(s, 0.15, 0.02);
    s.SchrittStufe = 10;
    s.Schrittweite = Schrittweiten[10];
    l.c.ZeichenFlaeche1.clearRecord();
    ButZurueckZoomenClick(l.c);
    EXPECT_EQ(s.SchrittStufe, 10);
    EXPECT_EQ(s.X, 0.02);
    EXPECT_TRUE(saysGap(l));
    EXPECT_TRUE(l.ui.messages.empty());

    // tan has its pole at pi/2, at no round place.
    choose(l, QStringLiteral("tan(x)"), QStringLiteral("-2"), QStringLiteral("2"));
    EXPECT_FALSE(secantDefined(l.s(), 1.5, 1.65));
    EXPECT_TRUE(secantDefined(l.s(), 1.4, 1.5));
    // -tan^2 falls to minus infinity on both sides of pi/2: no secant across
    // it, and moving X over it is refused.
    choose(l, QStringLiteral("-tan(x)^2"), QStringLiteral("-1"), QStringLiteral("2"));
    ASSERT_TRUE(l.ui.messages.empty());
    EXPECT_FALSE(secantDefined(l.s(), 1.5, 1.65));
    EXPECT_FALSE(secantDefined(l.s(), 1.57, 1.58));
    EXPECT_TRUE(secantDefined(l.s(), 1.4, 1.5));
    placePoints(s, 1.4, 1.5);
    l.c.ZeichenFlaeche1.clearRecord();
    PunkteAuseinander(l.c);
    EXPECT_EQ(s.X, 1.5);
    EXPECT_TRUE(saysGap(l));
    // A kink is no gap: the secant of abs across 0 is fine.
    choose(l, QStringLiteral("abs(x)"), QStringLiteral("-2"), QStringLiteral("2"));
    EXPECT_TRUE(secantDefined(l.s(), -0.5, 0.7));
}

TEST(OwnFunctionGaps, RoundingStopsBeforeAGapWithANote)
{
    LocaleGuard locale(German);
    LessonCore l(1);
    choose(l, QStringLiteral("sqrt(x)"), QStringLiteral("0"), QStringLiteral("4"));
    ProgramState& s = l.s();
    l.c.ZeichenFlaeche1.setRecording(true);
    // Rounding 0.0004 to 0.000 would put Xo on the end of the domain.
    s.Xo = 0.0004;
    s.X = 0.5;
    l.c.ZeichenFlaeche1.clearRecord();
    ButRundenClick(l.c);
    EXPECT_EQ(s.Xo, 0.0004);
    EXPECT_TRUE(l.ui.messages.empty());
    EXPECT_TRUE(saysUndefined(l));
}

TEST(OwnFunctionStart, PreselectedFormulaStartsBothLessons)
{
    LocaleGuard locale(German);
    for (int lesson : {1, 2}) {
        RecorderUi ui;
        Session c{ui};
        preselectOwnFunction(c, QStringLiteral("0,5*x^2 - 2"));
        EXPECT_EQ(ui.caption(Control::EditFormel), QStringLiteral("0,5*x^2 - 2"));
        EXPECT_TRUE(ui.at(Control::Fu6).checked);
        lesson == 1 ? ButStart1Click(c) : ButStart2Click(c);
        EXPECT_EQ(c.s.FunktionsNummer, OwnFunctionNumber) << lesson;
        EXPECT_TRUE(ui.at(Control::Fu6).checked) << lesson;
        EXPECT_FALSE(ui.at(Control::Fu1).checked || ui.at(Control::Fu2).checked) << lesson;
        EXPECT_EQ(c.s.Xo, 0) << lesson;
        EXPECT_DOUBLE_EQ(c.s.X, lesson == 1 ? 0.8 : 0) << lesson;
    }
}

TEST(OwnFunctionPicture, DescriptionAndLabelNameTheTypedFormula)
{
    LocaleGuard locale(German);
    LessonCore l(1);
    choose(l, QStringLiteral("0,5*x^2 - 2"));
    l.c.ZeichenFlaeche1.clearRecord();
    l.c.ZeichenFlaeche1.setRecording(true);
    redraw(l.c);
    QStringList texts;
    for (const TextRecord& r : l.c.ZeichenFlaeche1.recordedTexts())
        texts << r.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("f(x) = ")));
    EXPECT_TRUE(texts.contains(QStringLiteral("0,5*x")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2")));
    EXPECT_TRUE(texts.contains(QStringLiteral(" - 2")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Verlauf der Skipiste :")));
    EXPECT_TRUE(describePicture(l.s()).startsWith(
        QStringLiteral("Skipiste: f(x) = 0,5*x hoch 2 - 2. Talwedler bei Xo = 0, zweiter Punkt X = 0,8.")))
        << describePicture(l.s()).toStdString();
    // The section shown: x from the shape (zeros at -2 and 2), y from the
    // values -2..0,88 with room below and for the texts above.
    EXPECT_TRUE(describePicture(l.s()).endsWith(
        QStringLiteral(" Ausschnitt: x von -2,4 bis 2,4, y von -2,17 bis 1,8.")))
        << describePicture(l.s()).toStdString();
}

// Lesson 2 on the parabola: the value of Xo is read right after its name,
// "Xo = 0", wherever the name found room, at the start and after moves.
TEST(OwnFunctionPicture, XoValueFollowsItsName)
{
    LocaleGuard locale(German);
    LessonCore l(2);
    choose(l, QStringLiteral("0,5*x^2-2"));
    for (int move = 0; move < 4; ++move) {
        l.c.ZeichenFlaeche1.clearRecord();
        l.c.ZeichenFlaeche1.setRecording(true);
        redraw(l.c);
        const ProgramState& s = l.s();
        SCOPED_TRACE(s.Xo);
        ASSERT_EQ(s.Xo, s.X);
        const std::vector<TextRecord>& texts = l.c.ZeichenFlaeche1.recordedTexts();
        const auto name = std::find_if(texts.begin(), texts.end(),
                                       [](const TextRecord& r) { return r.text.startsWith(QStringLiteral("Xo = ")); });
        ASSERT_NE(name, texts.end());
        // A number written for Xo, with either decimal sign.
        const auto isXo = [&](QString t) {
            bool ok = false;
            const double v = t.replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
            return ok && std::fabs(v - s.Xo) < 1e-6;
        };
        if (name->text != QStringLiteral("Xo = ")) {
            EXPECT_TRUE(isXo(name->text.mid(5))) << name->text.toStdString();
        } else {
            // Apart: the value's cell begins where the name's ends, on its row.
            const auto next = std::find_if(texts.begin(), texts.end(), [&](const TextRecord& r) {
                return isXo(r.text) && r.cell.top() == name->cell.top() &&
                       std::abs(r.cell.left() - name->cell.right()) <= 4;
            });
            EXPECT_NE(next, texts.end()) << "name at " << name->cell.x() << "," << name->cell.y();
        }
        NachRechts(l.c);
    }
}

// A crowded picture shortens its value texts, but never so far that a
// place reads as another one: the skier at -0.75 is never "-0.8".
TEST(OwnFunctionPicture, ShortenedValuesStillNameThePlaces)
{
    LocaleGuard locale(German);
    LessonCore l(1);
    choose(l, QStringLiteral("0,5*x^2-2"));
    for (int i = 0; i < 3; ++i)
        ButRechtsClick(l.c);
    for (int i = 0; i < 4; ++i)
        ButPunkteZusammenClick(l.c);
    ButZoomenClick(l.c);
    for (int i = 0; i < 45; ++i)
        ButLinksClick(l.c);
    ASSERT_NEAR(l.s().Xo, -0.75, 1e-9);
    ASSERT_NEAR(l.s().X, -0.15, 1e-9);
    l.c.ZeichenFlaeche1.clearRecord();
    l.c.ZeichenFlaeche1.setRecording(true);
    redraw(l.c);
    bool panel = false;
    for (const TextRecord& r : l.c.ZeichenFlaeche1.recordedTexts()) {
        if (!r.text.startsWith(QStringLiteral("Xo  = ")))
            continue;
        panel = true;
        EXPECT_EQ(r.text.simplified(), QStringLiteral("Xo = -0.75 ; X = -0.15"));
    }
    EXPECT_TRUE(panel);
}

// The secant of the own function runs beside the value texts, not through them.
TEST(OwnFunctionPicture, SecantKeepsClearOfTheValueTexts)
{
    LocaleGuard locale(German);
    LessonCore l(1);
    choose(l, QStringLiteral("1/(x^2-4)"));
    Surface& z = l.c.ZeichenFlaeche1;
    for (int move = 0; move < 24; ++move) {
        z.clearRecord();
        z.setRecording(true);
        redraw(l.c);
        SCOPED_TRACE(l.s().Xo);
        for (const TextRecord& r : z.recordedTexts()) {
            if (!r.text.startsWith(QStringLiteral("f (X")))
                continue;
            int orange = 0;
            for (int y = r.cell.top(); y <= r.cell.bottom(); ++y)
                for (int x = r.cell.left(); x <= r.cell.right(); ++x)
                    orange += (z.pixel(x, y) | 0xFF000000) == 0xFFFA8C00;
            EXPECT_EQ(orange, 0) << r.text.toStdString() << " at " << r.cell.x() << "," << r.cell.y();
        }
        move < 12 ? NachRechts(l.c) : NachLinks(l.c);
    }
}

}  // namespace
