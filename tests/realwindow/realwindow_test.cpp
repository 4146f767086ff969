// The built program in a real X window: its own Xvfb server, real clicks
// and keys through xdotool, screenshots through ImageMagick.
#include "app/startpicture.h"
#include "xclose.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Stops the process it owns whatever happens to the test.
class Child {
public:
    ~Child() { stop(); }
    QProcess& operator*() { return p_; }
    QProcess* operator->() { return &p_; }
    void stop()
    {
        if (p_.state() == QProcess::NotRunning)
            return;
        p_.terminate();
        if (!p_.waitForFinished(3000)) {
            p_.kill();
            p_.waitForFinished(3000);
        }
    }

private:
    QProcess p_;
};

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
            GTEST_SKIP() << "Xvfb is not installed";
        for (const char* tool : {"xdotool", "import"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) << tool;
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(startServer());
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    }

    void TearDown() override
    {
        program.stop();
        server.stop();
    }

    // A display number nobody uses; Xvfb refuses one taken meanwhile.
    bool startServer()
    {
        for (int n = 90; n <= 120; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
                || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                continue;
            display = QStringLiteral(":%1").arg(n);
            server->start(QStringLiteral("Xvfb"), {display, QStringLiteral("-screen"), QStringLiteral("0"),
                                                  QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                                                  QStringLiteral("tcp")});
            if (!server->waitForStarted(5000))
                return false;
            for (int i = 0; i < 50; ++i) {
                if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                    return true;
                if (server->waitForFinished(100))
                    break;  // lost the race for this number
            }
            server.stop();
        }
        return false;
    }

    QString tool(const QString& name, const QStringList& args)
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(name, args);
        if (!p.waitForFinished(15000)) {
            p.kill();
            p.waitForFinished(2000);
            return QString();
        }
        return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
    }

    QString xdotool(const QStringList& args) { return tool(QStringLiteral("xdotool"), args); }

    QImage screenshot()
    {
        const QString file = tmp.filePath(QStringLiteral("shot.png"));
        QFile::remove(file);
        tool(QStringLiteral("import"),
             {QStringLiteral("-display"), display, QStringLiteral("-window"), QStringLiteral("root"),
              QStringLiteral("png:") + file});
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }

    // Window coordinates to screen coordinates.
    QPoint at(int x, int y) const { return origin + QPoint(x, y); }

    void click(int x, int y)
    {
        const QPoint p = at(x, y);
        xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()),
                 QStringLiteral("click"), QStringLiteral("1")});
        QThread::msleep(400);
    }

    QString waitForWindow()
    {
        for (int i = 0; i < 100 && program->state() == QProcess::Running; ++i) {
            const QString out = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--name"), QStringLiteral("Talwedler")});
            if (!out.isEmpty())
                return out.split(QLatin1Char('\n')).first();
            QThread::msleep(100);
        }
        return QString();
    }

    QPoint windowOrigin(const QString& wid)
    {
        QPoint p;
        const QString geo = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), wid});
        for (const QString& line : geo.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("X=")))
                p.setX(line.mid(2).toInt());
            else if (line.startsWith(QLatin1String("Y=")))
                p.setY(line.mid(2).toInt());
        }
        return p;
    }

    // The start picture's pixel shown at a point of SpeedButton1, which sits
    // at (48, 125) in the window and shows the picture moved by (-15, -4).
    bool pictureShown(const QImage& shot)
    {
        static const QImage picture = makeStartPicture();
        for (QPoint b : {QPoint(100, 60), QPoint(304, 175), QPoint(500, 300), QPoint(250, 220)}) {
            const QPoint s = at(48 + b.x(), 125 + b.y());
            if (shot.isNull() || shot.pixel(s) != picture.pixel(b + QPoint(15, 4)))
                return false;
        }
        return true;
    }

    QTemporaryDir tmp;
    QString display;
    QProcessEnvironment env;
    QPoint origin;
    Child server;
    Child program;
};

}  // namespace

TEST_F(RealWindow, StartsShowsTheStartPanelIgnoresDisabledButtonsAndClosesCleanly)
{
    program->setProcessEnvironment(env);
    program->start(QStringLiteral(TALWEDLER_BINARY), {});
    ASSERT_TRUE(program->waitForStarted(5000));
    const QString wid = waitForWindow();
    ASSERT_FALSE(wid.isEmpty()) << "no window named Talwedler";
    EXPECT_TRUE(xdotool({QStringLiteral("getwindowname"), wid}).contains(QStringLiteral("Talwedler")));
    origin = windowOrigin(wid);

    // The pointer starts in the screen's middle, over a start button.
    const QPoint neutral = at(1170, 760);
    xdotool({QStringLiteral("mousemove"), QString::number(neutral.x()), QString::number(neutral.y())});
    QImage before;
    for (int i = 0; i < 50 && !pictureShown(before); ++i) {
        QThread::msleep(100);
        before = screenshot();
    }
    ASSERT_TRUE(pictureShown(before)) << "start picture not on the screen";
    // The start panel's face beside the picture and the window's face right of it.
    EXPECT_EQ(QColor(before.pixel(at(724, 618))), QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(QColor(before.pixel(at(1150, 700))), QColor(0xF0, 0xF0, 0xF0));

    // Disabled command buttons: a click changes nothing on the screen.
    click(847 + 69, 424 + 12);  // ButTalwedler
    click(991 + 69, 331 + 12);  // ButRechts
    const QImage after = screenshot();
    ASSERT_FALSE(after.isNull());
    const QRect window(origin, QSize(1184, 774));
    EXPECT_TRUE(before.copy(window) == after.copy(window)) << "the window changed";
    if (qEnvironmentVariableIsSet("REALWINDOW_KEEP")) {
        before.save(QStringLiteral("/tmp/rw_before.png"));
        after.save(QStringLiteral("/tmp/rw_after.png"));
    }

    // A cursor key reaches the key handler: ListBoxTaste logs the command.
    xdotool({QStringLiteral("key"), QStringLiteral("--window"), wid, QStringLiteral("Right")});
    QImage logged;
    bool changed = false;
    const QRect keyList(at(847, 669), QSize(228, 36));
    for (int i = 0; i < 20 && !changed; ++i) {
        QThread::msleep(100);
        logged = screenshot();
        changed = !logged.isNull() && logged.copy(keyList) != before.copy(keyList);
    }
    EXPECT_TRUE(changed) << "the key list shows nothing new";
    EXPECT_TRUE(pictureShown(logged));

    ASSERT_TRUE(requestClose(display, wid.toULong()));
    ASSERT_TRUE(program->waitForFinished(10000)) << "the program did not end after closing";
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
