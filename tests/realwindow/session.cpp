// SPDX-License-Identifier: GPL-3.0-or-later
#include "session.h"

#include "app/window/designscale.h"
#include "app/window/layout.h"
#include "draw/devicescale.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <csignal>
#include <cstring>

namespace {

// A spot of the window's plain face: keys typed without a window manager go
// to the window under the pointer once a message has closed.
constexpr QPoint Neutral(1150, 760);


}  // namespace

// Asks the process to end first and kills it only after three seconds, so it gets a chance to shut
// down in order. On a process that isn't running it returns at once, so TearDown can call it and
// the destructor call it again.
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

// Builds the session in the order its parts need each other: server, this test's own connection to
// it, the environment for the programs, then window manager and compositor. A fatal failure or
// skip here keeps the test body from running, but TearDown still runs and stops whatever had been
// started.
void RealWindow::SetUp()
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) << "xdotool";
    ASSERT_TRUE(tmp.isValid());
    // Weston maximises the window, and a maximised window fills its screen:
    // on this one the fit stays at the design (k = 1), as the checks expect.
    if (platform == Platform::Wayland && screenSize == QLatin1String("1280x1024x24"))
        screenSize = QStringLiteral("1280x800x24");
    ASSERT_TRUE(startServer()) << "no Xvfb server could be started";
    ASSERT_TRUE(openDisplay()) << "cannot open " << display.toStdString();
    // Every tool and the program inherit this environment. DISPLAY leads them to the private
    // server, and the two removed variables would otherwise let settings of the desktop running
    // the tests choose another platform or compositor.
    env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (windowManager)
        ASSERT_TRUE(startWindowManager()) << "openbox did not start";
    if (platform == Platform::Wayland) {
        if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
            GTEST_SKIP() << "weston is not installed";
        ASSERT_TRUE(startCompositor()) << "weston did not start";
    }
}

// The window manager must be up before the window maps, or nothing maximises it.
bool RealWindow::startWindowManager()
{
    if (QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty())
        return false;
    wm->setProcessEnvironment(env);
    wm->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    if (!wm->waitForStarted(5000))
        return false;
    // A started process does not yet manage windows, so wmctrl is asked until it finds a window
    // manager. The pauses alone allow ten seconds (100 times 100 ms).
    for (int i = 0; i < 100; ++i) {
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QStringLiteral("wmctrl"), {QStringLiteral("-m")});
        if (probe.waitForFinished(3000) && probe.exitCode() == 0)
            return true;
        QThread::msleep(100);
    }
    return false;
}

void RealWindow::TearDown()
{
    // REALWINDOW_KEEP=<dir> keeps the last screen of a failed test (of every
    // test with REALWINDOW_KEEP_ALL set).
    const QString keep = qEnvironmentVariable("REALWINDOW_KEEP");
    if ((HasFailure() || qEnvironmentVariableIsSet("REALWINDOW_KEEP_ALL")) && !keep.isEmpty() && !shot.isNull()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Parameterised tests have a '/' in their names.
        const QString name = QStringLiteral("%1.%2").arg(QString::fromLatin1(info->test_suite_name()),
                                                         QString::fromLatin1(info->name()));
        shot.save(QStringLiteral("%1/%2.png").arg(keep, QString(name).replace(QLatin1Char('/'), QLatin1Char('_'))));
    }
    // The program ends before the stderr file is read, so the file holds its last words too, and
    // before the desktop under it is taken away.
    program.stop();
    // What the program wrote to stderr (a sanitizer report, say) explains
    // a failed test.
    if (HasFailure()) {
        QFile err(tmp.filePath(QStringLiteral("program.err")));
        if (err.open(QIODevice::ReadOnly))
            std::cerr << "program stderr:\n" << err.readAll().right(8000).toStdString() << std::endl;
    }
    wm.stop();
    compositor.stop();
    // The connection is closed while the server still runs: Xlib's default handler ends the whole
    // test process on an I/O error, and closing still talks to the server.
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
        // Either file marks the number as taken, even one left behind by a server that has died;
        // such a number is merely passed over.
        if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
            || QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
            continue;
        display = QStringLiteral(":%1").arg(n);
        server->start(QStringLiteral("Xvfb"), {display, QStringLiteral("-screen"), QStringLiteral("0"),
                                              screenSize, QStringLiteral("-nolisten"),
                                              QStringLiteral("tcp")});
        // An Xvfb that can't be started at all would fail for the other numbers too, so the search
        // ends here.
        if (!server->waitForStarted(5000))
            return false;
        // The socket file shows that the server listens. waitForFinished doubles as the pause
        // between looks, so an early exit is noticed at once and a silent server gets about five
        // seconds.
        for (int i = 0; i < 50; ++i) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                return true;
            if (server->waitForFinished(100))
                break;  // lost the race for this number
        }
        // The same Child serves the next number, and QProcess won't start while an earlier process
        // is still running.
        server.stop();
    }
    return false;
}

bool RealWindow::openDisplay()
{
    // The socket can exist a moment before the server answers, so the connection is tried up to 40
    // times, 50 ms apart.
    for (int i = 0; i < 40 && !x_; ++i) {
        x_ = XOpenDisplay(display.toLatin1().constData());
        if (!x_)
            QThread::msleep(50);
    }
    return x_ != nullptr;
}

// May be called again in one test after the program has ended, since server and environment stay.
// The assertions here leave only this function, so a test that must not go on without a window
// wraps the call in ASSERT_NO_FATAL_FAILURE.
void RealWindow::launch(const QString& locale)
{
    // LC_ALL overrides the other locale variables, whatever the inherited environment holds. Both
    // values stay in env for the tools run later.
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
    // Appending keeps the output of earlier launches in the same test for TearDown to print.
    program->setStandardErrorFile(tmp.filePath(QStringLiteral("program.err")), QIODevice::Append);
    program->start(QStringLiteral(TALWEDLER_BINARY), programArgs);
    ASSERT_TRUE(program->waitForStarted(5000));
    // An id left from an earlier launch would end the search below before it began. On Wayland it
    // stays empty, as the window is found by its pixels there.
    wid.clear();
    if (platform == Platform::Wayland) {
        ASSERT_TRUE(findWaylandOrigin()) << "no window on the weston screen";
        // A pointer that rests where a new window appears has not entered
        // it for weston until it moves.
        movePointerIn();
        return waitForStartPanel();
    }
    // Stops early when the program ends, so a crash at startup fails without going through all the
    // tries.
    for (int i = 0; i < 100 && wid.isEmpty() && program->state() == QProcess::Running; ++i) {
        const QString out = xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--name"), QStringLiteral("^Talwedler$")});
        // The search may print several ids, one on each line; the first is taken.
        if (!out.isEmpty())
            wid = out.split(QLatin1Char('\n')).first();
        else
            QThread::msleep(50);
    }
    ASSERT_FALSE(wid.isEmpty()) << "no window named Talwedler";
    readGeometry();
    if (windowManager) {
        // Mapped, then maximised: wait until the place holds still.
        QElapsedTimer t;
        t.start();
        // Two equal readings 250 ms apart count as still. The first is compared with a null
        // rectangle, so at least two are taken. After five seconds the last reading is kept
        // without a failure.
        for (QRect last; t.elapsed() < 5000;) {
            QThread::msleep(250);
            readGeometry();
            if (last == QRect(origin, client))
                break;
            last = QRect(origin, client);
        }
    }
    waitForStartPanel();
}

void RealWindow::waitForStartPanel()
{
    rest();
    // The start panel is painted: its face covers the middle of the surface.
    ASSERT_TRUE(waitFor([this](const QImage& s) {
        // Both spots must have lost their black in the same grab. At k = 1 the surface takes
        // window rows 8 to 713, so the second spot, (30,700), lies near its lower left corner, far
        // from the start button.
        return s.pixel(at(centreOf(Control::ButStart1, k))) != Black && s.pixel(at(scaled({30, 700}, k))) != Black;
    })) << "the start panel never showed";
}

// Straight from the server: xdotool reports the frame's place once a
// window manager has reparented the window.
void RealWindow::readGeometry()
{
    // xdotool prints window ids as decimal numbers, which are the server's own ids. When the
    // attributes can't be read, origin and client keep their former values.
    const Window w = wid.toULong();
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(x_, w, &attributes))
        return;
    int x = 0, y = 0;
    Window child = 0;
    // The attributes give a place relative to the parent, which is the frame under a window
    // manager. Translating the window's own (0,0) to the root gives the client area's place on the
    // screen in both cases.
    XTranslateCoordinates(x_, w, DefaultRootWindow(x_), 0, 0, &x, &y, &child);
    origin = QPoint(x, y);
    client = QSize(attributes.width, attributes.height);
}

void RealWindow::closeWindow()
{
    if (platform == Platform::Wayland) {
        // The close button sits at the right end of the 30-pixel title bar.
        const int screenWidth = DisplayWidth(x_, DefaultScreen(x_));
        // Half the title bar above the client area is its middle row. On a screen 1280 wide with
        // the origin at y = 30 the click lands at (1262,15). This counts on a window that reaches
        // the screen's right edge.
        pointTo({screenWidth - 18, origin.y() - 15});
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        return;
    }
    // WM_DELETE_WINDOW asks the program to close itself, so it can still put up a question or
    // save; destroying the window from here would cut it off instead. Format 32 means the data is
    // read as longs.
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = wid.toULong();
    ev.xclient.message_type = XInternAtom(x_, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(x_, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(x_, ev.xclient.window, False, NoEventMask, &ev);
    // Xlib buffers requests, and no reply is awaited here, so without the flush the message could
    // stay in this process.
    XFlush(x_);
}

void RealWindow::stopProgram()
{
    program.stop();
}

// Only asks for the end and doesn't wait, so the test can watch how the program takes it. On X11
// the null x_ tells TearDown that the connection is closed, and grab and the waits built on it
// can't be used afterwards. On Wayland the X server stays up and they still work.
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
    // The program must still be running: processId is 0 otherwise, and kill takes 0 as the
    // caller's own process group.
    ASSERT_EQ(::kill(static_cast<pid_t>(program->processId()), sig), 0);
}


// A control's place is relative to its parent, so the offsets are added up until a negative parent
// marks the window itself. A control at left 10 and 101 wide in a panel at left 200 has its centre
// at 10 + 50 + 200 = 260.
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

// Each level is scaled on its own before the offsets are added. Scaling the summed design place
// once could round to another pixel than the nested places do.
QRect RealWindow::placeOf(Control c, double k)
{
    const ControlSpec& s = layoutOf(c);
    QRect r = scaledGeometry(s, k);
    for (int parent = s.parent; parent >= 0;) {
        const ControlSpec& ps = layoutOf(static_cast<Control>(parent));
        r.translate(scaledGeometry(ps, k).topLeft());
        parent = ps.parent;
    }
    return r;
}

QPoint RealWindow::scaled(QPoint design, double k)
{
    return {int(deviceEdge(design.x(), k)), int(deviceEdge(design.y(), k))};
}

// Takes window coordinates, not screen ones. The pointer goes back to Neutral afterwards, so it
// doesn't stay on the control and later keys reach the window.
void RealWindow::clickAt(QPoint windowPoint)
{
    pointTo(at(windowPoint));
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    rest();
}

// Uses the design place, so it fits only k = 1. At another scale, pass placeOf(c, k).center() to
// clickAt.
void RealWindow::click(Control c)
{
    clickAt(centreOf(c));
}

// The names are pressed one after another, 20 ms apart, and a name such as ctrl+a is one chord. No
// window is named, so the keys go wherever the input focus is.
void RealWindow::keys(const QStringList& names)
{
    xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} + names);
}

void RealWindow::type(const QString& text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

// With Neutral at (1150,760) this goes to (1110,720) in the window, so the rest() that follows in
// waitForStartPanel is a real movement and not a move to the same spot.
void RealWindow::movePointerIn()
{
    pointTo(at(Neutral) - QPoint(40, 40));
    QThread::msleep(50);
}

void RealWindow::rest()
{
    pointTo(at(Neutral));
}

// Trimming is turned off so that blanks at the ends of the title can be checked; just the line end
// that xdotool adds is cut.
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

// Take `before` ahead of the action that opens the window, or the new one is already in it. The
// list is read at least once, even with a timeout of 0. If several windows are new, which one is
// returned is open, as a QSet has no order.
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
    // True when the server's pixels already lie in memory as QImage's RGB32 has them on a
    // little-endian machine, so whole rows can be copied. This matters because the waits grab the
    // screen again and again.
    const bool direct = img->bits_per_pixel == 32 && img->red_mask == 0xFF0000 && img->green_mask == 0xFF00
                        && img->blue_mask == 0xFF && img->byte_order == LSBFirst;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        if (direct) {
            // The source row is found by bytes_per_line, which may include padding, while only the
            // w * 4 bytes of pixels are copied.
            std::memcpy(line, img->data + static_cast<std::ptrdiff_t>(y) * img->bytes_per_line,
                        static_cast<std::size_t>(w) * 4);
            // The server leaves the top byte open. It has to be 0xFF, or comparisons with colours
            // such as Black (0xFF000000) would fail.
            for (int x = 0; x < w; ++x)
                line[x] |= 0xFF000000;
        } else {
            for (int x = 0; x < w; ++x) {
                // XGetPixel deals with pixel size and byte order. The shifts expect red from bit
                // 16 and green from bit 8: 0xF0A010 becomes red 240, green 160, blue 16.
                const unsigned long p = XGetPixel(img, x, y);
                line[x] = qRgb(int((p & img->red_mask) >> 16), int((p & img->green_mask) >> 8),
                               int(p & img->blue_mask));
            }
        }
    }
    XDestroyImage(img);
    return out;
}

// The grab is stored before it is tested, so after a success `shot` is the very image that passed.
// The test comes before the time check, so it runs at least once. A program that has ended stops
// the wait early, as its picture won't change any more.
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

// Each change restarts the quiet timer, while the other limits the whole wait. With the default
// 300 ms at least eight grabs in a row, 40 ms apart, have to be equal. It doesn't look at the
// program, so the screen also settles after that has ended.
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

// Runs the tool to its end in the session's environment. An empty result can mean no output, a
// tool that didn't start or one that ran out of time; the exit code isn't looked at.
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
        // The null check comes first because the conditions read pixels without asking whether
        // there is an image. With no grab, each expectation counts as failed.
        if (shot.isNull() || !e.holds(shot))
            out.append(e.what);
    }
    return out.join(QStringLiteral("; "));
}

QString RealWindow::waitForAll(const std::vector<Expect>& expectations, int timeoutMs)
{
    // The result is dropped on purpose: checking the last grab once more gives the names of those
    // that failed, or an empty string after a success.
    waitFor([&](const QImage& s) { return failing(s, expectations).isEmpty(); }, timeoutMs);
    return failing(shot, expectations);
}

RealWindow::Expect RealWindow::surfaceColour(QPoint p, QRgb colour, const QString& what)
{
    // The screen point is worked out now and copied into the check, so the origin must be known
    // before and the window must not move after. With the origin at (0,30), surface pixel (10,20)
    // is screen pixel (18,58); the message keeps (10,20).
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
                        // Only the exact colour counts, so a pixel blended with its background is
                        // no match.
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
        // The bounds check makes a spot at the screen's edge fail instead of reading outside the
        // image. A line one pixel wide, upright or level, covers at most three of the five pixels.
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
                // Both end rows are read. With top below bottom no row is, and the check holds.
                for (int y = a.y(); y <= b.y(); ++y) {
                    if (shot.pixel(a.x(), y) == colour)
                        return false;
                }
                return true;
            }};
}
