// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption whole inside its control at every design scale in both
// languages: a button's font gives way where the scaled font is wider than
// the scaled box, and the box stays as designed.
#include "window_fixture.h"

#include "app/program/translations.h"
#include "app/window/captionfit.h"
#include "app/window/designscale.h"
#include "app/window/layout.h"
#include "app/window/windowscale.h"
#include "base/language.h"
#include "draw/surface.h"
#include "lesson/lessonstart.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <iostream>

namespace {

constexpr double Scales[] = {0.6, 0.75, 0.9, 0.97, 1.0, 1.25, 1.5, 2.0, 3.0};

class CaptionTest : public ::testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        texts = installProgramTexts(GetParam());
        window = std::make_unique<MainWindow>();
    }
    void TearDown() override
    {
        window.reset();
        texts.reset();
    }
    // Checks every captioned control at k; returns the names of the buttons
    // whose font was reduced.
    QStringList expectWholeCaptions(double k)
    {
        QStringList reduced;
        for (const ControlSpec& row : controlTable()) {
            QWidget* w = window->control(row.id);
            SCOPED_TRACE(testing::Message() << row.name << " at k = " << k);
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty()) {
                const int room = captionRoom(b).width();
                EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), room) << b->text().toStdString();
                EXPECT_EQ(b->geometry(), scaledGeometry(row, k));  // the box never grows
                const int full = scaledPixelSize(row.font.family ? row.font.pixelSize : WindowFontHeight, k);
                if (b->font().pixelSize() < full)
                    reduced << QString::fromLatin1(row.name);
                else
                    EXPECT_EQ(b->font().pixelSize(), full);
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width())
                    << l->text().toStdString();
            }
        }
        return reduced;
    }
    void checkEveryScale(const char* phase)
    {
        for (double k : Scales) {
            window->windowScale().setFixedScale(k);
            ASSERT_DOUBLE_EQ(window->designScale(), k);
            const QStringList reduced = expectWholeCaptions(k);
            if (!reduced.isEmpty())
                std::cout << phase << " k = " << k << ": smaller font for " << reduced.join(' ').toStdString() << '\n';
        }
    }

    std::unique_ptr<QTranslator> texts;
    std::unique_ptr<MainWindow> window;
};

}  // namespace

TEST_P(CaptionTest, EveryCaptionFitsAtEveryScale)
{
    checkEveryScale("start");
    // The lesson's captions: the longer slope prompt, "Talwedler zeigen".
    ButStart2Click(window->core());
    QTest::mouseClick(window->control(Control::ButTalwedler), Qt::LeftButton);
    checkEveryScale("lesson");
}

// A caption set later is fitted to the box it lands in; a shorter one gets
// the full font back.
TEST_P(CaptionTest, ANewCaptionIsFittedAgain)
{
    window->windowScale().setFixedScale(0.97);
    auto* b = qobject_cast<QAbstractButton*>(window->control(Control::ButRunden));
    const int full = scaledPixelSize(WindowFontHeight, 0.97);
    ASSERT_EQ(b->font().pixelSize(), full);
    const QString longer = QString(40, QLatin1Char('W'));
    window->ui().setCaption(Control::ButRunden, longer);
    EXPECT_LT(b->font().pixelSize(), full);
    EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(longer), captionRoom(b).width());
    EXPECT_EQ(b->size(), scaledGeometry(layoutOf(Control::ButRunden), 0.97).size());
    window->ui().setCaption(Control::ButRunden, QStringLiteral("OK"));
    EXPECT_EQ(b->font().pixelSize(), full);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CaptionTest, ::testing::Values(Language::German, Language::English),
                         [](const auto& info) { return info.param == Language::German ? "German" : "English"; });

TEST(CaptionFit, FittedFontShrinksAPixelAtATime)
{
    QFont full(QStringLiteral("DejaVu Sans"));
    full.setPixelSize(16);
    const QString text = QStringLiteral("Wie erkennt man den Verlauf");
    const int wide = QFontMetrics(full).horizontalAdvance(text);
    EXPECT_EQ(fittedFont(full, text, wide).pixelSize(), 16);
    const QFont smaller = fittedFont(full, text, wide - 1);
    EXPECT_LT(smaller.pixelSize(), 16);
    EXPECT_LE(QFontMetrics(smaller).horizontalAdvance(text), wide - 1);
    QFont oneMore = smaller;
    oneMore.setPixelSize(smaller.pixelSize() + 1);
    EXPECT_GT(QFontMetrics(oneMore).horizontalAdvance(text), wide - 1);  // the largest that fits
    EXPECT_EQ(fittedFont(full, text, 0).pixelSize(), 1);
}
