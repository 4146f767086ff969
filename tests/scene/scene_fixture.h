// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson's starting state without the lesson code, on an offscreen surface.
#pragma once

#include "session/view.h"
#include "base/state.h"
#include "scene/plotview.h"
#include "draw/surface.h"
#include "math/functions.h"
#include "navigation/initialview.h"
#include "math/numbers.h"
#include "scene/scene.h"
#include "scene/skier.h"
#include "session/session.h"
#include "lessonplot.h"

#include <QRect>
#include <gtest/gtest.h>

// Each colour has full alpha, because px() and the checks on pen, fill and font colours set those
// top bits before comparing. A constant without them would never match.
inline constexpr QRgb Black = 0xFF000000;
inline constexpr QRgb Yellow = 0xFFFFFF00;
inline constexpr QRgb Orange = 0xFFFA8C00;
inline constexpr QRgb White = 0xFFFFFFFF;
inline constexpr QRgb Red = 0xFFFF0000;
inline constexpr QRgb Green = 0xFF008000;
inline constexpr QRgb Blue = 0xFF0000FF;

// Every test gets its own surface and state. A test sets the state, draws on z, then reads back
// pixels and recorded texts.
class SceneTest : public ::testing::Test {
protected:
    Surface z;
    ProgramState s;

    // Lesson 1 starts on function 1, lesson 2 on function 2.
    void start(int lesson)
    {
        placeLessonPlot(s);
        s.Momentanmodus = lesson == 2;
        s.FunktionsNummer = lesson == 2 ? 2 : 1;
        // Step level 7 is the one the panel of lesson 1 shows as 0.5.
        s.SchrittStufe = 7;
        BereichsInit(s);
        TalwedlerInit(s);
        // Only the counts are emptied; old entries stay in the lists but lie beyond the count.
        // Calling start() again in a loop therefore gives each case an empty list.
        s.LoesungenAnzahl = {};
        s.GrenzeProXo = 4;
        s.GrenzeGuthaben = 6;
        s.Guthaben = 0;
        s.ComputerRechnet = false;
        // With both lengths 0 the slope label shows the numbers unpadded.
        s.LaengeX = s.LaengeXo = 0;
        s.TalwedlerSichtbar = true;
        s.VerlaengerungSichtbar = true;
    }

    // The whole picture as a command handler draws it, with its texts recorded.
    void drawPicture()
    {
        z.clear();
        z.clearRecord();
        z.setRecording(true);
        // The argument is evaluated first, so the picture is drawn before keepPicture gets its
        // geometry.
        keepPicture(s, GeschwindigkeitEinzeichnen(z, s, true));
    }

    // A black surface and a recording, for drawing one layer alone.
    void blackSurface()
    {
        z.setPenColor(Black);
        z.Kasten(0, 0, z.width(), z.height(), Black);
        z.clearRecord();
        z.setRecording(true);
    }

    QRgb px(int x, int y) const { return z.pixel(x, y) | 0xFF000000; }

    // Returns the first recorded text equal to t in full, spaces included, so "X=" does not find
    // "X= ". Null means the text was not drawn, which some tests expect.
    const TextRecord* text(const QString& t) const
    {
        for (const TextRecord& r : z.recordedTexts())
            if (r.text == t) return &r;
        return nullptr;
    }

    // Both edges of r belong to it: QRect(0, 0, 833, 706) covers columns 0 to 832 and rows 0 to
    // 705. Parts of r off the surface are skipped, not counted.
    int count(QRgb c, QRect r) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (x >= 0 && y >= 0 && x < z.width() && y < z.height() && px(x, y) == c) ++n;
        return n;
    }

    // These helpers read the current state, so expected places and values must be worked out after
    // start() and any later change to s.
    int nx(long double x) const { return NormX(s, x); }
    int ny(long double y) const { return NormY(s, y); }
    long double f(long double x) const { return Zuweisung(s, 1, x); }
    long double fp(long double x) const { return Zuweisung(s, 2, x); }
};

// Expects a recorded text at a place and mode.
#define EXPECT_TEXT_AT(t, ex, ey, emode)                                     \
    do {                                                                     \
        const TextRecord* rec_ = text(t);                                    \
        ASSERT_NE(rec_, nullptr) << "missing text: " << QString(t).toStdString(); \
        EXPECT_EQ(rec_->x, (ex)) << QString(t).toStdString();                \
        EXPECT_EQ(rec_->y, (ey)) << QString(t).toStdString();                \
        EXPECT_EQ(rec_->mode, (emode)) << QString(t).toStdString();          \
    } while (0)
