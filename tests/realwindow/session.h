// SPDX-License-Identifier: GPL-3.0-or-later
// The built program in a real window: its own Xvfb server, real clicks and
// keys through xdotool (XTEST), screen pixels read straight from the server.
// On Wayland the program is a client of a weston compositor that the test
// starts nested in that server (its x11 backend), so the same input and
// screen reading reach it.
#pragma once

#include "base/ui.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

struct _XDisplay;

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// Stops the process it owns whatever happens to the test.
class Child {
public:
    ~Child() { stop(); }
    QProcess& operator*() { return p_; }
    QProcess* operator->() { return &p_; }
    void stop();

private:
    QProcess p_;
};

enum class Platform { X11, Wayland };

inline void PrintTo(Platform p, std::ostream* os)
{
    *os << (p == Platform::Wayland ? "Wayland" : "X11");
}

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program in the given locale and waits for its window (with
    // a window manager: until the window has its maximised place).
    void launch(const QString& locale = QStringLiteral("C.UTF-8"));
    // Reads the window's place and client size on the screen.
    void readGeometry();
    // Closes the window as a window manager would (on Wayland: a click on
    // the close button of the title bar that Qt draws).
    void closeWindow();
    void stopProgram();
    // The desktop goes away under the program: the compositor, on X11 the
    // server (after this test's own connection to it is closed).
    void endDisplay();
    // Sends a Unix signal to the program.
    void signalProgram(int sig);
    // Waits for the end of the program; false when it still runs.
    bool waitForExit(int timeoutMs = 10000) { return program->waitForFinished(timeoutMs); }
    // A modal message covers part of the drawing surface with the dialog's
    // face colour, which the picture never uses.
    bool messageShown(const QImage& s) const;
    bool waitForMessage() { return waitFor([this](const QImage& s) { return messageShown(s); }); }

    // Window coordinates of a control's centre (panel offsets added).
    static QPoint centreOf(Control c);
    // The same at design scale k, and a control's whole place.
    static QPoint centreOf(Control c, double k) { return placeOf(c, k).center(); }
    static QRect placeOf(Control c, double k);
    // Window point of a design point at scale k.
    static QPoint scaled(QPoint design, double k);
    // Screen point of a window point / of a drawing-surface pixel.
    QPoint at(int x, int y) const { return origin + QPoint(x, y); }
    QPoint at(QPoint p) const { return at(p.x(), p.y()); }
    QPoint surf(QPoint p) const { return at(8 + p.x(), 8 + p.y()); }
    QRect surfaceRect() const { return QRect(surf({0, 0}), QSize(833, 706)); }
    QRect windowRect() const { return QRect(origin, QSize(1184, 774)); }

    // Real input through xdotool; the pointer then rests at `neutral`.
    void click(Control c);
    void clickAt(QPoint windowPoint);
    void keys(const QStringList& names);
    void type(const QString& text);
    void rest();
    // Moves the pointer over the window's plain face.
    void movePointerIn();
    // Moves the pointer to a screen point, on Wayland with both pointers
    // pinned first (see session_wayland.cpp): never while a button is held.
    void pointTo(QPoint screenPoint);

    QString title();
    QSet<QString> visibleWindows();
    // A new visible window appeared since `before`; empty after the timeout.
    QString waitForNewWindow(const QSet<QString>& before, int timeoutMs = 5000);
    bool waitForWindowGone(const QString& wid, int timeoutMs = 5000);

    // The whole screen.
    QImage grab();
    // Polls the screen until `done` holds for a grab; the last grab is kept
    // in `shot`. False after the timeout.
    bool waitFor(const std::function<bool(const QImage&)>& done, int timeoutMs = 5000);
    // The screen stopped changing for `quietMs`; false after the timeout.
    bool settle(int quietMs = 300, int timeoutMs = 5000);

    // Pixel of the last grab at a drawing-surface position.
    QRgb surfPixel(QPoint p) const { return shot.pixel(surf(p)); }

    // One thing the screen must show, checked on a grab.
    struct Expect {
        QString what;
        std::function<bool(const QImage&)> holds;
    };
    // Polls until every expectation holds; returns the ones that still
    // fail on the last grab (empty when all hold).
    QString waitForAll(const std::vector<Expect>& expectations, int timeoutMs = 5000);
    static QString failing(const QImage& shot, const std::vector<Expect>& expectations);

    Expect surfaceColour(QPoint p, QRgb colour, const QString& what);
    // A 1-pixel curve passes the pixel or one of its eight neighbours.
    Expect greenNear(QPoint p, const QString& what);
    // The pixel and its four neighbours are blue: a filled area, not a grid line.
    bool bluePatch(const QImage& shot, QPoint p) const;
    // No pixel of the colour in the column between the rows (inclusive).
    Expect columnFree(int x, int top, int bottom, QRgb colour, const QString& what);

    // Click into the edit box, replace its text, press "Steigung prüfen".
    void answer(const QString& text);
    // Right end of the dark text in a verdict label; -1 when it is empty.
    int textRight(const QImage& s, Control label) const;
    // Where a verdict label's text ends when it shows `text`.
    static int expectedRight(Control label, const QString& text);
    // The label shows exactly this text, judged by where its ink ends.
    Expect verdict(Control label, const QString& text);

    QString tool(const QString& name, const QStringList& args, int timeoutMs = 10000, bool trim = true);
    QString xdotool(const QStringList& args) { return tool(QStringLiteral("xdotool"), args); }

    // Width x height x depth of the server's screen; a fixture may change it
    // and the platform before SetUp.
    QString screenSize = QStringLiteral("1280x1024x24");
    // Run openbox, as a desktop would: it maximises the window and gives
    // it a title bar. The design scale the window is expected at is `k`.
    bool windowManager = false;
    double k = 1.0;
    QStringList programArgs;
    QSize client;  // the window's client size, from readGeometry
    Platform platform = Platform::X11;
    QTemporaryDir tmp;
    QString display;
    QProcessEnvironment env;
    QPoint origin;
    QString wid;
    QImage shot;
    Child server;
    Child wm;
    Child compositor;
    Child program;

private:
    bool startServer();
    bool startWindowManager();
    bool openDisplay();
    bool startCompositor();
    static bool writeCompositorConfig(const QString& path);
    QProcessEnvironment programEnvironment() const;
    // The window's client area on a weston screen: its top-left pixel of the
    // window face, below the title bar.
    bool findWaylandOrigin();
    void waitForStartPanel();
    _XDisplay* x_ = nullptr;
};

// Colours of the picture.
inline constexpr QRgb Black = 0xFF000000;
inline constexpr QRgb Yellow = 0xFFFFFF00;
inline constexpr QRgb Green = 0xFF008000;
inline constexpr QRgb Blue = 0xFF0000FF;
// The window's face colour, and Qt's own of a message dialog (and, on
// Wayland, of the title bar Qt draws).
inline constexpr QRgb Face = 0xFFF0F0F0;
inline constexpr QRgb DialogFace = 0xFFEFEFEF;
