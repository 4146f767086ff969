// SPDX-License-Identifier: GPL-3.0-or-later
// The built program in a real X window: its own Xvfb server, real clicks and
// keys through xdotool (XTEST), screen pixels read straight from the server.
#pragma once

#include "core/ui.h"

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

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program in the given locale and waits for its window.
    void launch(const QString& locale = QStringLiteral("C.UTF-8"));
    // Closes the window as a window manager would and waits for the exit.
    void closeWindow();
    void stopProgram();

    // Window coordinates of a control's centre (panel offsets added).
    static QPoint centreOf(Control c);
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

    QString tool(const QString& name, const QStringList& args, int timeoutMs = 10000, bool trim = true);
    QString xdotool(const QStringList& args) { return tool(QStringLiteral("xdotool"), args); }

    // Width x height x depth of the server's screen; a fixture may change it
    // before SetUp.
    QString screenSize = QStringLiteral("1280x1024x24");
    QTemporaryDir tmp;
    QString display;
    QProcessEnvironment env;
    QPoint origin;
    QString wid;
    QImage shot;
    Child server;
    Child program;

private:
    bool startServer();
    bool openDisplay();
    _XDisplay* x_ = nullptr;
};

// Colours of the picture.
inline constexpr QRgb Black = 0xFF000000;
inline constexpr QRgb Yellow = 0xFFFFFF00;
inline constexpr QRgb Green = 0xFF008000;
inline constexpr QRgb Blue = 0xFF0000FF;
