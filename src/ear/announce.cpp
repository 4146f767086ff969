// SPDX-License-Identifier: GPL-3.0-or-later
#include "ear/announce.h"

#include <QCoreApplication>
#include <QLocale>

#include "math/functions.h"
#include "math/slope.h"
#include "texts/owntexts.h"
#include "scene/functionlabel.h"
#include "scene/scene.h"
#include "scene/valuepanel.h"
#include "session/session.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A number as a person reads it: six significant digits at most, in the
// language's form, no exponent for the values a lesson shows.
QString spoken(double v)
{
    // Covers NaN and both infinities, and has to come before the logarithm below, whose result is
    // cast to int.
    if (!std::isfinite(v))
        return QCoreApplication::translate("Announce", "kein Wert");
    // Zero is answered apart because log10(0) is minus infinity, which has no valid cast to int.
    // Negative zero compares equal and so loses its sign here.
    if (v == 0)
        return QLocale().toString(0);
    const double a = std::fabs(v);
    if (a >= 1e7 || a < 1e-6)
        return QLocale().toString(v, 'g', 6);
    // The digits before the point decide how many may follow it: 12.5 has floor(log10) = 1, so 4
    // decimals give 12.5000, trimmed below to 12.5. For 0.001234 the floor is -3 and 8 decimals
    // remain. The clamp keeps 1234567 at 0 decimals instead of -1, and very small values at 9.
    const int decimals = std::clamp(5 - static_cast<int>(std::floor(std::log10(a))), 0, 9);
    QString t = QLocale().toString(v, 'f', decimals);
    const QChar point = QLocale().decimalPoint().at(0);
    // Zeros are cut only behind a decimal point; without this test 1200000, written with 0
    // decimals, would lose the zeros that carry its size.
    if (t.contains(point)) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(point))
            t.chop(1);
    }
    return t;
}

// Curve 1 is f and curve 2 its derivative, as the callers here use them.
double fAt(const ProgramState& s, int curve, double x)
{
    return static_cast<double>(Zuweisung(s, curve, x));
}

QString slopeWords(const ProgramState& s, bool tangent)
{
    // While the slope is still the student's task, the sentence says so instead of giving the
    // answer away.
    return slopeValueShown(s, tangent) ? spoken(slopeShown(s)) : QCoreApplication::translate("Announce", "gesucht");
}

// Points, values and slope as the value panel and the triangle show them.
QString stateSentence(const ProgramState& s)
{
    // Lesson 2 is tested first, so its wording wins whether or not the points coincide. With
    // coinciding points in lesson 1, X and f(X) are left out, since they would only repeat Xo and
    // f(Xo).
    const bool tangent = punkteGleich(s);
    if (s.Momentanmodus)
        return QCoreApplication::translate("Announce", "Xo %1, f(Xo) %2, Steigung f'(Xo) %3")
            .arg(spoken(s.Xo), spoken(fAt(s, 1, s.Xo)), slopeWords(s, true));
    if (tangent)
        return QCoreApplication::translate("Announce", "Xo %1, f(Xo) %2, Steigung der Tangente %3")
            .arg(spoken(s.Xo), spoken(fAt(s, 1, s.Xo)), slopeWords(s, true));
    return QCoreApplication::translate("Announce", "Xo %1, X %2, f(Xo) %3, f(X) %4, Steigung der Sekante %5")
        .arg(spoken(s.Xo), spoken(s.X), spoken(fAt(s, 1, s.Xo)), spoken(fAt(s, 1, s.X)), slopeWords(s, false));
}

QString verdictOf(const Session& c)
{
    // The captions are laid out for the window; simplified() turns line breaks and runs of blanks
    // into single spaces, so they read as one sentence.
    const QString one = c.ui.caption(Control::Erfolgsmeldung1).simplified();
    const QString two = c.ui.caption(Control::Erfolgsmeldung2).simplified();
    return two.isEmpty() ? one : one + QLatin1Char(' ') + two;
}

// The picture drawn after the refused step has shown, and so taken, the
// reason: it keeps what it showed.
QString refusal(const Session& c)
{
    const SchrittHinweisArt why =
        c.s.SchrittHinweis != SchrittHinweisArt::Keiner ? c.s.SchrittHinweis : c.picture.stepNote;
    switch (why) {
    case SchrittHinweisArt::StelleUndefiniert:
        return QCoreApplication::translate("Announce", "Hier geht es nicht weiter: Dort hat f keinen Wert oder keine Steigung.");
    case SchrittHinweisArt::LueckeDazwischen:
        return QCoreApplication::translate("Announce", "Hier geht es nicht weiter: Dazwischen hat f keinen Wert.");
    case SchrittHinweisArt::Keiner:
        break;
    }
    // With no reason noted in either place, the step is put down to the edge of the visible range.
    return QCoreApplication::translate("Announce", "Hier geht es nicht weiter: Rand des Ausschnitts.");
}

bool samePlace(const Moment& a, const Moment& b)
{
    // Exact comparison is meant: both moments are copies of the same state, so a value no command
    // touched is equal to the bit. Credit, verdict and traced points are left out, as they do not
    // move the picture.
    return a.Xo == b.Xo && a.X == b.X && a.step == b.step && a.XMin == b.XMin && a.XMax == b.XMax
        && a.YMin == b.YMin && a.YMax == b.YMax && a.funktion == b.funktion && a.momentan == b.momentan;
}

bool signChanged(double before, double after)
{
    // NaN on either side, as before a lesson, never counts as a change. Neither does an exact 0:
    // from -0.5 to 0.5 is a change, from -0.5 to 0 is not.
    return std::isfinite(before) && std::isfinite(after) && (before < 0) != (after < 0) && before != 0
        && after != 0;
}

Announcement checked(const Moment& before, const Session& c, const Moment& now)
{
    QString text = QCoreApplication::translate("Announce", "%1 Guthaben %2.").arg(now.verdict).arg(now.credit);
    // Said only at the check that brings the take-over; later checks find the flag already set in
    // the earlier moment.
    if (now.computer && !before.computer)
        text += QLatin1Char(' ') + QCoreApplication::translate("Announce", "Der Computer übernimmt ab jetzt die Steigung.");
    // The derivative's points are numbered from 0 to AbleitungsAnzahl, so the total is one more:
    // an AbleitungsAnzahl of 20 means 21 points.
    if (now.traced != before.traced && c.s.Momentanmodus)
        text += QLatin1Char(' ') + QCoreApplication::translate("Announce", "Punkt der Ableitung eingetragen: %1 von %2.").arg(now.traced).arg(c.s.AbleitungsAnzahl + 1);
    const bool right = now.credit > before.credit || now.traced > before.traced;
    return {text, right ? Earcon::Right : Earcon::Wrong};
}

int markedPoints(const ProgramState& s)
{
    int n = 0;
    // The bound is inclusive, and the smaller of the two keeps the index inside the field.
    for (int i = 0; i <= std::min(s.AbleitungsAnzahl, MaxAbleitungsIndex); ++i)
        n += s.AbleitungsFeld[i].Markiert ? 1 : 0;
    return n;
}

}  // namespace

double slopeHeard(const ProgramState& s)
{
    // NaN travels on through pitchOf to toneSamples, which fades the tone out.
    if (!s.lessonStarted || s.FunktionsNummer < 1)
        return std::numeric_limits<double>::quiet_NaN();
    // With both points in one place the secant has no run to divide by, so lesson 1 takes the
    // derivative at Xo there too.
    if (s.Momentanmodus || punkteGleich(s))
        return fAt(s, 2, s.Xo);
    return slopeShown(s);
}

Moment momentOf(const Session& c)
{
    const ProgramState& s = c.s;
    // Everything is copied by value, so a moment taken before a step still holds the old state
    // once the step has changed the session.
    Moment m;
    m.running = lessonRunning(c);
    m.momentan = s.Momentanmodus;
    m.funktion = s.FunktionsNummer;
    m.Xo = s.Xo;
    m.X = s.X;
    m.step = s.Schrittweite;
    m.XMin = s.XMin;
    m.XMax = s.XMax;
    m.YMin = s.YMin;
    m.YMax = s.YMax;
    m.credit = s.Guthaben;
    m.computer = s.ComputerRechnet;
    m.traced = markedPoints(s);
    m.heard = m.running ? fAt(s, s.Momentanmodus ? 2 : 1, s.Xo) : std::numeric_limits<double>::quiet_NaN();
    m.verdict = verdictOf(c);
    return m;
}

Announcement announce(const Moment& before, const Session& c, Attempt tried)
{
    const Moment now = momentOf(c);
    if (!now.running)
        return {};
    // After a change of lesson or function, or a newly opened state, a comparison with the old
    // moment would mean nothing, so the whole situation is told.
    if (tried == Attempt::Open || !before.running || before.momentan != now.momentan || before.funktion != now.funktion)
        return {whereAmI(c)};
    // Must come before the comparison of places: a check leaves the points where they are and
    // would otherwise end there without a word.
    if (tried == Attempt::Check)
        return checked(before, c, now);
    // A move that left everything in place was refused and gets a reason and a buzz; any other
    // command without a visible effect stays silent.
    if (samePlace(before, now))
        return tried == Attempt::Move ? Announcement{refusal(c), Earcon::Refused} : Announcement{};
    QString text = stateSentence(c.s);
    // At most one lead sentence is added, the step width before the range. A change of the y range
    // alone gives just the state sentence.
    if (now.step != before.step && !c.s.Momentanmodus)
        text = QCoreApplication::translate("Announce", "Schrittweite %1. ").arg(spoken(now.step)) + text;
    else if (now.XMin != before.XMin || now.XMax != before.XMax)
        text = QCoreApplication::translate("Announce", "Ausschnitt x von %1 bis %2. ").arg(spoken(now.XMin), spoken(now.XMax)) + text;
    return {text, signChanged(before.heard, now.heard) ? Earcon::ZeroCrossed : Earcon::None};
}

QString verdictWords(const Session& c)
{
    const QString verdict = verdictOf(c);
    return verdict.isEmpty() ? QString() : QCoreApplication::translate("Announce", "Letzte Bewertung: %1 Guthaben %2.").arg(verdict).arg(c.s.Guthaben);
}

QString whereAmI(const Session& c)
{
    const ProgramState& s = c.s;
    if (!lessonRunning(c) || s.FunktionsNummer < 1)
        return QCoreApplication::translate("Announce", "Noch keine Lektion. Wähle eine der beiden Lektionen.");
    const QString own = ownFormula(s);
    const QString formula = own.isEmpty() ? formulaSpoken(s.FunktionsNummer) : QStringLiteral("f(x) = ") + own;
    QString text = (s.Momentanmodus ? QCoreApplication::translate("Announce", "Lektion 2, %1.") : QCoreApplication::translate("Announce", "Lektion 1, %1.")).arg(formula);
    text += QLatin1Char(' ') + stateSentence(s) + QLatin1Char('.');
    // The distance is spoken without sign: Xo = 2 and X = 1.5 give 0.5.
    if (!s.Momentanmodus)
        text += QLatin1Char(' ') + QCoreApplication::translate("Announce", "Delta x %1, Schrittweite %2.").arg(spoken(std::fabs(s.X - s.Xo)), spoken(s.Schrittweite));
    else
        text += QLatin1Char(' ') + QCoreApplication::translate("Announce", "%1 Punkte der Ableitung eingetragen.").arg(markedPoints(s));
    const QString verdict = verdictWords(c);
    // The verdict sentence already names the credit, so the credit stands alone only when there is
    // no verdict.
    return text + QLatin1Char(' ') + (verdict.isEmpty() ? QCoreApplication::translate("Announce", "Guthaben %1.").arg(s.Guthaben) : verdict);
}
