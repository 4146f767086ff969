// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson in English: prompts, verdicts, messages and the logs a
// student sees, with the German program untouched once the texts are gone.
#include "lesson_fixture.h"

#include "base/language.h"
#include "lesson/choice.h"
#include "lesson/commands.h"
#include "math/functions.h"
#include "math/ownfunction.h"
#include "navigation/moves.h"
#include "navigation/zoom.h"
#include "scene/describe.h"

#include <gtest/gtest.h>

namespace {

// Runs the lesson with the English program texts installed and compares what the student reads,
// from prompts and verdicts to log lines and picture texts, with fixed English wording. The
// fixture installs the texts before a test body and drops them after it, so each LessonCore is
// created inside a body, once English is in place. The tests act through commands such as clicks
// and moves, then read the recorded controls, messages or picture texts. Words follow the
// installed texts while decimal signs follow the locale, which LocaleGuard sets separately.
class English : public ::testing::Test {
protected:
    void SetUp() override { texts = installProgramTexts(Language::English); ASSERT_NE(texts, nullptr); }
    // Destroying a QTranslator also takes it out of the application, so English does not reach
    // later tests of the same run.
    void TearDown() override { texts.reset(); }

    std::unique_ptr<QTranslator> texts;
};

// The function panel with "Own function", a formula and its range, then OK.
void chooseOwn(LessonCore& l, const char* formula, const char* from = "", const char* to = "")
{
    ButFunktionAuswaehlenClick(l.c);
    // OK takes the function of the radio clicked last, so without this click the typed formula
    // would not be used.
    FuClick(l.c, OwnFunctionNumber);
    // The formulas are UTF-8 bytes and one of them holds an ä, which has to arrive as a single
    // character.
    l.ui.setCaption(Control::EditFormel, QString::fromUtf8(formula));
    l.ui.setCaption(Control::EditVon, QString::fromUtf8(from));
    l.ui.setCaption(Control::EditBis, QString::fromUtf8(to));
    ButFuClick(l.c);
}

// A new slope width, then the picture that computes its slope.
void moveCloser(LessonCore& l)
{
    PunkteZusammen(l.c);
    redraw(l.c);
}

}  // namespace

TEST_F(English, PromptsOfBothLessons)
{
    const LessonCore before;
    EXPECT_EQ(before.ui.caption(Control::LabelGiban), QStringLiteral("Enter the slope:"));
    const LessonCore one(1);
    EXPECT_EQ(one.ui.caption(Control::LabelGiban), QStringLiteral("Enter the average slope:"));
    EXPECT_EQ(one.ui.lines(Control::ListBox1).at(1), QStringLiteral("Graph1"));
    EXPECT_EQ(one.ui.lines(Control::ListBoxTaste), QStringList{QStringLiteral("Start")});
    const LessonCore two(2);
    EXPECT_EQ(two.ui.caption(Control::LabelGiban), QStringLiteral("Enter the instantaneous slope:"));
}

TEST_F(English, VerdictsAndTheNumberMessage)
{
    LessonCore l(1);
    l.checkCorrect();
    EXPECT_EQ(l.verdict(), QStringLiteral("Correct!"));
    EXPECT_EQ(l.ui.caption(Control::Erfolgsmeldung2), QString());
    EXPECT_EQ(l.log().first(), QStringLiteral("Solutions so far:"));

    // One above the slope shown is wrong whatever that slope is, so the case does not depend on
    // the start values.
    l.check(slopeShown(l.s()) + 1);
    EXPECT_EQ(l.verdict(), QStringLiteral("Not right!"));
    EXPECT_EQ(l.ui.caption(Control::Erfolgsmeldung2), QStringLiteral("Try again ..."));
    EXPECT_EQ(l.log().last(), QStringLiteral("m computed = 0,6"));

    l.check(QStringLiteral("abc"));
    // A count of one also shows that the right and the wrong answer before it raised no message;
    // only the text that is no number did.
    ASSERT_EQ(l.ui.messages.size(), 1u);
    EXPECT_EQ(l.ui.messages[0], QStringLiteral("Enter a number, and use a decimal point for decimals!"));

    // Both points on one place: the check can only guess.
    l.s().X = l.s().Xo;
    // X was written straight into the state, so no command has drawn the new secant yet; the check
    // needs the picture that belongs to it.
    redraw(l.c);
    l.check(QStringLiteral("0"));
    EXPECT_EQ(l.verdict(), QStringLiteral("Unlikely!"));
    l.checkCorrect();
    EXPECT_EQ(l.verdict(), QStringLiteral("Could be!"));
}

TEST_F(English, TakeOverMessagesOfBothLessons)
{
    LessonCore one(1);
    // Xo stays at 10 while each round brings X closer, so the four answers are different secants
    // at one place, and the message can name that Xo.
    for (int i = 0; i < 4; ++i) {
        one.checkCorrect();
        moveCloser(one);
    }
    ASSERT_EQ(one.ui.messages.size(), 1u);
    EXPECT_EQ(one.ui.messages[0],
              QStringLiteral("For Xo = 10 you have now calculated 4 slopes correctly. From now on the computer "
                             "calculates the slope for this Xo."));

    LessonCore two(2);
    // Here the point itself moves on after each answer: four places on one function, which is why
    // this message speaks of the function and not of an Xo.
    for (int i = 0; i < 4; ++i) {
        two.checkCorrect();
        NachRechts(two.c);
        redraw(two.c);
    }
    ASSERT_EQ(two.ui.messages.size(), 1u);
    EXPECT_EQ(two.ui.messages[0],
              QStringLiteral("You have now calculated 4 instantaneous slopes correctly. From now on the computer "
                             "calculates the instantaneous slope for this function."));
}

TEST_F(English, ZoomMessageToggleCaptionsAndKeyLog)
{
    LessonCore l(1);
    // At the start the points lie at 10 and 20, too far apart, so this zoom is refused with the
    // message.
    Vergroessern(l.c);
    ASSERT_EQ(l.ui.messages.size(), 1u);
    EXPECT_EQ(l.ui.messages[0], QStringLiteral("The two points are still too far apart to zoom in! Move the "
                                               "second point closer to the first!"));
    // The caption names what the next click will do. The skier is visible at the start, so the
    // first click hides it and the button then offers "Show skier".
    ButTalwedlerClick(l.c);
    EXPECT_EQ(l.ui.caption(Control::ButTalwedler), QStringLiteral("Show skier"));
    ButTalwedlerClick(l.c);
    EXPECT_EQ(l.ui.caption(Control::ButTalwedler), QStringLiteral("Hide skier"));
    ButVerlaengerungClick(l.c);
    EXPECT_EQ(l.ui.caption(Control::ButVerlaengerung), QStringLiteral("Show extension"));
    l.c.keys.press(vk::Right);
    OnKeydown(l.c);
    EXPECT_EQ(l.ui.lines(Control::ListBoxTaste).last(), QStringLiteral("Skier to the right"));
}

TEST_F(English, OwnFunctionPanelMessages)
{
    LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        const char* formula;
        const char* from;
        const char* to;
        const char* message;
    };
    // Positions count characters from 1, blanks included: in "x ä 2" the ä is at 3, and in
    // "sin(x,2)" position 8 is the closing bracket. The range cases each break one rule: 0 to
    // 0.001 is narrower than 0.01, while 2000000 to 2000001 is wide enough but lies outside the
    // limits.
    const Case cases[] = {
        {"", "", "", "Please enter a function, for example 0.5*x^2 - 2."},
        {"sinn(x)", "", "", "Unknown name \"sinn\" at position 1."},
        {"2x", "", "", "Unexpected \"x\" at position 2: is an operator (for example *) missing?"},
        {"x*", "", "", "The function ends too early: something is missing at the end."},
        {"(x+1", "", "", "A closing bracket is missing: write, for example, (x+1)."},
        {"sin(x,2)", "", "", "Too many values for \"sin\" at position 8."},
        {"x ä 2", "", "", "The character \"ä\" at position 3 is not allowed in a function."},
        {"x^^2", "", "", "Unexpected operator \"^\" at position 3."},
        {"x", "a", "", "The box \"from\" does not hold a number. Leave it empty or enter a number."},
        {"x", "", "b", "The box \"to\" does not hold a number. Leave it empty or enter a number."},
        {"x", "3", "1", "\"to\" must be greater than \"from\"."},
        {"x", "0", "0.001", "The range must be between 0.01 and 1000000 wide."},
        {"x", "2000000", "2000001", "\"from\" and \"to\" must lie between -1000000 and 1000000."},
        {"sqrt(-1-x^2)", "", "", "The function has no value in the chosen range."},
    };
    for (const Case& c : cases) {
        // A new session for each case keeps the message count at one; a shared one would pile up
        // the messages of earlier cases.
        LessonCore l(1);
        chooseOwn(l, c.formula, c.from, c.to);
        ASSERT_EQ(l.ui.messages.size(), 1u) << c.formula;
        EXPECT_EQ(l.ui.messages[0], QString::fromUtf8(c.message)) << c.formula;
    }
}

TEST_F(English, OwnFunctionGapHeadingAndSpokenPower)
{
    LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedStates));
    LessonCore l(2);
    // The root has no value left of 0, so half of the range -2 to 2 is a gap that steps to the
    // left must run into.
    chooseOwn(l, "sqrt(x)^3", "-2", "2");
    ASSERT_TRUE(l.ui.messages.empty());
    l.c.ZeichenFlaeche1.clearRecord();
    l.c.ZeichenFlaeche1.setRecording(true);
    redraw(l.c);
    bool heading = false;
    for (const TextRecord& r : l.c.ZeichenFlaeche1.recordedTexts())
        heading = heading || r.text == QStringLiteral("Shape of the ski slope:");
    EXPECT_TRUE(heading);
    EXPECT_TRUE(describePicture(l.s()).startsWith(QStringLiteral("Ski slope: f(x) = sqrt(x) to the power 3. ")))
        << describePicture(l.s()).toStdString();
    // At the gap the step is refused with a note in the picture, no dialog.
    for (int i = 0; i < 100; ++i) {
        const double before = l.s().Xo;
        // Cleared before the step, not after it: the step draws its own picture, and the note is
        // in that picture only. After the loop the record therefore holds the refused step alone.
        l.c.ZeichenFlaeche1.clearRecord();
        NachLinks(l.c);
        // An unchanged Xo means the step was refused. The limit of 100 ends the loop even if no
        // step ever is, and the search for the note then fails.
        if (l.s().Xo == before)
            break;
    }
    EXPECT_TRUE(l.ui.messages.empty());
    bool note = false;
    for (const TextRecord& r : l.c.ZeichenFlaeche1.recordedTexts())
        note = note || r.text == QStringLiteral("The function or its slope is not defined there.");
    EXPECT_TRUE(note);
}
