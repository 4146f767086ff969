// SPDX-License-Identifier: GPL-3.0-or-later
// The function panel as a teacher meets it: the one acceptance table, typing
// that picks "Eigene Funktion", and "Abbrechen" that changes nothing.
#include "acceptance_cases.h"
#include "lesson_fixture.h"

#include "app/window/layout.h"
#include "lesson/choice.h"
#include "navigation/ownview.h"
#include "texts/ownreading.h"
#include "texts/owntexts.h"

#include <gtest/gtest.h>

namespace {

// Drives the function panel through its click and change handlers, then reads back the session,
// the controls and the messages. The path is to open the panel, fill the boxes, and end with
// ButFuClick, which takes the choice or reports a problem, or with ButAbbrechenClick, which
// restores what was in use. Setting a caption and calling its handler are separate steps here, and
// German is put in force before either.
const QLocale German(QLocale::German, QLocale::Germany);

// Types into the boxes as a user does, with whatever radio was checked.
void type(LessonCore& l, const QString& formula, const QString& von = {}, const QString& bis = {})
{
    // The handler runs once, after the formula is in its box; von and bis are written afterwards
    // without another call. Omitted arguments write empty captions, which clears a range left from
    // before.
    l.ui.setCaption(Control::EditFormel, formula);
    EditFormelChanged(l.c);
    l.ui.setCaption(Control::EditVon, von);
    l.ui.setCaption(Control::EditBis, bis);
}

TEST(OwnPanel, AcceptsExactlyWhatTheOneRuleAccepts)
{
    LocaleGuard locale(German);
    int count = 0;
    const AcceptanceCase* cases = acceptanceCases(count);
    for (int i = 0; i < count; ++i) {
        const AcceptanceCase& c = cases[i];
        const QString von = QString::fromUtf8(c.von), bis = QString::fromUtf8(c.bis);
        const OwnFunctionReading rule = acceptOwnFunction(c.formula, von, bis);
        // A null message in the table marks accepted input, so the reading must hold a function
        // exactly when there is no message.
        EXPECT_EQ(!rule.function, c.message != nullptr) << i;
        if (c.message)
            EXPECT_EQ(rule.message, QString::fromUtf8(c.message)) << i;

        // Each row gets a fresh core, so a function taken over by one row cannot pass for the
        // result of the next; the 1 expected after a refusal depends on it.
        LessonCore l(1);
        ButFunktionAuswaehlenClick(l.c);
        type(l, c.formula, von, bis);
        ButFuClick(l.c);
        if (!c.message) {
            EXPECT_TRUE(l.ui.messages.empty()) << i;
            EXPECT_EQ(l.s().FunktionsNummer, OwnFunctionNumber) << i;
            EXPECT_FALSE(l.ui.at(Control::PanelGroupFu).visible) << i;
        } else {
            // Fatal, because the next line indexes the list; it ends the whole test, so later rows
            // are not tried.
            ASSERT_EQ(l.ui.messages.size(), 1u) << i;
            EXPECT_EQ(l.ui.messages[0], QString::fromUtf8(c.message)) << i;
            // A refusal keeps function 1 and leaves the panel open, so the input can still be
            // corrected.
            EXPECT_EQ(l.s().FunktionsNummer, 1) << i;
            EXPECT_TRUE(l.ui.at(Control::PanelGroupFu).visible) << i;
        }
    }
}

TEST(OwnPanel, TypingWithABuiltInCheckedTakesTheTypedFormula)
{
    LocaleGuard locale(German);
    LessonCore l(1);
    ButFunktionAuswaehlenClick(l.c);
    FuClick(l.c, 3);
    l.ui.setChecked(Control::Fu3, true);
    for (Control box : {Control::EditFormel, Control::EditVon, Control::EditBis}) {
        // Checked anew in each round, because the change in the box before has moved the check to
        // Fu6.
        l.ui.setChecked(Control::Fu3, true);
        l.ui.setCaption(box, QStringLiteral("1"));
        EditFormelChanged(l.c);
        EXPECT_TRUE(l.ui.at(Control::Fu6).checked);
        EXPECT_FALSE(l.ui.at(Control::Fu3).checked);
        l.ui.setCaption(box, QString());
    }
    type(l, QStringLiteral("x^3-3*x"));
    ButFuClick(l.c);  // Return in a box is OK
    EXPECT_TRUE(l.ui.messages.empty());
    ASSERT_EQ(l.s().FunktionsNummer, OwnFunctionNumber);
    EXPECT_EQ(l.s().Eigene->formula->text(), QStringLiteral("x^3-3*x"));
}

TEST(OwnPanel, CancelLeavesEverythingAsItWas)
{
    LocaleGuard locale(German);
    LessonCore l(1);
    // An own function in use, then another choice begun and cancelled.
    ButFunktionAuswaehlenClick(l.c);
    type(l, QStringLiteral("x^2"), QStringLiteral("-2"), QStringLiteral("3"));
    ButFuClick(l.c);
    ASSERT_EQ(l.s().FunktionsNummer, OwnFunctionNumber);
    const double xo = l.s().Xo, x = l.s().X;
    // The pointer is kept, so the later comparison asks for the same object, not merely for an
    // equal formula.
    const auto own = l.s().Eigene;

    // Round one only picks function 2; round two also types a formula with an open bracket, which
    // must raise no message on cancel. It starts from what the first cancel left, so cancelling is
    // tested twice in a row.
    for (bool typed : {false, true}) {
        ButFunktionAuswaehlenClick(l.c);
        FuClick(l.c, 2);
        l.ui.setChecked(Control::Fu2, true);
        if (typed)
            type(l, QStringLiteral("sin(x"), QStringLiteral("0"), QString());
        ButAbbrechenClick(l.c);
        EXPECT_FALSE(l.ui.at(Control::PanelGroupFu).visible);
        EXPECT_FALSE(l.ui.at(Control::ButAbbrechen).visible);
        EXPECT_EQ(l.s().FunktionsNummer, OwnFunctionNumber);
        EXPECT_TRUE(l.s().ownChosen);
        EXPECT_TRUE(l.ui.at(Control::Fu6).checked);
        EXPECT_FALSE(l.ui.at(Control::Fu2).checked);
        EXPECT_EQ(l.ui.caption(Control::EditFormel), QStringLiteral("x^2"));
        EXPECT_EQ(l.ui.caption(Control::EditVon), QStringLiteral("-2"));
        EXPECT_EQ(l.ui.caption(Control::EditBis), QStringLiteral("3"));
        EXPECT_EQ(l.s().Xo, xo);
        EXPECT_EQ(l.s().X, x);
        EXPECT_EQ(l.s().Eigene, own);
        EXPECT_TRUE(l.ui.messages.empty());
        EXPECT_EQ(l.ui.focused, Control::ListBoxTaste);
    }

    // A built-in one in use: the radio of function 1 comes back.
    LessonCore b(1);
    ButFunktionAuswaehlenClick(b.c);
    type(b, QStringLiteral("x^2"));
    ButAbbrechenClick(b.c);
    EXPECT_EQ(b.s().FunktionsNummer, 1);
    EXPECT_FALSE(b.s().ownChosen);
    EXPECT_TRUE(b.ui.at(Control::Fu1).checked);
    // A null QString equals an empty one in Qt, so it does not matter which of them the box holds.
    EXPECT_EQ(b.ui.caption(Control::EditFormel), QString());
}

}  // namespace

namespace {

// The help says what empty "von" and "bis" do, and the program does it:
// both empty follows the curve, one empty is -5 or 5.
TEST(OwnFunctionHelp, SaysHowAnEmptyRangeIsChosen)
{
    LocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
    // filter keeps the help lines that contain this text; there must be exactly one, so that
    // range[0] below exists and is the line meant.
    const QStringList range = helpLines().filter(QStringLiteral("\"von\" und \"bis\""));
    ASSERT_EQ(range.size(), 1);
    EXPECT_TRUE(range[0].contains(QStringLiteral("bleiben beide leer, richtet er sich nach der Kurve"))) << range[0].toStdString();
    EXPECT_TRUE(range[0].contains(QStringLiteral("fehlt nur einer, gilt dort -5 bzw. 5"))) << range[0].toStdString();
    EXPECT_FALSE(readOwnFunction(QStringLiteral("x^3-3*x"), QString(), QString()).function->rangeGiven);
    const auto from = readOwnFunction(QStringLiteral("x"), QStringLiteral("-2"), QString()).function;
    EXPECT_EQ(std::make_pair(from->from, from->to), std::make_pair(-2.0, 5.0));
    const auto to = readOwnFunction(QStringLiteral("x"), QString(), QStringLiteral("3")).function;
    EXPECT_EQ(std::make_pair(to->from, to->to), std::make_pair(-5.0, 3.0));
}

// x^(1/3) is taken as typed, with a message that names cbrt when it leaves
// half the range without curve; cbrt(x) and a range of positive x get none.
TEST(OwnPanel, TheCubeRootIsOfferedWhereXToAThirdLeavesHalfEmpty)
{
    LocaleGuard locale(German);
    struct Case {
        const char* formula;
        const char* von;
        bool offered;
    };
    const Case cases[] = {{"x^(1/3)", "", true}, {"2 * x ^ (1/3) + 1", "", true}, {"cbrt(x)", "", false},
                          {"x^(1/3)", "1", false}, {"x^2", "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        LessonCore l(1);
        ButFunktionAuswaehlenClick(l.c);
        // *c.von is the first character, zero for an empty string: an empty von gets an empty bis,
        // and "1" is paired with "8". On 1..8 x^(1/3) has a value everywhere, so no offer is due.
        type(l, QString::fromUtf8(c.formula), QString::fromUtf8(c.von), QString::fromUtf8(*c.von ? "8" : ""));
        ButFuClick(l.c);
        // The offer comes on top of acceptance: the typed formula is in use in each row, with or
        // without the message.
        EXPECT_EQ(l.s().FunktionsNummer, OwnFunctionNumber);
        if (c.offered) {
            ASSERT_EQ(l.ui.messages.size(), 1u);
            EXPECT_TRUE(l.ui.messages[0].contains(QLatin1String("cbrt(x)")));
            EXPECT_EQ(l.ui.messages[0], owntext::cubeRootOffer());
        } else {
            EXPECT_TRUE(l.ui.messages.empty());
        }
    }
}

}  // namespace
