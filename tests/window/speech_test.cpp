// SPDX-License-Identifier: GPL-3.0-or-later
// "Vorlesen": with the real sound module and a speech server that does not
// answer, the window goes on, the switch says why it cannot speak, and the
// window closes; with an engine that answers late, nothing is said before
// and a stale answer is not announced.
#include "window_fixture.h"

#include "app/menus/earmenu.h"

#include <QAction>
#include <QLocale>
#include <QTemporaryDir>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace {

const QString Refused = QStringLiteral("Vorlesen nicht möglich: Keine Sprachausgabe gefunden (speech-dispatcher).");

// A speech server that takes every connection and never reads or answers.
class SilentServer {
public:
    SilentServer()
    {
        path_ = dir_.filePath(QStringLiteral("speechd.sock")).toLocal8Bit();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path_.constData(), sizeof(address.sun_path) - 1);
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        listening_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
            ::listen(fd_, 8) == 0;
    }
    ~SilentServer()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool listening() const { return listening_; }
    QByteArray path() const { return path_; }

private:
    QTemporaryDir dir_;
    QByteArray path_;
    int fd_ = -1;
    bool listening_ = false;
};

class SpeechWindow : public WindowTest {
protected:
    void SetUp() override
    {
        qputenv("TALWEDLER_SOUND_MODULE", TALWEDLER_SOUND_MODULE_FILE);
        WindowTest::SetUp();
        showWindow();
        QTest::mouseClick(find("ButStart1"), Qt::LeftButton);
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        qunsetenv("TALWEDLER_SOUND_MODULE");
        qunsetenv("SPEECHD_ADDRESS");
    }
    EarMenu& ear() { return window->earMenu(); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(find("ListBoxTaste"), k, m); }

    // Ctrl+R on a server that cannot speak: the window answers a key at
    // once, and the switch turns itself off with the reason.
    void expectRefusedWhileAlive()
    {
        key(Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(ear().lastSentence().toStdString(), "Vorlesen wird gestartet …");
        key(Qt::Key_Right);
        // In the number form of the running locale: tests run in one process share it.
        const QString moved = QStringLiteral("Xo %1, X %2").arg(QLocale().toString(10.5), QLocale().toString(20.5));
        EXPECT_TRUE(ear().lastSentence().startsWith(moved)) << ear().lastSentence().toStdString();
        EXPECT_TRUE(QTest::qWaitFor([this] { return ear().lastSentence() == Refused; }, 60000))
            << ear().lastSentence().toStdString();
        EXPECT_FALSE(ear().speechAction()->isChecked());
        EXPECT_EQ(ear().speechAction()->text(),
                  QStringLiteral("Vorlesen (nicht möglich: Keine Sprachausgabe gefunden (speech-dispatcher).)"));
        // The lesson goes on.
        key(Qt::Key_Right);
        EXPECT_DOUBLE_EQ(window->core().s.Xo, 11);
    }
};

TEST_F(SpeechWindow, ASilentServerNeverStopsTheWindow)
{
    SilentServer server;
    ASSERT_TRUE(server.listening());
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + server.path());
    expectRefusedWhileAlive();
    // Closing the window with the speech thread still waiting on the server.
    window.reset();
}

TEST_F(SpeechWindow, AMissingServerIsRefused)
{
    QTemporaryDir dir;
    qputenv("SPEECHD_ADDRESS", "unix_socket:" + dir.filePath(QStringLiteral("no/such/speechd.sock")).toLocal8Bit());
    expectRefusedWhileAlive();
}

// A speech engine that answers when the test says so.
class LateDevice : public SoundDevice {
public:
    Problem openSound() override { return Problem::NoDevice; }
    void setTone(double) override {}
    void playOnce(std::vector<float>) override {}
    long long framesGiven() const override { return 0; }
    void openSpeech(std::function<void(Problem)> done) override { asked.push_back(std::move(done)); }
    void say(const QString& text) override { spoken << text; }

    std::vector<std::function<void(Problem)>> asked;
    QStringList spoken;
};

class SpeechSwitch : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        showWindow();
        QTest::mouseClick(find("ButStart1"), Qt::LeftButton);
        auto device = std::make_unique<LateDevice>();
        late = device.get();
        window->earMenu().useDevice(std::move(device));
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(find("ListBoxTaste"), k, m); }
    std::string said() const { return window->earMenu().lastSentence().toStdString(); }
    QAction* action() const { return window->earMenu().speechAction(); }

    LateDevice* late = nullptr;
};

TEST_F(SpeechSwitch, NothingIsSpokenBeforeTheEngineAnswers)
{
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(said(), "Vorlesen wird gestartet …");
    EXPECT_TRUE(action()->isChecked());
    key(Qt::Key_Right);
    EXPECT_TRUE(late->spoken.isEmpty());
    ASSERT_EQ(late->asked.size(), 1u);
    late->asked[0](SoundDevice::Problem::None);
    EXPECT_EQ(said(), "Vorlesen an.");
    key(Qt::Key_Right);
    ASSERT_EQ(late->spoken.size(), 2);
    EXPECT_EQ(late->spoken[0], QStringLiteral("Vorlesen an."));
    EXPECT_TRUE(late->spoken[1].startsWith(QStringLiteral("Xo 11, X 21"))) << late->spoken[1].toStdString();
}

TEST_F(SpeechSwitch, AnAnswerAfterSwitchingOffIsNotAnnounced)
{
    key(Qt::Key_R, Qt::ControlModifier);
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(said(), "Vorlesen aus.");
    ASSERT_EQ(late->asked.size(), 1u);
    late->asked[0](SoundDevice::Problem::None);
    EXPECT_EQ(said(), "Vorlesen aus.");
    EXPECT_FALSE(action()->isChecked());
    key(Qt::Key_Right);
    EXPECT_TRUE(late->spoken.isEmpty());
    // Switched on again: the first answer is still not this one's.
    key(Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(late->asked.size(), 2u);
    late->asked[0](SoundDevice::Problem::NoSpeech);
    EXPECT_EQ(said(), "Vorlesen wird gestartet …");
    EXPECT_TRUE(action()->isChecked());
    late->asked[1](SoundDevice::Problem::NoSpeech);
    EXPECT_EQ(said(), Refused.toStdString());
    EXPECT_FALSE(action()->isChecked());
    EXPECT_TRUE(late->spoken.isEmpty());
}

}  // namespace
