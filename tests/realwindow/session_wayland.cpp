// SPDX-License-Identifier: GPL-3.0-or-later
// The session's Wayland side: a weston compositor nested in the test's Xvfb.
#include "session.h"

#include <QDir>
#include <QFile>
#include <QThread>

namespace {

const QString WaylandSocket = QStringLiteral("wayland-talwedler");

}  // namespace

// Weston in a window of our Xvfb, on a private runtime directory; ready
// once its shell has drawn the panel above the background.
bool RealWindow::startCompositor()
{
    const QString runtime = tmp.filePath(QStringLiteral("runtime"));
    if (!QDir().mkpath(runtime)
        || !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    const QStringList size = screenSize.split(QLatin1Char('x'));
    compositor->setProcessEnvironment(env);
    compositor->setStandardOutputFile(tmp.filePath(QStringLiteral("weston.log")));
    compositor->setStandardErrorFile(tmp.filePath(QStringLiteral("weston.log")), QIODevice::Append);
    compositor->start(QStringLiteral("weston"),
                      {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--use-pixman"),
                       QStringLiteral("--no-config"), QStringLiteral("--idle-time=0"),
                       QStringLiteral("--socket=") + WaylandSocket, QStringLiteral("--width=") + size.value(0),
                       QStringLiteral("--height=") + size.value(1)});
    if (!compositor->waitForStarted(5000))
        return false;
    for (int i = 0; i < 200 && compositor->state() == QProcess::Running; ++i) {
        const QImage s = grab();
        const QRgb panel = s.pixel(s.width() / 2, 10), background = s.pixel(s.width() / 2, s.height() - 10);
        if (panel != Black && background != Black && panel != background)
            return QFile::exists(runtime + QLatin1Char('/') + WaylandSocket);
        QThread::msleep(50);
    }
    return false;
}

QProcessEnvironment RealWindow::programEnvironment() const
{
    QProcessEnvironment e = env;
    if (platform == Platform::Wayland) {
        e.remove(QStringLiteral("DISPLAY"));
        e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        e.insert(QStringLiteral("WAYLAND_DISPLAY"), WaylandSocket);
    }
    return e;
}

bool RealWindow::findWaylandOrigin()
{
    // Weston maximises the window below its panel; Qt draws the title bar
    // and a thin frame in a colour just off the window face.
    return waitFor([this](const QImage& s) {
        const int mid = s.width() / 2;
        int y = 0;
        while (y < s.height() / 4 && s.pixel(mid, y) != Face)
            ++y;
        int x = 0;
        while (x < mid && s.pixel(x, y) != Face)
            ++x;
        origin = QPoint(x, y);
        // Maximised: the face reaches the right edge but for the frame.
        return y < s.height() / 4 && x < 20 && s.pixel(x, y + 20) == Face
               && s.pixel(s.width() - 1 - x, y + 20) == Face;
    });
}
