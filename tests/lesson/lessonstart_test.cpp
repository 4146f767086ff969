// SPDX-License-Identifier: GPL-3.0-or-later
// The start of lesson 1 and lesson 2 as the window sees it.
#include "lesson_fixture.h"

#include <gtest/gtest.h>

namespace {

// Presses the start button of each lesson in a fresh session and compares the log, the controls,
// the program state and the first picture with a table of expected values; a second test shows
// that further presses change nothing. This list holds the controls that must be usable once
// either lesson runs. The ride button is left out, as it stays disabled until the computer has
// taken over the calculation.
constexpr Control enabledByLesson[] = {
    Control::LabelGiban,       Control::ButLinks,          Control::ButRechts,
    Control::ButPunkteZusammen, Control::ButPunkteAuseinander, Control::ButZoomen,
    Control::ButZurueckzoomen, Control::ButTalwedler,      Control::ButVerlaengerung,
    Control::ButZentrieren,    Control::ButRunden,         Control::ButAusgangsposition,
    Control::ButSpiegeln,      Control::ButFunktionWaehlen, Control::ButHilfe,
    Control::EditSteigung,     Control::ButSteigungPruefen,
};

struct StartCase {
    int lesson;
    QLocale locale;
    QStringList log;
    double xo, x;
    int level;
    double step;
    const char* giban;
    Control checked, unchecked;
};

TEST(LessonStart, BothLessonsInBothLocales)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Lesson 1 starts with two points, 10 apart; lesson 2 has both on -0.6. The last two cases
    // differ only in the locale: the log changes from "-0,6" to "-0.6" while the prompt stays
    // German, since no other texts are installed. The 10 of lesson 1 has no decimal sign to tell
    // locales apart.
    const StartCase cases[] = {
        {1, german, {"7", "Graf1", "GeschT1 10"}, 10, 20, 7, 0.5, "Gib die Durchschnitts-Steigung an:",
         Control::Fu1, Control::Fu2},
        {2, german, {"7", "Graf2", "GeschT1 -0,6"}, -0.6, -0.6, 10, 0.05, "Gib die Momentan-Steigung an:",
         Control::Fu2, Control::Fu1},
        {2, english, {"7", "Graf2", "GeschT1 -0.6"}, -0.6, -0.6, 10, 0.05, "Gib die Momentan-Steigung an:",
         Control::Fu2, Control::Fu1},
    };
    for (const StartCase& k : cases) {
        SCOPED_TRACE(k.lesson);
        // The guard comes before the start because the log line with Xo is written during it, in
        // the locale of that moment.
        LocaleGuard guard(k.locale);
        LessonCore l;
        // Focus begins on the start button so that its move to the key list can be seen.
        l.ui.focused = Control::ButStart1;
        l.ui.addLine(Control::ListBoxTaste, "Talwedler nach links");  // a key before the start
        if (k.lesson == 1)
            ButStart1Click(l.c);
        else
            ButStart2Click(l.c);
        const ProgramState& s = l.s();

        EXPECT_EQ(l.log(), k.log);
        EXPECT_EQ(l.ui.lines(Control::ListBoxTaste).last(), "Start");
        EXPECT_EQ(l.ui.focused, Control::ListBoxTaste);
        EXPECT_FALSE(l.ui.at(Control::StartPanel).visible);
        EXPECT_TRUE(l.ui.at(Control::LabelTitel).visible);
        for (Control c : enabledByLesson)
            EXPECT_TRUE(l.ui.at(c).enabled) << static_cast<int>(c);
        EXPECT_FALSE(l.ui.at(Control::ButFahren).enabled);
        EXPECT_EQ(l.ui.caption(Control::LabelGiban), QString::fromUtf8(k.giban));
        EXPECT_TRUE(l.ui.at(k.checked).checked);
        EXPECT_FALSE(l.ui.at(k.unchecked).checked);

        EXPECT_EQ(s.Momentanmodus, k.lesson == 2);
        EXPECT_EQ(s.FunktionsNummer, k.lesson);
        EXPECT_DOUBLE_EQ(s.Xo, k.xo);
        EXPECT_DOUBLE_EQ(s.X, k.x);
        EXPECT_EQ(s.SchrittStufe, k.level);
        EXPECT_DOUBLE_EQ(s.Schrittweite, k.step);
        EXPECT_TRUE(s.TalwedlerSichtbar);
        EXPECT_TRUE(s.VerlaengerungSichtbar);
        EXPECT_FALSE(s.ComputerRechnet);
        EXPECT_EQ(s.GrenzeProXo, 4);
        EXPECT_EQ(s.GrenzeGuthaben, 6);
        EXPECT_EQ(s.Guthaben, 0);
        EXPECT_TRUE(s.lessonStarted);
        // Picture size and plot window in pixels, y growing downwards: the window is 791 - 83 =
        // 708 wide and 607 - 56 = 551 high.
        EXPECT_EQ(s.BildBreite, 833);
        EXPECT_EQ(s.BildHoehe, 706);
        EXPECT_EQ(s.FensterLinks, 83);
        EXPECT_EQ(s.FensterRechts, 791);
        EXPECT_EQ(s.FensterOben, 56);
        EXPECT_EQ(s.FensterUnten, 607);

        // The first picture is on the surface and the window was told.
        EXPECT_GT(l.ui.surfaceUpdates, 0);
        // Opaque black is expected outside the plot window, at (2, 2), and just inside its lower
        // right corner, at (788, 604).
        EXPECT_EQ(l.c.ZeichenFlaeche1.pixel(2, 2), 0xFF000000u);
        EXPECT_EQ(l.c.ZeichenFlaeche1.pixel(s.FensterRechts - 3, s.FensterUnten - 3), 0xFF000000u);
    }
}

TEST(LessonStart, OnlyOnceARun)
{
    LessonCore l(1);
    // No start sets 12, so a restart would show as 10 or -0.6.
    l.s().Xo = 12;
    ButStart2Click(l.c);
    // If both presses worked, this one would bring back mode and function of lesson 1; only Xo and
    // the log could then give the restart away.
    ButStart1Click(l.c);
    EXPECT_FALSE(l.s().Momentanmodus);
    EXPECT_EQ(l.s().FunktionsNummer, 1);
    EXPECT_DOUBLE_EQ(l.s().Xo, 12);
    EXPECT_EQ(l.log().size(), 3);
    EXPECT_TRUE(l.ui.at(Control::Fu1).checked);
}

}  // namespace
