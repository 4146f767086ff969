// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/startpicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QResource>
#include <cmath>

namespace {

// Paints a winter scene in layers from back to front: sky and sun, mountains, slope, spray and
// skier, so later layers cover earlier ones. The painters share one QPainter and work in fixed 640
// by 360 coordinates; makeStartPicture sets the scale once for them all. They leave the pen off
// for the next painter, or restore the painter's state. At scale 1 startPicture wraps the built-in
// pixels if they pass its checks, and otherwise has the scene drawn.
void paintSky(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, 220);
    sky.setColorAt(0, QColor(18, 78, 170));
    sky.setColorAt(1, QColor(120, 180, 235));
    p.fillRect(0, 0, StartPictureWidth, StartPictureHeight, sky);
    QRadialGradient sun(560, 50, 40);
    sun.setColorAt(0, QColor(255, 255, 230));
    sun.setColorAt(1, QColor(255, 255, 230, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(560, 50), 40, 40);
}

// Far peaks with snow caps and the shaded side of each peak.
void paintMountains(QPainter& p)
{
    // Each row holds left foot, summit and right foot. The feet at y 330 lie below the slope's
    // upper edge, which runs from 300 to 120, so paintSlope hides them.
    const QPointF peaks[][3] = {
        {{-40, 330}, {90, 70}, {250, 330}},
        {{100, 330}, {270, 40}, {450, 330}},
        {{320, 330}, {470, 90}, {640, 330}},
        {{500, 330}, {610, 110}, {720, 330}},
    };
    for (const auto& pk : peaks) {
        p.setBrush(QColor(104, 118, 140));
        p.drawPolygon(pk, 3);
        const QPointF top = pk[1];
        // The snow reaches 35 % down each flank, with a notch 30 below the summit: on the first
        // peak its lower edge runs from (44.5, 161) through (90, 100) to (146, 161).
        const QPointF cap[] = {top, top + (pk[0] - top) * 0.35, top + QPointF(0, 30), top + (pk[2] - top) * 0.35};
        p.setBrush(QColor(246, 249, 255));
        p.drawPolygon(cap, 4);
        const QPointF shade[] = {top, top + QPointF(0, 30), top + (pk[2] - top) * 0.35};
        p.setBrush(QColor(200, 212, 230));
        p.drawPolygon(shade, 3);
    }
}

// The slope falls from the upper right to the lower left.
void paintSlope(QPainter& p)
{
    QPainterPath slope;
    slope.moveTo(0, 300);
    slope.cubicTo(200, 250, 420, 160, 640, 120);
    slope.lineTo(640, 360);
    slope.lineTo(0, 360);
    slope.closeSubpath();
    QLinearGradient snow(0, 120, 0, 360);
    snow.setColorAt(0, QColor(252, 253, 255));
    snow.setColorAt(1, QColor(205, 220, 240));
    p.setBrush(snow);
    p.drawPath(slope);
    // Tracks left in the powder.
    p.setBrush(Qt::NoBrush);
    // With a brush set, drawPath would also fill the area between the curve and the straight line
    // joining its ends.
    p.setPen(QPen(QColor(170, 190, 220), 2));
    QPainterPath track;
    track.moveTo(620, 160);
    track.cubicTo(560, 200, 500, 190, 440, 230);
    track.cubicTo(400, 255, 360, 250, 330, 262);
    p.drawPath(track);
    p.setPen(Qt::NoPen);
}

// The remainders scatter the flakes without a random generator, so every run gives the same
// picture: i = 3 lands at (351, 274) with radius 5 and alpha 159.
void paintSpray(QPainter& p)
{
    for (int i = 0; i < 60; ++i) {
        const double x = 330 + (i * 37 % 90);
        const double y = 245 + (i * 23 % 40);
        const double r = 2 + (i * 7 % 6);
        p.setBrush(QColor(255, 255, 255, 120 + (i * 13 % 120)));
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

void paintSkier(QPainter& p)
{
    p.save();
    // Moving before rotating makes the figure turn about (300, 250); the negative angle is
    // counterclockwise on screen and lifts the right end of the skis towards the rising slope.
    p.translate(300, 250);
    p.rotate(-14);
    p.setPen(QPen(QColor(30, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-38, 34), QPointF(42, 34));  // skis
    p.drawLine(QPointF(-30, 42), QPointF(48, 42));
    p.setPen(QPen(QColor(60, 60, 60), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-14, -18), QPointF(-44, 30));  // poles
    p.drawLine(QPointF(18, -14), QPointF(30, 36));
    p.setPen(QPen(QColor(20, 40, 90), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-4, 8), QPointF(-12, 24));  // legs, knees bent
    p.drawLine(QPointF(-12, 24), QPointF(-2, 36));
    p.drawLine(QPointF(6, 8), QPointF(6, 24));
    p.drawLine(QPointF(6, 24), QPointF(14, 38));
    p.setPen(QPen(QColor(210, 30, 30), 12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -20), QPointF(2, 8));  // jacket
    p.setPen(QPen(QColor(210, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-2, -14), QPointF(-14, -18));  // arms
    p.drawLine(QPointF(4, -14), QPointF(18, -14));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(QPointF(0, -30), 7, 7);
    p.setBrush(QColor(250, 200, 0));
    p.drawChord(QRectF(-8, -39, 16, 16), 0, 180 * 16);  // cap
    p.restore();
}

}  // namespace

QImage makeStartPicture(double scale)
{
    QImage img(int(std::lround(StartPictureWidth * scale)), int(std::lround(StartPictureHeight * scale)),
               QImage::Format_RGB32);
    // Where the scaled width or height rounds up, the last column or row is
    // only partly covered and blends with what lies below: black, as a new
    // image's memory used to be, never whatever that memory held before.
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (scale != 1.0)
        p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    paintSky(p);
    paintMountains(p);
    paintSlope(p);
    paintSpray(p);
    paintSkier(p);
    return img;
}

QImage startPicture(double scale)
{
    if (scale == 1.0) {
        const QResource drawn(QStringLiteral(":/app/startpicture.rgb32"));
        constexpr qint64 bytes = qint64(StartPictureWidth) * StartPictureHeight * 4;
        // The image reads the resource's memory directly, so a shorter resource would be read past
        // its end and compressed bytes would appear as pixels; either case falls through to
        // drawing.
        if (drawn.isValid() && drawn.size() == bytes && drawn.compressionAlgorithm() == QResource::NoCompression)
            return QImage(drawn.data(), StartPictureWidth, StartPictureHeight, StartPictureWidth * 4,
                          QImage::Format_RGB32);
    }
    return makeStartPicture(scale);
}
