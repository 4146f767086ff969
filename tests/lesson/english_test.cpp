// The lesson in English: prompts, verdicts, messages and the logs a
// student sees, with the German program untouched once the texts are gone.
#include "lesson_fixture.h"

#include "core/language.h"
#include "lesson/commands.h"
#include "navigation/moves.h"
#include "navigation/zoom.h"

#include <gtest/gtest.h>

namespace {

class English : public ::testing::Test {
protected:
    void SetUp() override { texts = installProgramTexts(Language::English); ASSERT_NE(texts, nullptr); }
    void TearDown() override { texts.reset(); }

    std::unique_ptr<QTranslator> texts;
};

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

    l.check(l.s().SteigungGerechnet + 1);
    EXPECT_EQ(l.verdict(), QStringLiteral("Not right!"));
    EXPECT_EQ(l.ui.caption(Control::Erfolgsmeldung2), QStringLiteral("Try again ..."));
    EXPECT_EQ(l.log().last(), QStringLiteral("m computed = 0,6"));

    l.check(QStringLiteral("abc"));
    ASSERT_EQ(l.ui.messages.size(), 1u);
    EXPECT_EQ(l.ui.messages[0], QStringLiteral("Enter a number, and use a decimal point for decimals!"));

    // Both points on one place: the check can only guess.
    l.s().X = l.s().Xo;
    redraw(l.c);
    l.check(QStringLiteral("0"));
    EXPECT_EQ(l.verdict(), QStringLiteral("Unlikely!"));
    l.checkCorrect();
    EXPECT_EQ(l.verdict(), QStringLiteral("Could be!"));
}

TEST_F(English, TakeOverMessagesOfBothLessons)
{
    LessonCore one(1);
    for (int i = 0; i < 4; ++i) {
        one.checkCorrect();
        moveCloser(one);
    }
    ASSERT_EQ(one.ui.messages.size(), 1u);
    EXPECT_EQ(one.ui.messages[0],
              QStringLiteral("For Xo = 10 you have now calculated 4 slopes correctly. From now on the computer "
                             "calculates the slope for this Xo."));

    LessonCore two(2);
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
    Vergroessern(l.c);
    ASSERT_EQ(l.ui.messages.size(), 1u);
    EXPECT_EQ(l.ui.messages[0], QStringLiteral("The two points are still too far apart to zoom in! Move the "
                                               "second point closer to the first!"));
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
