// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's own function through the function panel and the recorder:
// choosing it, every message, both lessons on it, gaps and poles.
#include "lesson_fixture.h"

#include "lesson/choice.h"
#include "lesson/commands.h"
#include "math/functions.h"
#include "math/ownfunction.h"
#include "navigation/moves.h"
#include "navigation/zoom.h"
#include "scene/describe.h"

#include <gtest/gtest.h>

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
    for (double v : {s.Xo, s.X, s.DeltaX, s.XMin, s.XMax, s.YMin, s.YMax, s.SteigungGerechnet,
                     s.FaktorX, s.FaktorY})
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
    EXPECT_NEAR(s.SteigungGerechnet, 0.5 * s.X, 1e-12);  // (f(X) - f(0)) / X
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
        EXPECT_NEAR(s.SteigungGerechnet, std::cos(s.Xo), 1e-9);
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

// Next to a gap or pole every command that would put a point there does
// nothing and says why.
TEST(OwnFunctionGaps, MovesStopBeforeGapsAndPoles)
{
    LocaleGuard locale(German);
    struct Case {
        const char* formula;
        double gapAt;  // the gap starts left of this x
    };
    for (const Case c : {Case{"sqrt(x)", 0}, Case{"ln(x)", 0}, Case{"1/x", 0}}) {
        SCOPED_TRACE(c.formula);
        LessonCore l(2);
        choose(l, QString::fromUtf8(c.formula), QStringLiteral("-2"), QStringLiteral("2"));
        ProgramState& s = l.s();
        ASSERT_GT(s.Xo, c.gapAt);
        for (int i = 0; i < 100 && l.ui.messages.empty(); ++i)
            NachLinks(l.c);
        ASSERT_EQ(l.ui.messages.size(), 1u);
        EXPECT_EQ(l.ui.messages[0], Undefined);
        EXPECT_GT(s.Xo, c.gapAt);
        EXPECT_TRUE(usableAt(s, s.Xo));
        const double xo = s.Xo;
        NachLinks(l.c);
        EXPECT_EQ(s.Xo, xo);
        EXPECT_EQ(l.ui.messages.size(), 2u);
        // The ride turns at the gap instead of running into it.
        s.ComputerRechnet = true;
        s.Fahrtrichtung = 1;
        ButFahrenClick(l.c);
        EXPECT_EQ(s.Xo, xo);
        EXPECT_TRUE(stateFinite(s));
    }
}

TEST(OwnFunctionGaps, SecondPointMirroringAndRoundingStopBeforeAGap)
{
    LocaleGuard locale(German);
    LessonCore l(1);
    choose(l, QStringLiteral("sqrt(x)"), QStringLiteral("0"), QStringLiteral("4"));
    ProgramState& s = l.s();
    // Mirroring puts X left of Xo; close to 0 that is outside sqrt's domain.
    s.Xo = 0.5;
    s.X = 1.5;
    s.DeltaX = 1;
    ButSpiegelnClick(l.c);
    EXPECT_EQ(s.X, 1.5);
    ASSERT_EQ(l.ui.messages.size(), 1u);
    EXPECT_EQ(l.ui.messages[0], Undefined);
    // Rounding 0.0004 to 0.000 would put Xo on the end of the domain.
    s.Xo = 0.0004;
    s.X = 0.5;
    ButRundenClick(l.c);
    EXPECT_EQ(s.Xo, 0.0004);
    EXPECT_EQ(l.ui.messages.size(), 2u);
}

TEST(OwnFunctionStart, PreselectedFormulaStartsBothLessons)
{
    LocaleGuard locale(German);
    for (int lesson : {1, 2}) {
        RecorderUi ui;
        Core c{ui};
        preselectOwnFunction(c, QStringLiteral("0,5*x^2 - 2"));
        EXPECT_EQ(ui.caption(Control::EditFormel), QStringLiteral("0,5*x^2 - 2"));
        EXPECT_TRUE(ui.at(Control::Fu6).checked);
        lesson == 1 ? ButStart1Click(c) : ButStart2Click(c);
        EXPECT_EQ(c.s.FunktionsNummer, OwnFunctionNumber) << lesson;
        EXPECT_TRUE(ui.at(Control::Fu6).checked) << lesson;
        EXPECT_FALSE(ui.at(Control::Fu1).checked || ui.at(Control::Fu2).checked) << lesson;
        EXPECT_EQ(c.s.Xo, 0) << lesson;
        EXPECT_DOUBLE_EQ(c.s.X, lesson == 1 ? 1.7 : 0) << lesson;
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
        QStringLiteral("Skipiste: f(x) = 0,5*x hoch 2 - 2. Talwedler bei Xo = 0, zweiter Punkt X = 1,7.")))
        << describePicture(l.s()).toStdString();
}

}  // namespace
