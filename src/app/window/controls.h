// SPDX-License-Identifier: GPL-3.0-or-later
// The widget kinds of the main window that Qt has no ready match for, and
// the one helper that makes any control from its layout row.
#pragma once

#include "app/window/designscale.h"
#include "app/window/layout.h"

#include <QAbstractButton>
#include <QFrame>
#include <QImage>
#include <QWidget>
#include <future>

class QLabel;
class Surface;

// Shows the drawing surface; it never takes the focus and keeps its picture
// when covered or minimised, because it only copies the surface image.
class PaintBox : public QWidget {
public:
    PaintBox(const Surface* surface, QWidget* parent);
    // The size of the surface's picture in this screen's logical pixels;
    // empty for a box that is never drawn on.
    QSize pictureSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Surface* surface_ = nullptr;  // nullptr: a box that is never drawn on
};

// A button that only shows a picture, centred and clipped; no focus.
class PictureButton : public QAbstractButton {
public:
    explicit PictureButton(QWidget* parent);
    void setPicture(const QImage& picture);
    // The start picture drawn at `scale` device pixels per design pixel
    // (the design scale times the screen's pixel ratio); nothing when it
    // already is. At any scale but 1 it is drawn on another thread, while
    // the window places and paints the rest; the button's paint waits for it.
    void drawPictureAt(double scale);
    // The picture shown, once drawn.
    const QImage& picture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    std::future<QImage> drawing_;
    double pictureScale_ = 0;  // of the start picture drawn last
};

// A raised panel with its caption centred (hidden behind its children when
// they cover it).
class Panel : public QFrame {
public:
    explicit Panel(QWidget* parent);
    void setCaption(const QString& text);
    QString caption() const { return caption_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

// Makes the widget for one layout row with its place, text, font, colour
// and initial state. The surface is used by the first paint box only.
QWidget* createControl(const ControlSpec& row, QWidget* parent, const Surface* surface);

// Puts the control of a layout row where its scale puts it: place, size
// and font (a row without a font of its own follows the window's font); a
// button's font shrinks where its caption would not fit. The drawing
// surface's box takes the size of the surface's picture.
void placeControl(QWidget* w, const ControlSpec& row, const ScaledControl& at);

// A label keeps its designed size but grows to show a longer caption.
void fitLabel(QLabel* label);

// The window's font at this pixel height.
QFont windowFont(int pixelSize);

// The font of a layout row at this pixel height (its designed one where
// none is given), with the display faces mapped to loaded fonts.
QFont fontFor(const FontSpec& font, int pixelSize = 0);
