// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/pictureinput.h"

#include "app/window/qtui.h"
#include "session/session.h"

#include <QLineF>
#include <QMouseEvent>
#include <QToolTip>
#include <QTouchEvent>
#include <QWheelEvent>
#include <QWidget>

// Filters the paint box's events and turns them into steps on the core. A left drag runs through
// press, move and release, with held_ naming the point in between, and a single finger takes the
// same path. Wheel notches and a two-finger pinch both end in zoomLevels. The steps that change
// the lesson go through heard_, and busy_ is asked before each of them.
PictureInput::PictureInput(QWidget* box, Session& core, QtUi& ui, std::function<double()> designScale,
                           std::function<bool()> busy, HeardStep heard)
    : QObject(box), box_(box), core_(core), ui_(ui), designScale_(std::move(designScale)),
      busy_(std::move(busy)), heard_(std::move(heard))
{
    box_->setMouseTracking(true);
    box_->setAttribute(Qt::WA_AcceptTouchEvents);
    box_->installEventFilter(this);
}

bool PictureInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        return e->button() == Qt::LeftButton && press(e->position());
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (held_ == DragPoint::None)
            hover(e->position());
        else
            move(e->position());
        // Read after move, which may have ended the drag: the event then passes on to the box like
        // a plain hover.
        return held_ != DragPoint::None;
    }
    case QEvent::MouseButtonRelease: {
        auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() != Qt::LeftButton || held_ == DragPoint::None)
            return false;
        release(e->position());
        return true;
    }
    case QEvent::Wheel:
        return wheel(static_cast<QWheelEvent*>(event));
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return touch(static_cast<QTouchEvent*>(event));
    default:
        return false;
    }
}

// Takes the point under the pointer; a press elsewhere does nothing.
bool PictureInput::press(QPointF pos)
{
    if (busy_() || held_ != DragPoint::None)
        return false;
    const QPointF at = design(pos);
    held_ = hitTest(core_, at);
    if (held_ == DragPoint::None)
        return false;
    // Keeps the point from jumping under the pointer. Pressed at design x 204 with the point's
    // column at 200, the offset is 4; a move to 254 then asks for column 250.
    grabOffset_ = at.x() - pointColumn(core_, held_);
    lastNote_.clear();
    box_->setCursor(Qt::ClosedHandCursor);
    return true;
}

void PictureInput::move(QPointF pos)
{
    if (busy_())
        return;
    // The commands' own messages become the note: no box per step.
    ui_.holdMessages(true);
    DragOutcome out;
    // The step runs before heard_ returns, so `out` is filled in when it is read below.
    heard_([&] {
        out = dragTo(core_, held_, design(pos).x() - grabOffset_);
        // A pointer move within one step is no attempt: it says nothing.
        return out.steps > 0 || out.refused ? Attempt::Move : Attempt::Other;
    });
    // The last key of the same way would be refused: say so, as it would.
    if (out.refused && out.steps > 0)
        heard_([] { return Attempt::Move; });
    ui_.holdMessages(false);
    const QString said = ui_.takeHeldMessage();
    // A message the command itself gave wins over the general note.
    if (out.refused)
        endDrag(said.isEmpty() ? refusedStepNote(out) : said, pos);
}

void PictureInput::release(QPointF pos)
{
    // The drag goes to the final position first, while held_ still names the point. Only then may
    // hover choose the cursor for a free pointer.
    move(pos);
    held_ = DragPoint::None;
    hover(pos);
}

void PictureInput::hover(QPointF pos)
{
    if (!busy_() && hitTest(core_, design(pos)) != DragPoint::None)
        box_->setCursor(Qt::OpenHandCursor);
    else
        box_->unsetCursor();
}

void PictureInput::endDrag(const QString& note, QPointF pos)
{
    // The button may still be down. With held_ cleared, further moves only hover, and a new press
    // is needed to take the point again.
    held_ = DragPoint::None;
    lastNote_ = note;
    box_->unsetCursor();
    QToolTip::showText(box_->mapToGlobal(pos.toPoint()), note, box_);
}

bool PictureInput::wheel(QWheelEvent* event)
{
    if (!lessonRunning(core_))
        return false;
    // Swallowed before notches_ sees it, so turns made meanwhile are not made up later.
    if (busy_() || held_ != DragPoint::None || pinching_)
        return true;
    zoomLevels(notches_.add(event->angleDelta().y()));
    return true;
}

void PictureInput::zoomLevels(int levels)
{
    // Levels of -3 make three single steps of -1. busy_ is asked again before each, since a step
    // may leave a message open.
    for (int i = 0; i < std::abs(levels) && !busy_(); ++i)
        heard_([&] {
            zoomNotch(core_, levels > 0 ? 1 : -1);
            return Attempt::Move;
        });
}

// One finger drags as the mouse does; a second one turns it into a pinch.
bool PictureInput::touch(QTouchEvent* event)
{
    if (!lessonRunning(core_))
        return false;
    const auto& points = event->points();
    const bool ending = event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel;
    if (ending) {
        if (held_ != DragPoint::None && !points.isEmpty())
            release(points.first().position());
        held_ = DragPoint::None;
        pinching_ = false;
        return true;
    }
    // The second finger drops a held point where it is, without a release. pinching_ then stays
    // set until the touch ends, so a finger left over from a pinch does not drag.
    if (points.size() >= 2) {
        held_ = DragPoint::None;
        pinch(event);
    } else if (points.size() == 1 && !pinching_) {
        const QPointF pos = points.first().position();
        if (event->type() == QEvent::TouchBegin)
            press(pos);
        else if (held_ != DragPoint::None)
            move(pos);
    }
    return true;
}

void PictureInput::pinch(QTouchEvent* event)
{
    const auto& points = event->points();
    // In design pixels, so a pinch counts alike at every window scale: 300 widget pixels at scale
    // 1.5 are 200.
    const double distance = QLineF(points[0].position(), points[1].position()).length() / designScale_();
    if (!pinching_) {
        pinching_ = true;
        box_->unsetCursor();
        // The first distance is only the reference; zooming starts with the next update.
        pinch_.start(distance);
        return;
    }
    if (!busy_())
        zoomLevels(pinch_.update(distance));
}
