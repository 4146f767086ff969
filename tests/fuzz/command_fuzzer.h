// SPDX-License-Identifier: GPL-3.0-or-later
// The command fuzzer: seeded random sequences of every command a student
// has, with the state's invariants. Shared by the invariant test and the
// lesson file round trip.
#pragma once

#include "base/keystate.h"
#include "lesson/check.h"
#include "lesson/choice.h"
#include "lesson/commands.h"
#include "lesson/directinput.h"
#include "lesson/lessonstart.h"
#include "math/functions.h"
#include "math/numbers.h"
#include "math/ownfunction.h"
#include "math/slope.h"
#include "navigation/moves.h"
#include "recorder.h"
#include "scene/scene.h"
#include "seed_corpus.h"
#include "session/session.h"
#include "state_checks.h"
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace {

// Sanitized code is many times slower: the time limit holds for the normal build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif
// The most processor time one command may take.
constexpr double CommandLimitMs = 50;

// Processor time of this thread: other work on the machine does not count.
double threadMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

constexpr int SixKeys[] = {vk::Right, vk::Left, vk::Up, vk::Down, vk::PageUp, vk::PageDown};

// Texts a student might type, beside the right answer and its neighbours.
const QString OddAnswers[] = {
    QString(),
    QStringLiteral(" "),
    QStringLiteral("   "),
    QStringLiteral("abc"),
    QStringLiteral("1e400"),
    QStringLiteral("-1e400"),
    QStringLiteral("1e-400"),
    QStringLiteral("nan"),
    QStringLiteral("NaN"),
    QStringLiteral("inf"),
    QStringLiteral("-inf"),
    QStringLiteral("-0"),
    QStringLiteral("+0"),
    QStringLiteral("0"),
    QStringLiteral("1,5"),
    QStringLiteral("1.5"),
    QStringLiteral("-2,25"),
    QStringLiteral(" 3 "),
    QStringLiteral("1.000,5"),
    QStringLiteral("1,000.5"),
    QStringLiteral(",5"),
    QStringLiteral("5,"),
    QStringLiteral("--1"),
    QStringLiteral("1E-5"),
    QStringLiteral("1e5"),
    QStringLiteral("1E"),
    QStringLiteral("e5"),
    QStringLiteral("1.7976931348623157e308"),
    QStringLiteral("4.9e-324"),
    QStringLiteral("\t7\n"),
    QStringLiteral("\u00A01"),
    QStringLiteral("٣"),
    QString(10000, QLatin1Char('9')),
    QStringLiteral("0,") + QString(10000, QLatin1Char('1')),
    QString(10000, QLatin1Char(' ')),
};

// Formulas a teacher might type, with gaps, poles, kinks, huge values and
// mistakes; random ones are built from these pieces as well.
const char* const Formulas[] = {
    "0,5*x^2 - 2", "sin(x)", "sin(x)*e^(-x/5)", "1/x", "sqrt(x)", "ln(x)", "tan(x)", "abs(x)",
    "1/(x-0,1)^2", "x^300", "100*x^2", "e^x", "2^x", "abs(x-1)", "1/(x^2-4)", "e^(e^x)", "sqrt(-x^2)", "0*x", "x/0", "1e308*x", "sin(1/x)",
    "(x>0)*1", "x<0 ? -1 : 1", "floor(x)", "sinn(x)", "2x", "x*", "", "(((x", "ä", "x^^2",
};
const char* const Pieces[] = {
    "x", "1", "0,5", "2", "-", "+", "*", "/", "^", "(", ")", "sin(", "cos(", "tan(", "ln(", "log(",
    "sqrt(", "abs(", "exp(", "e", "pi", "1e300", "0", ";", ",", " ", "x^x", "1/x", "?", ":",
};

// The recorder, with a look at every frame of the ride as it is shown.
class FrameWatchingUi : public RecorderUi {
public:
    std::function<void()> onFrame;
    void rideFrame() override
    {
        RecorderUi::rideFrame();
        if (onFrame)
            onFrame();
    }
};

class Fuzzer {
public:
    Session& core() { return c_; }
    // How many commands the last step ran, each with its picture: a drag
    // runs one per grid step, everything else counts as one.
    int lastPictures() const { return lastPictures_; }
    // A solver sequence mostly moves, answers right, zooms and centres, so
    // the solution lists and the zoom levels reach their limits.
    Fuzzer(unsigned seed, bool solver, bool own) : rng_(seed), solver_(solver), ownSolver_(own)
    {
        c_.ZeichenFlaeche1.setRecording(true);
        ui_.onFrame = [this] { frameBroken_ += ownPictureViolations(c_, "ride frame: "); };
    }
    Fuzzer(Fuzzer&& other) = delete;

    // One random command; returns its name for the failure report.
    std::string step()
    {
        if (ui_.messages.size() > 64)
            ui_.messages.clear();
        lastPictures_ = 1;
        frameBroken_.clear();
        c_.ZeichenFlaeche1.clearRecord();
        if (solver_ && lessonRunning(c_))
            return solverStep();
        const int n = pick(0, 99);
        // Lesson start is rare, so sequences spend a while before the lesson.
        if (n < 2)
            return call("ButStart1", ButStart1Click);
        if (n < 4)
            return call("ButStart2", ButStart2Click);
        if (n < 5)
            return call("ButFahren", ButFahrenClick);
        if (n < 18)
            return keys();
        if (n < 32)
            return answer();
        switch (pick(0, 22)) {
        case 0: return call("ButRechts", ButRechtsClick);
        case 1: return call("ButLinks", ButLinksClick);
        case 2: return call("ButPunkteAuseinander", ButPunkteAuseinanderClick);
        case 3: return call("ButPunkteZusammen", ButPunkteZusammenClick);
        case 4: return call("ButZoomen", ButZoomenClick);
        case 5: return call("ButZurueckZoomen", ButZurueckZoomenClick);
        case 6: return call("ButTalwedler", ButTalwedlerClick);
        case 7: return call("ButVerlaengerung", ButVerlaengerungClick);
        case 8: return call("ButAusgangsposition", ButAusgangspositionClick);
        case 9: return call("ButZentrieren", ButZentrierenClick);
        case 10: return call("ButRunden", ButRundenClick);
        case 11: return call("ButSpiegeln", ButSpiegelnClick);
        case 12: return call("EditSteigung", EditSteigungClick);
        case 13: return call("ButFunktionWaehlen", ButFunktionAuswaehlenClick);
        case 14: {
            const int f = pick(0, 7);  // 0 and 7 are no radio button
            if (f == OwnFunctionNumber)
                return typeFormula();
            FuClick(c_, f);
            std::string name = "Fu" + std::to_string(f);
            if (pick(0, 2) > 0)
                name += " + " + call("ButOK", ButFuClick);
            return name;
        }
        case 15: return call("ButOK", ButFuClick);
        case 16: return pick(0, 1) ? call("ButHilfe", ButHilfeClick) : typeFormula();
        case 17: return pick(0, 1) ? call("ButHilfeZurueck", ButHilfeZurueckClick) : typeFormula();
        case 18: return call("ButRechts", ButRechtsClick);   // moves are the common case
        case 19: return call("ButPunkteZusammen", ButPunkteZusammenClick);
        case 20: return drag();
        case 21: return wheel();
        default: return call("ButZoomen", ButZoomenClick);
        }
    }

    std::string solverStep()
    {
        // Every other solver works on an own function.
        if (ownSolver_ && c_.s.FunktionsNummer != OwnFunctionNumber)
            return typeFormula(true);
        const int n = pick(0, 99);
        if (n < 35)
            return answer(true);
        if (n < 55)
            return call("ButRechts", ButRechtsClick);
        if (n < 60)
            return call("ButLinks", ButLinksClick);
        if (n < 67)
            return call("ButPunkteAuseinander", ButPunkteAuseinanderClick);
        if (n < 74)
            return call("ButPunkteZusammen", ButPunkteZusammenClick);
        if (n < 80)
            return call("ButZentrieren", ButZentrierenClick);
        if (n < 86)
            return call("ButZoomen", ButZoomenClick);
        if (n < 89)
            return call("ButZurueckZoomen", ButZurueckZoomenClick);
        if (n < 91)
            return call("ButSpiegeln", ButSpiegelnClick);
        if (n < 93)
            return call("ButRunden", ButRundenClick);
        if (n < 94)
            return call("ButAusgangsposition", ButAusgangspositionClick);
        if (n < 96)
            return drag();
        if (n < 97)
            return wheel();
        return keys();
    }

    // A press somewhere on the picture and a drag to a column on it or
    // beyond its sides, as the window would pass them on.
    std::string drag()
    {
        const QPointF press(pick(-50, 880), pick(-50, 750));
        const DragPoint p = hitTest(c_, press);
        const int column = pick(-200, 1030);
        const DragOutcome out = dragTo(c_, p, column);
        lastPictures_ = std::max(1, out.steps);
        return "drag (" + std::to_string(int(press.x())) + "," + std::to_string(int(press.y())) + ") to "
               + std::to_string(column) + ": " + std::to_string(out.steps) + " steps";
    }

    std::string wheel()
    {
        const int direction = pick(0, 1) ? 1 : -1;
        zoomNotch(c_, direction);
        return direction > 0 ? "wheel away" : "wheel toward";
    }

    // Every invariant of the state and of the ride's frames; empty when all hold.
    std::string broken() const
    {
        std::string why = stateViolations(c_);
        return lessonRunning(c_) ? why + frameBroken_ : why;
    }

    bool running() const { return lessonRunning(c_); }
    bool panelOpen() const { return ui_.at(Control::PanelGroupFu).visible; }

    // The state's main values, for the failure report.
    std::string where() const
    {
        const ProgramState& s = c_.s;
        char text[256];
        std::snprintf(text, sizeof text, "function %d level %d Xo %.17g X %.17g x %.17g..%.17g y %.17g..%.17g",
                      s.FunktionsNummer, s.SchrittStufe, s.Xo, s.X, s.XMin, s.XMax, s.YMin, s.YMax);
        const QString formula = ownFormula(s);
        return formula.isEmpty() ? std::string(text) : std::string(text) + " f(x) = " + formula.toStdString();
    }

    // How far the sequence got, for the summary line.
    void note(int& maxLevel, int& maxSolutions, int& maxValues) const
    {
        const ProgramState& s = c_.s;
        maxLevel = std::max(maxLevel, s.SchrittStufe);
        for (int f = 1; f <= OwnFunctionNumber; ++f) {
            maxSolutions = std::max(maxSolutions, s.LoesungenAnzahl[f]);
            for (int i = 1; i <= s.LoesungenAnzahl[f] && i <= MaxLoesungen; ++i)
                maxValues = std::max(maxValues, s.Loesungen[f][i].Anzahl);
        }
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    std::string call(const char* name, void (*handler)(Session&))
    {
        handler(c_);
        return name;
    }

    // Presses a few of the six keys (some may still be down from before),
    // runs the key handler, lets go of some.
    std::string keys()
    {
        std::string name = "OnKeydown[";
        const int pressCount = pick(1, 6) == 1 ? pick(2, 6) : 1;
        for (int i = 0; i < pressCount; ++i) {
            const int k = SixKeys[pick(0, 5)];
            c_.keys.press(k);
            name += std::to_string(k) + " ";
        }
        OnKeydown(c_);
        for (int k : SixKeys)
            if (pick(0, 3) > 0)
                c_.keys.release(k);
        return name + "]";
    }

    // A formula from the list, or random pieces, and sometimes a range.
    QString randomFormula(bool usable)
    {
        if (usable)
            return QString::fromUtf8(Formulas[pick(0, 14)]);
        if (pick(0, 1) == 0)
            return QString::fromUtf8(Formulas[pick(0, static_cast<int>(std::size(Formulas)) - 1)]);
        QString t;
        for (int i = pick(1, 12); i > 0; --i)
            t += QString::fromUtf8(Pieces[pick(0, static_cast<int>(std::size(Pieces)) - 1)]);
        return t;
    }

    // Opens the panel, picks the own function, types and presses OK (the
    // panel may stay open with a message).
    std::string typeFormula(bool usable = false)
    {
        const QString formula = randomFormula(usable);
        const char* const bounds[] = {"", "", "", "-2", "0", "1", "-10", "0,5", "x", "1e300"};
        const QString von = QString::fromUtf8(bounds[pick(0, 9)]);
        const QString bis = QString::fromUtf8(bounds[pick(0, 9)]);
        ButFunktionAuswaehlenClick(c_);
        FuClick(c_, OwnFunctionNumber);
        ui_.setCaption(Control::EditFormel, formula);
        ui_.setCaption(Control::EditVon, von);
        ui_.setCaption(Control::EditBis, bis);
        if (pick(0, 3) == 0)
            EditFormelClick(c_);
        ButFuClick(c_);
        if (usable && c_.s.FunktionsNummer != OwnFunctionNumber) {
            // A range without values: the same formula on -5..5.
            ui_.setCaption(Control::EditVon, QString());
            ui_.setCaption(Control::EditBis, QString());
            ButFuClick(c_);
        }
        return "formula \"" + formula.toStdString() + "\" von \"" + von.toStdString() + "\" bis \""
               + bis.toStdString() + "\"";
    }

    // Types an answer into the edit box and checks it.
    std::string answer(bool mostlyRight = false)
    {
        if (pick(0, 3) == 0)
            EditSteigungClick(c_);
        const double right = slopeJudged(c_.s);
        QString typed;
        switch (mostlyRight && pick(0, 9) > 0 ? 0 : pick(0, 5)) {
        case 0:
        case 1: typed = generalNumberText(right); break;
        case 2: typed = generalNumberText(right).replace(QLatin1Char(','), QLatin1Char('.')); break;
        case 3: typed = generalNumberText(right + std::uniform_real_distribution<double>(-2e-4, 2e-4)(rng_)); break;
        default: typed = OddAnswers[pick(0, static_cast<int>(std::size(OddAnswers)) - 1)]; break;
        }
        ui_.setCaption(Control::EditSteigung, typed);
        ButSteigungPruefenClick(c_);
        return "answer \"" + typed.left(40).toStdString() + (typed.size() > 40 ? "...\"" : "\"");
    }

    std::mt19937 rng_;
    bool solver_;
    bool ownSolver_;
    FrameWatchingUi ui_;
    std::string frameBroken_;  // what the ride's frames broke
    int lastPictures_ = 1;
    Session c_{ui_};
};

}  // namespace
