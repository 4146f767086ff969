// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson by ear: the sentence after each command in an accessible live
// status, and in the picture's context menu "Ton" (Ctrl+T), "Kurve anhören"
// (Ctrl+K), "Ableitung anhören" (Ctrl+D), "Vorlesen" (Ctrl+R) and "Wo bin
// ich?" (Ctrl+I); Shift+F10 or the menu key opens that menu. Sound and
// speech are off until asked for; their module is loaded then.
#pragma once

#include "app/sound/sounddevice.h"
#include "ear/announce.h"
#include "ear/curvesound.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QKeyEvent;
class QWidget;
struct Session;

class EarMenu : public QObject {
public:
    EarMenu(QWidget* window, QWidget* pictureBox, Session& core, std::function<void()> refreshDescription);
    ~EarMenu() override;

    static bool isEarKey(const QKeyEvent& event);

    // After a handler: says what changed, with its earcon, and moves the tone.
    void after(const Moment& before, Attempt tried);
    // The last sentence said, as the live status holds it.
    QString lastSentence() const;
    QWidget* status() const { return status_; }
    // Uses this device instead of the module's (tests listen this way).
    void useDevice(std::unique_ptr<SoundDevice> device);

    QAction* toneAction() const { return tone_; }
    QAction* curveAction() const { return curve_; }
    QAction* derivativeAction() const { return derivative_; }
    QAction* speechAction() const { return speech_; }
    QAction* whereAction() const { return where_; }

private:
    QAction* addCommand(const char* text, QKeyCombination key, void (EarMenu::*run)());
    void say(const QString& text);
    void switchTone();
    void switchSpeech();
    void speechOpened(SoundDevice::Problem p);
    void playCurve();
    void playDerivative();
    // Plays a curve's points in the picture's view, then says the sentence.
    void play(const std::vector<CurvePoint>& points, const QString& sentence);
    void tellWhere();
    // The sound module's device with its output open; null when it cannot
    // sound, then `why` says so.
    SoundDevice* soundOrWhy(QString& why);
    void followSlope();

    Session& core_;
    std::function<void()> refreshDescription_;
    QWidget* status_;
    QAction* tone_;
    QAction* curve_;
    QAction* derivative_;
    QAction* speech_;
    QAction* where_;
    std::unique_ptr<SoundDevice> device_;
    bool deviceTried_ = false;
    bool soundOpen_ = false;
    // Speech speaks only once its engine answered; an answer to an earlier
    // switch (switched off since) is not announced.
    bool speaking_ = false;
    bool speechOpening_ = false;
    int speechAsked_ = 0;
};
