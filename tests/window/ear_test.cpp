// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson by ear in the window: the live status after keys and checks,
// "Wo bin ich?", and the tone switch on a machine that cannot sound.
#include "window_fixture.h"

#include "app/earmenu.h"
#include "scene/describe.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QSet>

namespace {

class EarWindow : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        showWindow();
        QTest::mouseClick(find("ButStart1"), Qt::LeftButton);
    }
    EarMenu& ear() { return window->earMenu(); }
};

TEST_F(EarWindow, TheStatusSaysEachKeyAndCheck)
{
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(ear().status());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->role(), QAccessible::StatusBar);

    QTest::keyClick(find("ListBoxTaste"), Qt::Key_Right);
    EXPECT_TRUE(ear().lastSentence().startsWith(QStringLiteral("Xo 10,5, X 20,5, f(Xo) 2,205, f(X) 8,405")))
        << ear().lastSentence().toStdString();
    EXPECT_EQ(status->text(QAccessible::Name), ear().lastSentence());

    auto* edit = qobject_cast<QLineEdit*>(find("EditSteigung"));
    edit->setText(QStringLiteral("7"));
    QTest::mouseClick(find("ButSteigungPruefen"), Qt::LeftButton);
    EXPECT_EQ(ear().lastSentence(), QString::fromUtf8("Stimmt nicht! Versuchs nochmal ... Guthaben 0."));
    // The picture's description has the verdict too.
    EXPECT_TRUE(find("ZeichenFlaeche1")->accessibleDescription().endsWith(
        QString::fromUtf8("Letzte Bewertung: Stimmt nicht! Versuchs nochmal ... Guthaben 0.")));
    // A key that changes nothing says nothing new.
    QTest::keyClick(find("ListBoxTaste"), Qt::Key_A);
    EXPECT_EQ(ear().lastSentence(), QString::fromUtf8("Stimmt nicht! Versuchs nochmal ... Guthaben 0."));
}

TEST_F(EarWindow, WhereAmIRepeatsTheWholeState)
{
    QTest::keyClick(find("ListBoxTaste"), Qt::Key_Up);
    QTest::keyClick(find("ListBoxTaste"), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(ear().lastSentence(),
              QString::fromUtf8("Lektion 1, f(x) = 0,02 x hoch 2. Xo 10, X 20,5, f(Xo) 2, f(X) 8,405, Steigung der "
                                "Sekante gesucht. Delta x 10,5, Schrittweite 0,5. Guthaben 0."));
    // The key is the window's, not a lesson key: the points stayed.
    EXPECT_DOUBLE_EQ(window->core().s.X, 20.5);
}

// Records, at each paint of the picture, what it describes and where the
// skier is then.
class DescriptionRecorder : public QObject {
public:
    DescriptionRecorder(QWidget* box, const ProgramState& s) : box_(box), s_(s) {}
    QStringList described, expected;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            described << box_->accessibleDescription();
            expected << describePicture(s_);
        }
        return false;
    }

private:
    QWidget* box_;
    const ProgramState& s_;
};

TEST_F(EarWindow, TheDescriptionFollowsTheSkierDuringTheRide)
{
    window->ui().setRidePause(0);
    QWidget* box = find("ZeichenFlaeche1");
    DescriptionRecorder recorder(box, window->core().s);
    box->installEventFilter(&recorder);
    // The button is earned by four right answers; here it is simply enabled.
    find("ButFahren")->setEnabled(true);
    QTest::mouseClick(find("ButFahren"), Qt::LeftButton);
    box->removeEventFilter(&recorder);
    ASSERT_GT(recorder.described.size(), 20) << "the ride painted too few frames";
    QSet<QString> places;
    for (qsizetype i = 0; i < recorder.described.size(); ++i) {
        EXPECT_TRUE(recorder.described[i].startsWith(recorder.expected[i]))
            << "frame " << i << ": " << recorder.described[i].toStdString() << " / "
            << recorder.expected[i].toStdString();
        places.insert(recorder.described[i]);
    }
    // The words changed along the way, not only at the end.
    EXPECT_GT(places.size(), 20);
    EXPECT_TRUE(box->accessibleDescription().startsWith(describePicture(window->core().s)));
}

TEST_F(EarWindow, WithoutTheSoundModuleTheToneSwitchSaysWhy)
{
    qputenv("TALWEDLER_SOUND_MODULE", "/nonexistent/talwedler_sound");
    QTest::keyClick(find("ListBoxTaste"), Qt::Key_T, Qt::ControlModifier);
    qunsetenv("TALWEDLER_SOUND_MODULE");
    EXPECT_FALSE(ear().toneAction()->isChecked());
    EXPECT_EQ(ear().toneAction()->text(), QStringLiteral("Ton (nicht möglich: Die Tonausgabe (Qt Multimedia) fehlt.)"));
    EXPECT_EQ(ear().lastSentence(), QStringLiteral("Kein Ton möglich: Die Tonausgabe (Qt Multimedia) fehlt."));
    // The lesson goes on as before.
    QTest::keyClick(find("ListBoxTaste"), Qt::Key_Right);
    EXPECT_DOUBLE_EQ(window->core().s.Xo, 10.5);
}

TEST_F(EarWindow, WithoutASoundServerTheToneSwitchSaysWhy)
{
    qputenv("TALWEDLER_SOUND_MODULE", TALWEDLER_SOUND_MODULE_FILE);
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
    QTest::keyClick(find("ListBoxTaste"), Qt::Key_T, Qt::ControlModifier);
    qunsetenv("TALWEDLER_SOUND_MODULE");
    EXPECT_FALSE(ear().toneAction()->isChecked());
    EXPECT_TRUE(ear().lastSentence().startsWith(QStringLiteral("Kein Ton möglich: ")))
        << ear().lastSentence().toStdString();
    EXPECT_NE(ear().lastSentence(), QStringLiteral("Kein Ton möglich: Die Tonausgabe (Qt Multimedia) fehlt."));
    QTest::keyClick(find("ListBoxTaste"), Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(ear().lastSentence().startsWith(QStringLiteral("Kein Ton möglich: ")));
    QTest::keyClick(find("ListBoxTaste"), Qt::Key_Right);
    EXPECT_DOUBLE_EQ(window->core().s.Xo, 10.5);
}

}  // namespace
