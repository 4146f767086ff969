// SPDX-License-Identifier: GPL-3.0-or-later
// The picture's own labels in English, read from the surface's text record.
#include "scene_fixture.h"

#include "base/language.h"
#include "scene/describe.h"
#include "scene/functionlabel.h"

#include <QCoreApplication>

namespace {

class EnglishPicture : public SceneTest {
protected:
    void SetUp() override
    {
        texts = installProgramTexts(Language::English);
        ASSERT_NE(texts, nullptr);
    }

    QStringList recorded() const
    {
        QStringList all;
        for (const TextRecord& r : z.recordedTexts())
            all << r.text;
        return all;
    }

    std::unique_ptr<QTranslator> texts;
};

// Words of the German labels; none may be left in an English picture.
const char* const germanWords[] = {"Höhe", "Entfernung", "Sekante", "Tangente", "Verlauf", "Skipiste",
                                   "Schrittweite", "Guthaben", "Buckelpiste"};

}  // namespace

TEST_F(EnglishPicture, LessonOneLabelsAxesSecantAndPanel)
{
    start(1);
    drawPicture();
    // Same places as the German labels; only the words change.
    EXPECT_TEXT_AT(QStringLiteral("Height"), 10, 10, 3);
    EXPECT_TEXT_AT(QStringLiteral("in m"), 10, 30, 3);
    EXPECT_TEXT_AT(QStringLiteral("horiz. distance in m"), s.BildBreite - 20, 380, 9);
    EXPECT_TEXT_AT(QStringLiteral("Shape of the ski slope:"), 300, 85, 1);
    EXPECT_TEXT_AT(QStringLiteral("f(x) = 0.02 x          "), 300, 120, 1);
    EXPECT_TEXT_AT(QStringLiteral("Step width : ") + st(1, 6, Schrittweiten[7]), 650, 90, 1);
    EXPECT_TEXT_AT(QStringLiteral("Credit     : 0"), 650, 120, 1);
    EXPECT_NE(text(QStringLiteral("Secant")), nullptr);
    const QStringList all = recorded();
    for (const char* word : germanWords)
        EXPECT_FALSE(all.join(QLatin1Char('|')).contains(QString::fromUtf8(word))) << word;
}

TEST_F(EnglishPicture, LessonTwoShowsTheTangentOnAMogulSlope)
{
    start(2);
    drawPicture();
    EXPECT_TEXT_AT(QStringLiteral("Mogul slope"), 650, 90, 1);
    EXPECT_TEXT_AT(QStringLiteral("f(x) = - 0.2 x  + 0.585 x  + 0.5"), 300, 120, 1);
    EXPECT_NE(text(QStringLiteral("Tangent")), nullptr);
    EXPECT_NE(text(QStringLiteral("x")), nullptr);
    EXPECT_NE(text(QStringLiteral("f(x)")), nullptr);
    const QStringList all = recorded();
    for (const char* word : germanWords)
        EXPECT_FALSE(all.join(QLatin1Char('|')).contains(QString::fromUtf8(word))) << word;
}

// Every English label lies inside the picture: its box from the recorded
// place, mode and font height.
TEST_F(EnglishPicture, LabelsStayInsideThePicture)
{
    for (int lesson : {1, 2}) {
        start(lesson);
        drawPicture();
        const std::vector<TextRecord> records = z.recordedTexts();
        for (const TextRecord& r : records) {
            z.dsettextstyle(r.fontHeight, 0, r.fontColor);
            const int w = z.textWidth(r.text);
            const int col = (r.mode - 1) / 3;
            const int left = r.x - (col == 0 ? 0 : col == 1 ? w / 2 : w);
            EXPECT_GE(left, 0) << r.text.toStdString();
            EXPECT_LE(left + w, z.width()) << r.text.toStdString();
        }
    }
}

// What a screen reader says about the picture, in English; numbers keep the
// locale's separator (German in these tests).
TEST_F(EnglishPicture, DescriptionForScreenReaders)
{
    start(1);
    drawPicture();
    EXPECT_EQ(describePicture(s), QStringLiteral("Ski slope: f(x) = 0.02 x squared. Skier at Xo = 10, "
                                                 "second point X = 20. Slope m = ?."));
    start(2);
    drawPicture();
    EXPECT_EQ(describePicture(s), QStringLiteral("Ski slope: f(x) = -0.2 x cubed + 0.585 x squared + 0.5. "
                                                 "Skier at Xo = %1. Slope f'(Xo) = ?.")
                                      .arg(st(1, 4, s.Xo).replace(QLatin1Char('.'), QLatin1Char(','))));
}

// The worksheet's line and the spoken form of each built-in formula come from
// the one formula table, under its context, in the built translation.
TEST_F(EnglishPicture, EveryFormOfTheFiveFormulasIsTranslated)
{
    struct Case {
        const char* line;
        const char* spoken;
    };
    const Case english[] = {
        {"f(x) = 0.02 x²", "f(x) = 0.02 x squared"},
        {"f(x) = - 0.2 x³ + 0.585 x² + 0.5", "f(x) = -0.2 x cubed + 0.585 x squared + 0.5"},
        {"f(x) = 0.6 x⁵ - x³", "f(x) = 0.6 x to the power 5 - x cubed"},
        {"f(x) = x³", "f(x) = x cubed"},
        {"f(x) = x² - 4.3 x - 0.1 * |x - 2| + 1.6",
         "f(x) = x squared - 4.3 x - 0.1 times the absolute value of (x - 2) + 1.6"},
    };
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(formulaLine(n), QString::fromUtf8(english[n - 1].line)) << n;
        EXPECT_EQ(formulaSpoken(n), QString::fromUtf8(english[n - 1].spoken)) << n;
    }
    EXPECT_EQ(formulaLine(0), QString());
    EXPECT_EQ(formulaSpoken(6), QString());
}
