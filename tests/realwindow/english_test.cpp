// SPDX-License-Identifier: GPL-3.0-or-later
// The program on an English desktop: the student types "0.6" with a decimal
// point in lesson 1 and sees the English prompt and verdict.
#include "model.h"
#include "session.h"

#include "app/window/controls.h"
#include "app/window/layout.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QThread>
#include <algorithm>

namespace {

class EnglishDesktop : public RealWindow {
protected:
    // Right end of the dark ink in a label's row band; -1 when there is none.
    int inkRight(const QImage& s, Control label) const
    {
        const ControlSpec& l = layoutOf(label);
        int right = -1;
        for (int y = l.top; y < l.top + l.height; ++y)
            for (int x = l.left; x < 1184; ++x)
                if (qGray(s.pixel(at(x, y))) < 110)
                    right = std::max(right, x);
        return right;
    }

    static int expectedRight(Control label, const QString& text)
    {
        const QFontMetrics fm(fontFor(layoutOf(label).font));
        return layoutOf(label).left + fm.boundingRect(text).right();
    }

    // The label shows this text, judged by where its ink ends.
    Expect shows(Control label, const QString& text)
    {
        const int want = expectedRight(label, text);
        return {QStringLiteral("%1 shows \"%2\" (ink to column %3)")
                    .arg(QString::fromUtf8(layoutOf(label).name), text)
                    .arg(want),
                [=, this](const QImage& s) { return std::abs(inkRight(s, label) - want) <= 3; }};
    }

    bool waitForTitle(const QString& want)
    {
        QElapsedTimer t;
        t.start();
        while (title() != want) {
            if (t.elapsed() > 5000)
                return false;
            QThread::msleep(30);
        }
        return true;
    }
};

}  // namespace

TEST_F(EnglishDesktop, DecimalPointAnswerGetsTheEnglishVerdict)
{
    // The verdicts differ in width by more than twice the tolerance of 3, so
    // the ink tells them apart.
    for (const char* other : {"Not right!", "Could be!", "Unlikely!"})
        ASSERT_GT(std::abs(expectedRight(Control::Erfolgsmeldung1, QStringLiteral("Correct!"))
                           - expectedRight(Control::Erfolgsmeldung1, QString::fromUtf8(other))),
                  6)
            << other;
    ASSERT_GT(std::abs(expectedRight(Control::LabelGiban, QStringLiteral("Enter the average slope:"))
                       - expectedRight(Control::LabelGiban, QStringLiteral("Gib die Durchschnitts-Steigung an:"))),
              8);

    const Model m(1);
    env.remove(QStringLiteral("LANGUAGE"));
    ASSERT_NO_FATAL_FAILURE(launch(QStringLiteral("en_US.UTF-8")));
    click(Control::ButStart1);
    ASSERT_EQ(waitForAll({greenNear(m.curvePixel(16), "curve"),
                          shows(Control::LabelGiban, QStringLiteral("Enter the average slope:"))}),
              QString());

    click(Control::EditSteigung);
    keys({QStringLiteral("ctrl+a")});
    type(QStringLiteral("0.6"));
    click(Control::ButSteigungPruefen);
    EXPECT_TRUE(waitForTitle(QStringLiteral("x0=10 deltax=10# "))) << title().toStdString();
    EXPECT_EQ(waitForAll({shows(Control::Erfolgsmeldung1, QStringLiteral("Correct!"))}), QString());
}
