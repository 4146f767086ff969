// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/qtui.h"

#include "app/window/captionfit.h"
#include "app/window/controls.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QThread>
#include <utility>

// Carries out the core's UI calls on the window's widgets, looked up by control number in the
// array the window owns. attach must come before any other call, as the lookups go through its
// pointers. Asking for a control not built yet builds the rest, except in setCaption, which keeps
// the text until controlsBuilt hands it over. Messages and ride frames run Qt's event loop inside
// the call, so messageOpen_ and stopped_ guard them.
void QtUi::attach(QWidget* window, const std::array<QWidget*, ControlCount>* controls,
                  std::function<void()> buildRest)
{
    window_ = window;
    controls_ = controls;
    buildRest_ = std::move(buildRest);
}

QWidget* QtUi::widget(Control c) const
{
    const auto i = static_cast<std::size_t>(c);
    if (!(*controls_)[i] && buildRest_)
        buildRest_();
    // Read again from the array, because buildRest_ fills the window's own entries and returns
    // nothing.
    return (*controls_)[i];
}

void QtUi::controlsBuilt()
{
    for (std::size_t i = 0; i < keptCaptions_.size(); ++i) {
        // The slot is emptied as its text is taken, so a kept text is set once.
        if (keptCaptions_[i])
            setCaption(static_cast<Control>(i), *std::exchange(keptCaptions_[i], std::nullopt));
    }
}

void QtUi::setCaption(Control c, const QString& text)
{
    // Creation texts (OnCreate) of a control not built yet wait for it.
    if (!(*controls_)[static_cast<std::size_t>(c)]) {
        // A later text replaces an earlier one; only the last is set.
        keptCaptions_[static_cast<std::size_t>(c)] = text;
        return;
    }
    QWidget* w = widget(c);
    if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setText(text);
        fitLabel(l);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(text);
        fitCaption(b);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
    } else if (auto* p = dynamic_cast<Panel*>(w)) {
        p->setCaption(text);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setPlainText(text);
    }
    w->setAccessibleName(text);
}

QString QtUi::caption(Control c) const
{
    // For a control put off, this lookup builds it and sets its kept text first, so the caption
    // read is the current one.
    QWidget* w = widget(c);
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* p = dynamic_cast<Panel*>(w))
        return p->caption();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->toPlainText();
    return QString();
}

void QtUi::clearList(Control list)
{
    if (auto* l = qobject_cast<QListWidget*>(widget(list)))
        l->clear();
}

void QtUi::addLine(Control list, const QString& line)
{
    if (auto* l = qobject_cast<QListWidget*>(widget(list)))
        l->addItem(line);
}

QStringList QtUi::lines(Control list) const
{
    QStringList out;
    if (auto* l = qobject_cast<QListWidget*>(widget(list))) {
        for (int i = 0; i < l->count(); ++i)
            out.append(l->item(i)->text());
    }
    return out;
}

void QtUi::showMessage(const QString& text)
{
    if (stopped_)
        return;
    // A held message opens no dialog and leaves the focus alone. Only the latest is kept.
    if (holdMessages_) {
        heldMessage_ = text;
        return;
    }
    // Set while the dialog's own event loop runs, so that the picture takes no input behind it.
    messageOpen_ = true;
    if (messageHook_)
        messageHook_(text);
    else
        QMessageBox::information(window_, QStringLiteral("Talwedler"), text, QMessageBox::Ok);
    messageOpen_ = false;
    // Taking the activation back from the dialog puts the focus on the key list.
    focus(Control::ListBoxTaste);
}

void QtUi::setEnabled(Control c, bool on)
{
    widget(c)->setEnabled(on);
}

void QtUi::setVisible(Control c, bool on)
{
    widget(c)->setVisible(on);
}

void QtUi::setChecked(Control radio, bool on)
{
    // Setting the state in code emits toggled but not clicked, so the handlers the window ties to
    // clicked do not run.
    if (auto* b = qobject_cast<QAbstractButton*>(widget(radio)))
        b->setChecked(on);
}

void QtUi::focus(Control c)
{
    widget(c)->setFocus(Qt::OtherFocusReason);
}

void QtUi::setWindowCaption(const QString& text)
{
    window_->setWindowTitle(text);
}

QString QtUi::windowCaption() const
{
    return window_->windowTitle();
}

void QtUi::describePicture()
{
    QWidget* box = widget(Control::ZeichenFlaeche1);
    // Screen readers hear of a change only when there is one.
    if (describe_) {
        const QString text = describe_();
        if (text != box->accessibleDescription())
            box->setAccessibleDescription(text);
    }
}

void QtUi::surfaceChanged()
{
    describePicture();
    // Only asks for a paint: several changes in one handler are drawn together once the event loop
    // runs again.
    widget(Control::ZeichenFlaeche1)->update();
}

void QtUi::rideFrame()
{
    // Once stopped, the remaining frames return at once, with no paint and no pause.
    if (stopped_)
        return;
    // The words go with the skier, not only once the ride is over.
    describePicture();
    // Paints at once, since the ride keeps control between frames and an update would wait.
    widget(Control::ZeichenFlaeche1)->repaint();
    // Let paint events through; clicks and keys wait until the ride is over.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The test also keeps a negative pause from turning into a huge unsigned one. A pause of 50
    // allows at most 20 frames a second.
    if (ridePauseMs_ > 0)
        QThread::msleep(static_cast<unsigned long>(ridePauseMs_));
}
