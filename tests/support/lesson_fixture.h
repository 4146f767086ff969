// SPDX-License-Identifier: GPL-3.0-or-later
// A Session with a recording UI, before a lesson or with lesson 1 or 2 started,
// plus small helpers the navigation and lesson tests share.
#pragma once

#include "lesson/check.h"
#include "lesson/choice.h"
#include "lesson/lessonstart.h"
#include "math/numbers.h"
#include "math/slope.h"
#include "recorder.h"
#include "session/session.h"

#include <QLocale>
#include <QString>

struct LessonCore {
    // lesson 0: start phase, no lesson yet.
    explicit LessonCore(int lesson = 0)
    {
        if (lesson == 1)
            ButStart1Click(c);
        else if (lesson == 2)
            ButStart2Click(c);
    }

    ProgramState& s() { return c.s; }

    // Types text into the edit box and presses "Steigung prüfen".
    void check(const QString& typed)
    {
        ui.setCaption(Control::EditSteigung, typed);
        ButSteigungPruefenClick(c);
    }
    void check(double answer) { check(generalNumberText(answer)); }
    // The slope an answer is judged against.
    void checkCorrect() { check(slopeJudged(c.s)); }

    // Types an own function (and its range) into the function panel and
    // takes it with OK.
    void chooseOwn(const QString& formula, const QString& von = QString(), const QString& bis = QString())
    {
        ButFunktionAuswaehlenClick(c);
        FuClick(c, OwnFunctionNumber);
        ui.setCaption(Control::EditFormel, formula);
        ui.setCaption(Control::EditVon, von);
        ui.setCaption(Control::EditBis, bis);
        ButFuClick(c);
    }

    QString verdict() const { return ui.caption(Control::Erfolgsmeldung1); }
    QStringList log() const { return ui.lines(Control::ListBox1); }

    RecorderUi ui;
    Session c{ui};
};

// Sets the default locale for one test and restores it afterwards.
class LocaleGuard {
public:
    explicit LocaleGuard(const QLocale& l) : old_(QLocale()) { QLocale::setDefault(l); }
    ~LocaleGuard() { QLocale::setDefault(old_); }
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    QLocale old_;
};
