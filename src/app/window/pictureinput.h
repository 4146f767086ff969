// SPDX-License-Identifier: GPL-3.0-or-later
// Mouse, touch and wheel on the picture's paint box, handed to the core's
// direct input: drag the skier or the second point, zoom by wheel notch or
// pinch. The pointer shows an open hand over a point it can take and a
// closed hand while it holds one.
#pragma once

#include "ear/announce.h"
#include "lesson/directinput.h"

#include <QObject>
#include <QPointF>
#include <QString>
#include <functional>

class QTouchEvent;
class QWheelEvent;
class QWidget;
class QtUi;
struct Session;

class PictureInput : public QObject {
public:
    // `designScale` gives k, so widget pixels / k are design pixels; while
    // `busy` (a ride, an open message) the picture takes no input; every
    // step a drag or a notch takes runs through `heard`.
    PictureInput(QWidget* box, Session& core, QtUi& ui, std::function<double()> designScale,
                 std::function<bool()> busy, HeardStep heard);

    DragPoint held() const { return held_; }
    // The note of the last drag a refused step ended; empty if none.
    QString lastNote() const { return lastNote_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool press(QPointF pos);
    void move(QPointF pos);
    void release(QPointF pos);
    void hover(QPointF pos);
    bool wheel(QWheelEvent* event);
    bool touch(QTouchEvent* event);
    void pinch(QTouchEvent* event);
    void zoomLevels(int levels);
    void endDrag(const QString& note, QPointF pos);
    QPointF design(QPointF pos) const { return pos / designScale_(); }

    QWidget* box_;
    Session& core_;
    QtUi& ui_;
    std::function<double()> designScale_;
    std::function<bool()> busy_;
    HeardStep heard_;
    DragPoint held_ = DragPoint::None;
    double grabOffset_ = 0;  // design pixels from the point's column to the pointer
    NotchCounter notches_;
    PinchLevels pinch_;
    bool pinching_ = false;
    QString lastNote_;
};
