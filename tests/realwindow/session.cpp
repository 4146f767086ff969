#include "session.h"

#include "app/controls.h"
#include "core/layout.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QStandardPaths>
#include <QThread>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <algorithm>
#include <cstring>

namespace {

// A spot of the window's plain face: keys typed without a window manager go
// to the window under the pointer once a message has closed.
constexpr QPoint Neutral(1150, 760);

// The window's face colour, and Qt's own of a message dialog (and, on
// Wayland, of the title bar Qt draws).
constexpr QRgb Face = 0xFFF0F0F0;
constexpr QRgb DialogFace = 0xFFEFEFEF;

const QString WaylandSocket = QStringLiteral("wayland-talwedler");

}  // namespace

void Child::stop()
{
    if (p_.state() == QProcess::NotRunning)
        return;
    p_.terminate();
    if (!p_.waitForFinished(3000)) {
        p_.kill();
        p_.waitForFinished(3000);
    }
}

void RealWindow::SetUp()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool";
    ASSERT_TRUE(tmp.isValid());
    ASSERT_TRUE(startServer()) << "no Xvfb server could be started";
    ASSERT_TRUE(openDisplay()) << "cannot open " << display.toStdString();
    env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (platform == Platform::Wayland) {
        if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
            GTEST_SKIP() << "weston is not installed";
        ASSERT_TRUE(startCompositor()) << "weston did not start";
    }
}

void RealWindow::TearDown()
{
    // REALWINDOW_KEEP=<dir> keeps the last screen of a failed test (of every
    // test with REALWINDOW_KEEP_ALL set).
    const QString keep = qEnvironmentVariable("REALWINDOW_KEEP");
    if ((HasFailure() || qEnvironmentVariableIsSet("REALWINDOW_KEEP_ALL")) && !keep.isEmpty() && !shot.isNull()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        shot.save(QStringLiteral("%1/%2.%3.png").arg(keep, QString::fromLatin1(info->test_suite_name()),
                                                      QString::fromLatin1(info->name())));
    }
    program.stop();
    compositor.stop();
    if (x_) {
        XCloseDisplay(x_);
        x_ = nullptr;
    }
    server.stop();
}

// A display number nobody uses; Xvfb refuses one taken meanwhile.
bool RealWindow::startServer()
{
    for (int n = 90; n <= 140; ++n) {
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
            || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            continue;
        display = QStringLiteral(":%1").arg(n);
        server->start(QStringLiteral("Xvfb"), {display, QStringLiteral("-screen"), QStringLiteral("0"),
                                              screenSize, QStringLiteral("-nolisten"),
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
        return y < s.height() / 4 && x < 20 && s.pixel(x, y + 20) == Face;
    });
}

bool RealWindow::openDisplay()
{
    for (int i = 0; i < 40 && !x_; ++i) {
        x_ = XOpenDisplay(display.toLatin1().constData());
        if (!x_)
            QThread::msleep(50);
    }
    return x_ != nullptr;
}

void RealWindow::launch(const QString& locale)
{
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    if (platform == Platform::Wayland) {
        // Weston fades out the window of an ended program: wait till it's gone.
        QElapsedTimer t;
        t.start();
        for (QImage s = grab(); s.pixel(s.width() / 2, s.height() / 2) == Face; s = grab()) {
            ASSERT_LT(t.elapsed(), 5000) << "the last window stays on the screen";
            QThread::msleep(30);
        }
    }
    program->setProcessEnvironment(programEnvironment());
    program->start(QStringLiteral(TALWEDLER_BINARY), {});
    ASSERT_TRUE(program->waitForStarted(5000));
    wid.clear();
    if (platform == Platform::Wayland) {
        ASSERT_TRUE(findWaylandOrigin()) << "no window on the weston screen";
        return waitForStartPanel();
    }
    for (int i = 0; i < 100 && wid.isEmpty() && program->state() == QProcess::Running; ++i) {
        const QString out = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--name"), QStringLiteral("^Talwedler$")});
        if (!out.isEmpty())
            wid = out.split(QLatin1Char('\n')).first();
        else
            QThread::msleep(50);
    }
    ASSERT_FALSE(wid.isEmpty()) << "no window named Talwedler";
    origin = QPoint();
    const QString geo = xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), wid});
    for (const QString& line : geo.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("X=")))
            origin.setX(line.mid(2).toInt());
        else if (line.startsWith(QLatin1String("Y=")))
            origin.setY(line.mid(2).toInt());
    }
    waitForStartPanel();
}

void RealWindow::waitForStartPanel()
{
    rest();
    // The start panel is painted: its face covers the middle of the surface.
    ASSERT_TRUE(waitFor([this](const QImage& s) {
        return s.pixel(at(centreOf(Control::ButStart1))) != Black && s.pixel(at(30, 700)) != Black;
    })) << "the start panel never showed";
}

void RealWindow::closeWindow()
{
    if (platform == Platform::Wayland) {
        // The close button sits at the right end of the 30-pixel title bar.
        const int screenWidth = DisplayWidth(x_, DefaultScreen(x_));
        xdotool({QStringLiteral("mousemove"), QString::number(screenWidth - 18), QString::number(origin.y() - 15),
                 QStringLiteral("click"), QStringLiteral("1")});
        return;
    }
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = wid.toULong();
    ev.xclient.message_type = XInternAtom(x_, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(x_, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(x_, ev.xclient.window, False, NoEventMask, &ev);
    XFlush(x_);
}

void RealWindow::stopProgram()
{
    program.stop();
}

void RealWindow::endDisplay()
{
    if (platform == Platform::Wayland) {
        compositor->terminate();
        return;
    }
    if (x_) {
        XCloseDisplay(x_);
        x_ = nullptr;
    }
    server->terminate();
}

void RealWindow::signalProgram(int sig)
{
    ASSERT_EQ(::kill(static_cast<pid_t>(program->processId()), sig), 0);
}

bool RealWindow::messageShown(const QImage& s) const
{
    const QRect r = surfaceRect() & s.rect();
    int face = 0;
    for (int y = r.top(); y <= r.bottom(); y += 2) {
        for (int x = r.left(); x <= r.right(); x += 2)
            face += s.pixel(x, y) == DialogFace;
    }
    // A dialog gives thousands; the picture none.
    return face > 2000;
}

QPoint RealWindow::centreOf(Control c)
{
    const ControlSpec& s = layoutOf(c);
    QPoint p(s.left + s.width / 2, s.top + s.height / 2);
    for (int parent = s.parent; parent >= 0;) {
        const ControlSpec& ps = layoutOf(static_cast<Control>(parent));
        p += QPoint(ps.left, ps.top);
        parent = ps.parent;
    }
    return p;
}

void RealWindow::clickAt(QPoint windowPoint)
{
    const QPoint p = at(windowPoint);
    xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y()), QStringLiteral("click"),
             QStringLiteral("1")});
    rest();
}

void RealWindow::click(Control c)
{
    clickAt(centreOf(c));
}

void RealWindow::keys(const QStringList& names)
{
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} + names);
}

void RealWindow::type(const QString& text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

void RealWindow::rest()
{
    const QPoint p = at(Neutral);
    xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
}

QString RealWindow::title()
{
    QString name = tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), wid}, 10000, false);
    if (name.endsWith(QLatin1Char('\n')))
        name.chop(1);
    return name;
}

QSet<QString> RealWindow::visibleWindows()
{
    const QString out = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                 QStringLiteral(".*")});
    QSet<QString> ids;
    for (const QString& id : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        ids.insert(id);
    return ids;
}

QString RealWindow::waitForNewWindow(const QSet<QString>& before, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    do {
        for (const QString& id : visibleWindows()) {
            if (!before.contains(id))
                return id;
        }
        QThread::msleep(50);
    } while (t.elapsed() < timeoutMs);
    return QString();
}

bool RealWindow::waitForWindowGone(const QString& id, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    do {
        if (!visibleWindows().contains(id))
            return true;
        QThread::msleep(50);
    } while (t.elapsed() < timeoutMs);
    return false;
}

QImage RealWindow::grab()
{
    const Window root = DefaultRootWindow(x_);
    const int w = DisplayWidth(x_, DefaultScreen(x_)), h = DisplayHeight(x_, DefaultScreen(x_));
    XImage* img = XGetImage(x_, root, 0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes, ZPixmap);
    if (!img)
        return QImage();
    QImage out(w, h, QImage::Format_RGB32);
    const bool direct = img->bits_per_pixel == 32 && img->red_mask == 0xFF0000 && img->green_mask == 0xFF00
                        && img->blue_mask == 0xFF && img->byte_order == LSBFirst;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        if (direct) {
            std::memcpy(line, img->data + static_cast<std::ptrdiff_t>(y) * img->bytes_per_line,
                        static_cast<std::size_t>(w) * 4);
            for (int x = 0; x < w; ++x)
                line[x] |= 0xFF000000;
        } else {
            for (int x = 0; x < w; ++x) {
                const unsigned long p = XGetPixel(img, x, y);
                line[x] = qRgb(int((p & img->red_mask) >> 16), int((p & img->green_mask) >> 8),
                               int(p & img->blue_mask));
            }
        }
    }
    XDestroyImage(img);
    return out;
}

bool RealWindow::waitFor(const std::function<bool(const QImage&)>& done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    for (;;) {
        shot = grab();
        if (!shot.isNull() && done(shot))
            return true;
        if (t.elapsed() > timeoutMs || program->state() != QProcess::Running)
            return false;
        QThread::msleep(30);
    }
}

bool RealWindow::settle(int quietMs, int timeoutMs)
{
    QElapsedTimer t, quiet;
    t.start();
    quiet.start();
    QImage last = grab();
    for (;;) {
        QThread::msleep(40);
        shot = grab();
        if (shot != last) {
            last = shot;
            quiet.restart();
        } else if (quiet.elapsed() >= quietMs) {
            return true;
        }
        if (t.elapsed() > timeoutMs)
            return false;
    }
}

QString RealWindow::tool(const QString& name, const QStringList& args, int timeoutMs, bool trim)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(name, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(2000);
        return QString();
    }
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    return trim ? out.trimmed() : out;
}

QString RealWindow::failing(const QImage& shot, const std::vector<Expect>& expectations)
{
    QStringList out;
    for (const Expect& e : expectations) {
        if (shot.isNull() || !e.holds(shot))
            out.append(e.what);
    }
    return out.join(QStringLiteral("; "));
}

QString RealWindow::waitForAll(const std::vector<Expect>& expectations, int timeoutMs)
{
    waitFor([&](const QImage& s) { return failing(s, expectations).isEmpty(); }, timeoutMs);
    return failing(shot, expectations);
}

RealWindow::Expect RealWindow::surfaceColour(QPoint p, QRgb colour, const QString& what)
{
    const QPoint s = surf(p);
    return {QStringLiteral("%1 at (%2,%3)").arg(what).arg(p.x()).arg(p.y()),
            [s, colour](const QImage& shot) { return shot.pixel(s) == colour; }};
}

RealWindow::Expect RealWindow::greenNear(QPoint p, const QString& what)
{
    const QPoint s = surf(p);
    return {QStringLiteral("%1: green near (%2,%3)").arg(what).arg(p.x()).arg(p.y()), [s](const QImage& shot) {
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (shot.pixel(s + QPoint(dx, dy)) == Green)
                            return true;
                    }
                }
                return false;
            }};
}

bool RealWindow::bluePatch(const QImage& shot, QPoint p) const
{
    const QPoint s = surf(p);
    for (QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        if (!shot.rect().contains(s + d) || shot.pixel(s + d) != Blue)
            return false;
    }
    return true;
}

RealWindow::Expect RealWindow::columnFree(int x, int top, int bottom, QRgb colour, const QString& what)
{
    const QPoint a = surf({x, top}), b = surf({x, bottom});
    return {QStringLiteral("%1: column %2 rows %3..%4").arg(what).arg(x).arg(top).arg(bottom),
            [a, b, colour](const QImage& shot) {
                for (int y = a.y(); y <= b.y(); ++y) {
                    if (shot.pixel(a.x(), y) == colour)
                        return false;
                }
                return true;
            }};
}

void RealWindow::answer(const QString& text)
{
    click(Control::EditSteigung);
    keys({QStringLiteral("ctrl+a")});
    type(text);
    click(Control::ButSteigungPruefen);
}

int RealWindow::textRight(const QImage& s, Control label) const
{
    const ControlSpec& l = layoutOf(label);
    int right = -1;
    for (int y = l.top; y < l.top + l.height; ++y) {
        for (int x = l.left; x < 1184; ++x) {
            if (qGray(s.pixel(at(x, y))) < 110)
                right = std::max(right, x);
        }
    }
    return right;
}

int RealWindow::expectedRight(Control label, const QString& text)
{
    const QFontMetrics fm(fontFor(layoutOf(label).font));
    return layoutOf(label).left + fm.boundingRect(text).right();
}

RealWindow::Expect RealWindow::verdict(Control label, const QString& text)
{
    const int want = text.isEmpty() ? -1 : expectedRight(label, text);
    return {QStringLiteral("%1 shows \"%2\" (ink to column %3)").arg(QString::fromUtf8(layoutOf(label).name), text).arg(want),
            [=, this](const QImage& s) {
                const int right = textRight(s, label);
                return text.isEmpty() ? right < 0 : std::abs(right - want) <= 3;
            }};
}
