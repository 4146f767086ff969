// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/menus/earmenu.h"

#include "app/menus/windowcommand.h"
#include "ear/curvesound.h"
#include "ear/tone.h"
#include "session/session.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QWidget>

namespace {

// Makes the lesson audible. Sentences go through say(), which puts them in an invisible status
// widget and, once speech runs, also hands them to the sound device. The constructor ties five
// actions to keys and member functions, while after() turns a finished step into sentence, earcon
// and tone. The device is loaded on first demand and may be null. soundOpen_ and speaking_ become
// true only with a device present, so they are tested before it is used. The constructor picks
// these keys by index, so their order matters.
constexpr QKeyCombination EarKeys[] = {Qt::CTRL | Qt::Key_T, Qt::CTRL | Qt::Key_K, Qt::CTRL | Qt::Key_D,
                                       Qt::CTRL | Qt::Key_R, Qt::CTRL | Qt::Key_I};
// The desktop's keys for a context menu: Shift+F10 (Shift left out, as
// commandKey leaves it out) and the menu key.
constexpr QKeyCombination MenuKeys[] = {QKeyCombination(Qt::Key_F10), QKeyCombination(Qt::Key_Menu)};

// A status line for screen readers only: it has no size, so it never
// paints, and its name is the last sentence; every new name is an event
// on the accessibility bus.
// Orca speaks a status bar's name changes only when it has the focus, but
// it speaks a notification as soon as it shows: the status holds one,
// shown anew with each sentence.
class Notice : public QWidget {
public:
    explicit Notice(QWidget* parent) : QWidget(parent)
    {
        setGeometry(0, 0, 0, 0);
        setFocusPolicy(Qt::NoFocus);
    }
};

class LiveStatus : public QWidget {
public:
    explicit LiveStatus(QWidget* parent) : QWidget(parent), notice_(new Notice(this))
    {
        // The static runs the installation once, however many status widgets are made; the comma
        // expression only supplies a value to initialise it with.
        static const bool factory = (QAccessible::installFactory(&LiveStatus::accessible), true);
        Q_UNUSED(factory);
        setObjectName(QStringLiteral("Ansage"));
        setGeometry(0, 0, 0, 0);
        setFocusPolicy(Qt::NoFocus);
        notice_->hide();
    }
    void announce(const QString& text)
    {
        setAccessibleName(text);
        // Showing a widget that is already visible does nothing, so without this hide the second
        // sentence would raise no new show event.
        notice_->hide();
        notice_->setAccessibleName(text);
        notice_->show();
    }

private:
    static QAccessibleInterface* accessible(const QString&, QObject* object)
    {
        // Qt asks the factory about other objects too, and null leaves those to the next factory.
        // Neither class here has Q_OBJECT, so the class name passed in cannot tell them from a
        // plain QWidget; the casts can.
        if (auto* w = dynamic_cast<LiveStatus*>(object))
            return new QAccessibleWidget(w, QAccessible::StatusBar);
        if (auto* w = dynamic_cast<Notice*>(object))
            return new QAccessibleWidget(w, QAccessible::Notification);
        return nullptr;
    }

    Notice* notice_;
};

// None gives an empty text, which soundOrWhy stores as its reason when the output did open.
QString problemText(SoundDevice::Problem p)
{
    switch (p) {
    case SoundDevice::Problem::NoModule:
        return QCoreApplication::translate("EarMenu", "Die Tonausgabe (Qt Multimedia) fehlt.");
    case SoundDevice::Problem::NoDevice:
        return QCoreApplication::translate("EarMenu", "Kein Audiogerät gefunden, kein Sound-Server erreichbar.");
    case SoundDevice::Problem::NotStarted:
        return QCoreApplication::translate("EarMenu", "Die Tonausgabe ließ sich nicht starten.");
    case SoundDevice::Problem::NoSpeech:
        return QCoreApplication::translate("EarMenu", "Keine Sprachausgabe gefunden (speech-dispatcher).");
    case SoundDevice::Problem::None:
        break;
    }
    return QString();
}

}  // namespace

// Both this object and the status become children of the window, which deletes them. addCommand
// relies on that parent, so it must not change.
EarMenu::EarMenu(QWidget* window, QWidget* pictureBox, Session& core, std::function<void()> refreshDescription)
    : QObject(window), core_(core), refreshDescription_(std::move(refreshDescription)), status_(new LiveStatus(window))
{
    tone_ = addCommand(QT_TRANSLATE_NOOP("EarMenu", "Ton"), EarKeys[0], &EarMenu::switchTone);
    tone_->setCheckable(true);
    curve_ = addCommand(QT_TRANSLATE_NOOP("EarMenu", "Kurve anhören"), EarKeys[1], &EarMenu::playCurve);
    derivative_ = addCommand(QT_TRANSLATE_NOOP("EarMenu", "Ableitung anhören"), EarKeys[2], &EarMenu::playDerivative);
    speech_ = addCommand(QT_TRANSLATE_NOOP("EarMenu", "Vorlesen"), EarKeys[3], &EarMenu::switchSpeech);
    speech_->setCheckable(true);
    where_ = addCommand(QT_TRANSLATE_NOOP("EarMenu", "Wo bin ich?"), EarKeys[4], &EarMenu::tellWhere);
    addMenuSection(this, pictureBox, {tone_, curve_, derivative_, speech_, where_});
    // The picture takes no focus, so its menu opens from anywhere in the window.
    addWindowCommand(this, window, QString(), {QKeySequence(Qt::SHIFT | Qt::Key_F10), QKeySequence(Qt::Key_Menu)},
                     [pictureBox] {
                         const QPoint middle = pictureBox->rect().center();
                         // The event can live on the stack because sendEvent returns only after it
                         // was handled; a posted event would outlive it. It carries the middle of
                         // the picture, as a key press has no mouse position.
                         QContextMenuEvent open(QContextMenuEvent::Keyboard, middle, pictureBox->mapToGlobal(middle));
                         QCoreApplication::sendEvent(pictureBox, &open);
                     });
}

EarMenu::~EarMenu() = default;

QAction* EarMenu::addCommand(const char* text, QKeyCombination key, void (EarMenu::*run)())
{
    auto* window = static_cast<QWidget*>(parent());
    // QT_TRANSLATE_NOOP only marks the literals for the translation tools; the lookup happens
    // here, with the same context name.
    return addWindowCommand(this, window, QCoreApplication::translate("EarMenu", text), {key},
                            [this, run] { (this->*run)(); });
}

// A key added to EarKeys is recognised here at once, but does nothing until the constructor binds
// it to a command.
bool EarMenu::isEarKey(const QKeyEvent& event)
{
    const QKeyCombination pressed = commandKey(event);
    for (QKeyCombination k : EarKeys)
        if (k == pressed)
            return true;
    for (QKeyCombination k : MenuKeys)
        if (k == pressed)
            return true;
    return false;
}

// The caller must take `before` ahead of the step and call this afterwards, since core_ is read
// here as the new state.
void EarMenu::after(const Moment& before, Attempt tried)
{
    const Announcement a = announce(before, core_, tried);
    if (tried == Attempt::Check)
        refreshDescription_();
    if (!a.text.isEmpty())
        say(a.text);
    // soundOpen_ stays true once the output has opened, so earcons are still played after the tone
    // is switched off. Before the tone or a curve was first asked for, there are none.
    if (soundOpen_ && a.cue != Earcon::None) {
        const std::vector<float> mono = earconSamples(a.cue);
        std::vector<float> stereo;
        stereo.reserve(2 * mono.size());
        // Each sample is doubled for left and right: 0.2, -0.1 becomes 0.2, 0.2, -0.1, -0.1.
        for (float v : mono)
            stereo.insert(stereo.end(), {v, v});
        device_->playOnce(std::move(stereo));
    }
    followSlope();
}

QString EarMenu::lastSentence() const
{
    return status_->accessibleName();
}

void EarMenu::say(const QString& text)
{
    static_cast<LiveStatus*>(status_)->announce(text);
    // Both conditions count: the engine has answered and the user still wants speech. Otherwise
    // the sentence reaches only the status.
    if (speaking_ && speech_->isChecked())
        device_->say(text);
}

// Marking the device as tried keeps loadSoundDevice from replacing it. The other flags describe
// the previous device and start again; a late speech answer from that one finds speechOpening_
// false and is dropped.
void EarMenu::useDevice(std::unique_ptr<SoundDevice> device)
{
    device_ = std::move(device);
    deviceTried_ = true;
    soundOpen_ = false;
    speaking_ = false;
    speechOpening_ = false;
    speech_->setChecked(false);
}

void EarMenu::followSlope()
{
    // With the tone unchecked, NAN is passed in place of a pitch.
    if (soundOpen_)
        device_->setTone(tone_->isChecked() ? pitchOf(slopeHeard(core_.s)) : NAN);
}

// Loading is attempted once and a null result is remembered, but opening the output is tried again
// on each call until it succeeds. `why` stays untouched if the output was already open.
SoundDevice* EarMenu::soundOrWhy(QString& why)
{
    if (!deviceTried_) {
        deviceTried_ = true;
        device_ = loadSoundDevice();
    }
    if (!device_) {
        why = problemText(SoundDevice::Problem::NoModule);
        return nullptr;
    }
    if (!soundOpen_) {
        const SoundDevice::Problem p = device_->openSound();
        soundOpen_ = p == SoundDevice::Problem::None;
        why = problemText(p);
    }
    return soundOpen_ ? device_.get() : nullptr;
}

void EarMenu::switchTone()
{
    QString why;
    // The action has already toggled when this runs, so checked means "switch on". Switching off
    // skips soundOrWhy and thus never loads a device.
    if (tone_->isChecked() && !soundOrWhy(why)) {
        tone_->setChecked(false);
        tone_->setText(QCoreApplication::translate("EarMenu", "Ton (nicht möglich: %1)").arg(why));
        say(QCoreApplication::translate("EarMenu", "Kein Ton möglich: %1").arg(why));
        return;
    }
    // Also removes the reason that an earlier failure left in the label.
    tone_->setText(QCoreApplication::translate("EarMenu", "Ton"));
    followSlope();
    say(tone_->isChecked() ? QCoreApplication::translate("EarMenu", "Ton an.") : QCoreApplication::translate("EarMenu", "Ton aus."));
}

void EarMenu::switchSpeech()
{
    // Each switch gets its own number. On, off, on gives 1, 2, 3: an answer to request 1 that
    // arrives during request 3 does not match and is ignored.
    const int asked = ++speechAsked_;
    speaking_ = false;
    speechOpening_ = false;
    if (!speech_->isChecked()) {
        speech_->setText(QCoreApplication::translate("EarMenu", "Vorlesen"));
        say(QCoreApplication::translate("EarMenu", "Vorlesen aus."));
        return;
    }
    if (!deviceTried_) {
        deviceTried_ = true;
        device_ = loadSoundDevice();
    }
    if (!device_) {
        speechOpened(SoundDevice::Problem::NoModule);
        return;
    }
    // Set before openSpeech, because the callback may run inside that call and checks this flag.
    speechOpening_ = true;
    device_->openSpeech([this, asked](SoundDevice::Problem p) {
        if (asked == speechAsked_ && speechOpening_)
            speechOpened(p);
    });
    // Still true only if no answer has come yet; otherwise "wird gestartet" would follow the
    // result.
    if (speechOpening_)
        say(QCoreApplication::translate("EarMenu", "Vorlesen wird gestartet …"));
}

void EarMenu::speechOpened(SoundDevice::Problem p)
{
    speechOpening_ = false;
    if (p != SoundDevice::Problem::None) {
        speech_->setChecked(false);
        speech_->setText(QCoreApplication::translate("EarMenu", "Vorlesen (nicht möglich: %1)").arg(problemText(p)));
        say(QCoreApplication::translate("EarMenu", "Vorlesen nicht möglich: %1").arg(problemText(p)));
        return;
    }
    // Set before say(), so that "Vorlesen an." is itself spoken.
    speaking_ = true;
    speech_->setText(QCoreApplication::translate("EarMenu", "Vorlesen"));
    say(QCoreApplication::translate("EarMenu", "Vorlesen an."));
}

void EarMenu::playCurve()
{
    if (!lessonRunning(core_)) {
        say(QCoreApplication::translate("EarMenu", "Noch keine Lektion, noch keine Kurve."));
        return;
    }
    play(functionPoints(core_.s), QCoreApplication::translate("EarMenu", "Die Kurve von x = %1 bis %2.")
                                      .arg(QLocale().toString(core_.s.XMin), QLocale().toString(core_.s.XMax)));
}

void EarMenu::playDerivative()
{
    // Outside Momentanmodus, or without a lesson, the list stays empty and gets the same answer as
    // a derivative with no points entered.
    const std::vector<CurvePoint> points = lessonRunning(core_) && core_.s.Momentanmodus
        ? tracedPoints(core_.s) : std::vector<CurvePoint>{};
    if (points.empty()) {
        say(QCoreApplication::translate("EarMenu", "Noch keine Punkte der Ableitung eingetragen."));
        return;
    }
    play(points, QCoreApplication::translate("EarMenu", "Die eingetragene Ableitung, Punkte: %1.").arg(points.size()));
}

void EarMenu::play(const std::vector<CurvePoint>& points, const QString& sentence)
{
    QString why;
    SoundDevice* device = soundOrWhy(why);
    if (!device) {
        say(QCoreApplication::translate("EarMenu", "Kein Ton möglich: %1").arg(why));
        return;
    }
    device->playOnce(curveSamples(points, viewOf(core_.s), core_.s.Xo));
    say(sentence);
}

void EarMenu::tellWhere()
{
    say(whereAmI(core_));
}
