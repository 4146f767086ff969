// SPDX-License-Identifier: GPL-3.0-or-later
// The session's Wayland side: a weston compositor nested in the test's Xvfb.
#include "session.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <X11/Xlib.h>

namespace {

const QString WaylandSocket = QStringLiteral("wayland-talwedler");

}  // namespace

// The shell's panel gets one launcher that opens no window: without any,
// it adds a terminal launcher, whose windows a stray click would leave over
// the program. Nothing else of the machine's weston.ini is read.
bool RealWindow::writeCompositorConfig(const QString& path)
{
    QFile ini(path);
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    ini.write("[launcher]\nicon=/usr/share/weston/icon_window.png\npath=/bin/true\n");
    return ini.error() == QFileDevice::NoError;
}

// Weston in a window of our Xvfb, on a private runtime directory; ready
// once its shell has drawn the panel above the background.
bool RealWindow::startCompositor()
{
    const QString runtime = tmp.filePath(QStringLiteral("runtime"));
    if (!QDir().mkpath(runtime)
        || !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    const QString config = tmp.filePath(QStringLiteral("weston.ini"));
    if (!writeCompositorConfig(config))
        return false;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    const QStringList size = screenSize.split(QLatin1Char('x'));
    compositor->setProcessEnvironment(env);
    compositor->setStandardOutputFile(tmp.filePath(QStringLiteral("weston.log")));
    compositor->setStandardErrorFile(tmp.filePath(QStringLiteral("weston.log")), QIODevice::Append);
    compositor->start(QStringLiteral("weston"),
                      {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--use-pixman"),
                       QStringLiteral("--config=") + config, QStringLiteral("--idle-time=0"),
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

// Weston follows the X pointer by its relative motion and clamps its own
// at the screen's edges, so once either pointer has met an edge the two
// disagree and an absolute move lands elsewhere (on the panel's launcher,
// say). A move to the far corner and then to (0, 0) clamps both at the same
// place; only then is the target the same point for both.
void RealWindow::pointTo(QPoint p)
{
    QStringList moves;
    if (platform == Platform::Wayland) {
        const int w = DisplayWidth(x_, DefaultScreen(x_)), h = DisplayHeight(x_, DefaultScreen(x_));
        moves << QStringLiteral("mousemove") << QString::number(w - 1) << QString::number(h - 1)
              << QStringLiteral("mousemove") << QStringLiteral("0") << QStringLiteral("0");
    }
    moves << QStringLiteral("mousemove") << QString::number(p.x()) << QString::number(p.y());
    xdotool(moves);
}
