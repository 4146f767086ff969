// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson by ear in the window: the live status after keys and checks,
// "Wo bin ich?", and the tone switch on a machine that cannot sound.
#include "scene/plotview.h"
#include "window_fixture.h"

#include "app/menus/earmenu.h"
#include "app/menus/lessonmenu.h"
#include "ear/tone.h"
#include "math/functions.h"
#include "scene/describe.h"
#include "scene/pixels.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <cmath>
#include <memory>

namespace {

// Keeps what the window asks to sound, so the tone is heard without a
// sound server.
void ignoreMessage(const QString&) {}

// Takes the place of the real sound output in the ear menu and records what it is asked to play.
// Both open calls report success at once, so the tone switch can turn on with no sound hardware.
class HeardDevice : public SoundDevice {
public:
    Problem openSound() override { return Problem::None; }
    void setTone(double hz) override { tones.push_back(hz); }
    // The samples are dropped; the tests only need to know whether a short sound was played.
    void playOnce(std::vector<float>) override { ++earcons; }
    long long framesGiven() const override { return 0; }
    // The callback runs before this returns, so the caller gets its answer within its own call.
    void openSpeech(std::function<void(Problem)> done) override { done(Problem::None); }
    void say(const QString& text) override { spoken << text; }

    // In order of the requests, so back() is the pitch now sounding. It may be read only after at
    // least one tone was set.
    std::vector<double> tones;
    int earcons = 0;
    QStringList spoken;
};

// Each test starts with the lesson 1 window shown and running, at Xo 10 and X 20 with a step of
// 0.5. Tests that compare pointer with keys build more windows with keyedWindow.
class EarWindow : public WindowTest {
protected:
    void SetUp() override
    {
        // The base goes first: window and find are used right after it.
        WindowTest::SetUp();
        showWindow();
        QTest::mouseClick(find("ButStart1"), Qt::LeftButton);
    }
    EarMenu& ear() { return window->earMenu(); }

    // A second window with the lesson started, for the keys a drag should equal.
    static std::unique_ptr<MainWindow> keyedWindow()
    {
        auto w = std::make_unique<MainWindow>();
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QTest::mouseClick(w->findChild<QWidget*>("ButStart1"), Qt::LeftButton);
        return w;
    }
    // The window's tone switched on, heard by a device of the test's own.
    static HeardDevice* listen(MainWindow& w)
    {
        auto device = std::make_unique<HeardDevice>();
        // Taken before the move, because the unique_ptr is empty afterwards. The ear menu owns the
        // device, so the returned pointer is good only while the window keeps it.
        HeardDevice* heard = device.get();
        // The device has to be in place before the switch is triggered, so that the switch opens
        // this one.
        w.earMenu().useDevice(std::move(device));
        w.earMenu().toneAction()->trigger();
        EXPECT_TRUE(w.earMenu().toneAction()->isChecked());
        return heard;
    }
};

TEST_F(EarWindow, TheStatusSaysEachKeyAndCheck)
{
    // Qt keeps and frees this interface; the test must not delete it.
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(ear().status());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->role(), QAccessible::StatusBar);

    QTest::keyClick(find("ListBoxTaste"), Qt::Key_Right);
    // Right moves both points by one step, 10 to 10.5 and 20 to 20.5. With f(x) = 0.02 x² that
    // gives 0.02 * 110.25 = 2.205 and 0.02 * 420.25 = 8.405, said with decimal commas.
    EXPECT_TRUE(ear().lastSentence().startsWith(QStringLiteral("Xo 10,5, X 20,5, f(Xo) 2,205, f(X) 8,405")))
        << ear().lastSentence().toStdString();
    EXPECT_EQ(status->text(QAccessible::Name), ear().lastSentence());

    auto* edit = qobject_cast<QLineEdit*>(find("EditSteigung"));
    // A wrong answer: the secant's slope between 10.5 and 20.5 is 0.02 * (10.5 + 20.5) = 0.62.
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

TEST_F(EarWindow, EachSentenceShowsANotificationInTheStatus)
{
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(ear().status());
    // Fatal, because child(0) is used without a further check.
    ASSERT_EQ(status->childCount(), 1);
    QAccessibleInterface* notice = status->child(0);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    QTest::keyClick(find("ListBoxTaste"), Qt::Key_Right);
    EXPECT_EQ(notice->text(QAccessible::Name), ear().lastSentence());
    EXPECT_FALSE(notice->state().invisible);
    // The same notice is read again: its text is replaced by the next sentence, and no second
    // child is looked up.
    QTest::keyClick(find("ListBoxTaste"), Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(notice->text(QAccessible::Name).startsWith(QStringLiteral("Lektion 1, ")));
}

TEST_F(EarWindow, WhereAmIRepeatsTheWholeState)
{
    // Up moves X alone, so Xo stays 10 while X becomes 20.5 and Delta x grows from 10 to 10.5, as
    // the full sentence below says.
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
    // Holds the box and the state without owning them; both must outlive the recorder. The state
    // is a live reference, so each paint sees the skier's place of that moment.
    DescriptionRecorder(QWidget* box, const ProgramState& s) : box_(box), s_(s) {}
    QStringList described, expected;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            // Both texts are taken in the same call, before the box handles its paint, so the
            // skier cannot move between them.
            described << box_->accessibleDescription();
            expected << describePicture(s_);
        }
        // False lets the event go on to the box; true would swallow the paint.
        return false;
    }

private:
    QWidget* box_;
    const ProgramState& s_;
};

TEST_F(EarWindow, TheDescriptionFollowsTheSkierDuringTheRide)
{
    // No pause between frames, which keeps the test short; the frames are still painted and
    // counted.
    window->ui().setRidePause(0);
    QWidget* box = find("ZeichenFlaeche1");
    DescriptionRecorder recorder(box, window->core().s);
    box->installEventFilter(&recorder);
    // The button is earned by four right answers; here it is simply enabled.
    find("ButFahren")->setEnabled(true);
    QTest::mouseClick(find("ButFahren"), Qt::LeftButton);
    // The click returns after the ride, so the filter has seen all of it. Taking it off here keeps
    // later paints out of the two lists.
    box->removeEventFilter(&recorder);
    ASSERT_GT(recorder.described.size(), 20) << "the ride painted too few frames";
    QSet<QString> places;
    for (qsizetype i = 0; i < recorder.described.size(); ++i) {
        // Only the beginning is compared, since the description may go on after the picture's
        // words, for example with the last verdict.
        EXPECT_TRUE(recorder.described[i].startsWith(recorder.expected[i]))
            << "frame " << i << ": " << recorder.described[i].toStdString() << " / "
            << recorder.expected[i].toStdString();
        // The set drops repeats, so its size counts different descriptions and not frames.
        places.insert(recorder.described[i]);
    }
    // The words changed along the way, not only at the end.
    EXPECT_GT(places.size(), 20);
    EXPECT_TRUE(box->accessibleDescription().startsWith(describePicture(window->core().s)));
}

TEST_F(EarWindow, WithoutTheSoundModuleTheToneSwitchSaysWhy)
{
    // The path is read when the switch is used, so setting it around the key press is enough. It
    // is taken back before the checks, so that a failing one cannot leave it to later tests.
    qputenv("TALWEDLER_SOUND_MODULE", "/nonexistent/talwedler_sound");
    QTest::keyClick(find("ListBoxTaste"), Qt::Key_T, Qt::ControlModifier);
    qunsetenv("TALWEDLER_SOUND_MODULE");
    EXPECT_FALSE(ear().toneAction()->isChecked());
    // The reason stands in the menu entry as well as in the spoken sentence, and the switch stays
    // off.
    EXPECT_EQ(ear().toneAction()->text(), QStringLiteral("Ton (nicht möglich: Die Tonausgabe (Qt Multimedia) fehlt.)"));
    EXPECT_EQ(ear().lastSentence(), QStringLiteral("Kein Ton möglich: Die Tonausgabe (Qt Multimedia) fehlt."));
    // The lesson goes on as before.
    QTest::keyClick(find("ListBoxTaste"), Qt::Key_Right);
    EXPECT_DOUBLE_EQ(window->core().s.Xo, 10.5);
}

TEST_F(EarWindow, WithoutASoundServerTheToneSwitchSaysWhy)
{
    qputenv("TALWEDLER_SOUND_MODULE", TALWEDLER_SOUND_MODULE_FILE);
    // The module itself is there this time, but the server address leads nowhere, so the failure
    // comes one stage later than in the test before.
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
    QTest::keyClick(find("ListBoxTaste"), Qt::Key_T, Qt::ControlModifier);
    qunsetenv("TALWEDLER_SOUND_MODULE");
    EXPECT_FALSE(ear().toneAction()->isChecked());
    EXPECT_TRUE(ear().lastSentence().startsWith(QStringLiteral("Kein Ton möglich: ")))
        << ear().lastSentence().toStdString();
    // The rest of the sentence is left open; it just must not blame the missing module, which
    // would mean that the module was not loaded.
    EXPECT_NE(ear().lastSentence(), QStringLiteral("Kein Ton möglich: Die Tonausgabe (Qt Multimedia) fehlt."));
    // This second sound command also answers with the reason instead of staying silent.
    QTest::keyClick(find("ListBoxTaste"), Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(ear().lastSentence().startsWith(QStringLiteral("Kein Ton möglich: ")));
    QTest::keyClick(find("ListBoxTaste"), Qt::Key_Right);
    EXPECT_DOUBLE_EQ(window->core().s.Xo, 10.5);
}

TEST_F(EarWindow, ADragIsHeardAsItsKeys)
{
    struct Case {
        const char* name;
        double steps;  // how far the skier is dragged, in steps
        int presses;
        Qt::Key key;
    } cases[] = {
        {"right", 3.2, 3, Qt::Key_Right},
        {"far left, refused at the edge", -40, 40, Qt::Key_Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dragged = keyedWindow();
        auto keyed = keyedWindow();
        HeardDevice* dragTone = listen(*dragged);
        HeardDevice* keyTone = listen(*keyed);
        const ProgramState& s = dragged->core().s;
        QWidget* box = dragged->findChild<QWidget*>("ZeichenFlaeche1");
        // Design places are used directly as widget pixels, which fits a window at design scale 1.
        // The cast cuts off fractions, so the press is at most a pixel away from the point.
        const QPoint from(int(scenepx::nx(s, s.Xo)), int(scenepx::ny(s, Zuweisung(s, 1, s.Xo))));
        // For 3.2 steps this is 10 + 3.2 * 0.5 = 11.6, while three keys lead to 11.5: the drag
        // must settle on a whole step.
        const QPoint to(int((s.Xo + c.steps * s.Schrittweite - s.XMin) * plotMapping(s).FaktorX + plotMapping(s).VerschiebungX), from.y());
        const QString atStart = dragged->earMenu().lastSentence();
        // Counted after listen, as switching on already sets a tone. The index tonesAtStart - 1
        // below relies on there being at least one.
        const std::size_t tonesAtStart = dragTone->tones.size();
        QTest::mousePress(box, Qt::LeftButton, {}, from);
        QTest::mouseMove(box, to);
        QTest::mouseRelease(box, Qt::LeftButton, {}, to);
        for (int i = 0; i < c.presses; ++i)
            QTest::keyClick(keyed->findChild<QWidget*>("ListBoxTaste"), c.key);
        // Exact equality is meant: the drag has to reach the same double as the repeated key
        // steps. The sentences and tones below are comparable only if it does.
        ASSERT_EQ(dragged->core().s.Xo, keyed->core().s.Xo);
        EXPECT_NE(dragged->earMenu().lastSentence(), atStart);
        EXPECT_EQ(dragged->earMenu().lastSentence(), keyed->earMenu().lastSentence());
        // The tone follows the drag to the slope the keys lead to.
        ASSERT_GT(dragTone->tones.size(), tonesAtStart);
        EXPECT_DOUBLE_EQ(dragTone->tones.back(), keyTone->tones.back());
        // Compared with the last tone before the drag, so a device that merely repeated its first
        // pitch would not pass.
        EXPECT_NE(dragTone->tones.back(), dragTone->tones[tonesAtStart - 1]);
        // Only whether a short sound was played is compared, not how often: forty key presses and
        // one drag need not be refused equally many times.
        EXPECT_EQ(dragTone->earcons > 0, keyTone->earcons > 0);
    }
}

TEST_F(EarWindow, AWheelNotchIsHeardAsTheZoomKey)
{
    auto keyed = keyedWindow();
    QWidget* box = find("ZeichenFlaeche1");
    // Both windows take the same Up first, so the notch and the key start from equal points.
    QTest::keyClick(find("ListBoxTaste"), Qt::Key_Up);
    QTest::keyClick(keyed->findChild<QWidget*>("ListBoxTaste"), Qt::Key_Up);
    const QPointF at(400, 300);
    // A negative angle turns the wheel towards the user; -120 is one notch and stands for one
    // PageDown.
    QWheelEvent e(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(box, &e);
    QTest::keyClick(keyed->findChild<QWidget*>("ListBoxTaste"), Qt::Key_PageDown);
    EXPECT_TRUE(ear().lastSentence().startsWith(QStringLiteral("Schrittweite "))) << ear().lastSentence().toStdString();
    EXPECT_EQ(ear().lastSentence(), keyed->earMenu().lastSentence());
}

TEST_F(EarWindow, OpeningALessonFileSaysTheWholeState)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("weiter.talwedler"));
    {
        // The saving window lives only in this block and is gone before the file is opened. Three
        // steps right put Xo at 11.5 and X at 21.5.
        auto saver = keyedWindow();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(saver->findChild<QWidget*>("ListBoxTaste"), Qt::Key_Right);
        // The chooser replaces the file dialog, which would otherwise wait for a user.
        saver->lessonMenu().setFileChooser([path](LessonMenu::Chooser) { return path; });
        saver->lessonMenu().saveAction()->trigger();
    }
    // The same lesson and function as the one running: only the points differ.
    window->lessonMenu().setFileChooser([path](LessonMenu::Chooser) { return path; });
    HeardDevice* tone = listen(*window);
    // The tone at the starting points, where the slope is 0.02 * (10 + 20) = 0.6. Opening the file
    // has to change it.
    const double before = tone->tones.back();
    window->lessonMenu().openAction()->trigger();
    ASSERT_DOUBLE_EQ(window->core().s.Xo, 11.5);
    EXPECT_EQ(ear().lastSentence(),
              QString::fromUtf8("Lektion 1, f(x) = 0,02 x hoch 2. Xo 11,5, X 21,5, f(Xo) 2,645, f(X) 9,245, Steigung der "
                                "Sekante gesucht. Delta x 10, Schrittweite 0,5. Guthaben 0."));
    EXPECT_NE(tone->tones.back(), before);
    // For 0.02 x² the secant's slope is 0.02 times the sum of both places, here 0.02 * 33 = 0.66.
    // The tone must be the pitch of that slope.
    EXPECT_DOUBLE_EQ(tone->tones.back(), pitchOf(0.02 * (21.5 + 11.5)));

    // A file that cannot be read changes nothing and says nothing new.
    window->ui().setMessageHook(ignoreMessage);
    // A name never written in the temporary directory, so the opening fails. The message goes to
    // the hook set above and the last sentence must stay as it was.
    window->lessonMenu().setFileChooser([&](LessonMenu::Chooser) { return dir.filePath(QStringLiteral("fehlt.talwedler")); });
    const QString said = ear().lastSentence();
    window->lessonMenu().openAction()->trigger();
    EXPECT_EQ(ear().lastSentence(), said);
}

}  // namespace
