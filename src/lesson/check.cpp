// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/check.h"
#include "lesson/taskwork.h"

#include <QCoreApplication>

#include "math/functions.h"
#include "math/numbers.h"
#include "math/ownfunction.h"
#include "math/slope.h"
#include "math/trace.h"
#include "session/session.h"
#include "session/status.h"

#include <cmath>

namespace {

// Judges the slope the student typed and keeps the books on it. A click reads the answer, compares
// it with the slope worked out from the state and sets the verdict captions. A correct answer is
// then recorded, which can raise the credit and hand the calculation over to the computer, before
// the list and the picture are renewed. Solutions are kept per function as a list of points sorted
// by the program's search, each with its values in rising order, and both lists count from 1.
enum class Outcome { Correct, Wrong, Undecided };

double readAnswer(Session& c)
{
    const std::optional<double> typed = readNumber(c.ui.caption(Control::EditSteigung));
    if (typed)
        return *typed;
    c.ui.showMessage(QCoreApplication::translate("Check", "Gib einen Zahlenwert ein, nutze für Dezimalzahlen ein Komma!"));
    return 0;
}

Outcome judge(Session& c, double answer)
{
    const ProgramState& s = c.s;
    // The slope of the present triangle, worked out from the state as the
    // picture works it out, of the function on the screen: a check never
    // depends on a redraw before it.
    const double shown = slopeJudged(s);
    const bool close = SlopeFunction::shown(s).accepts(answer, shown);
    // The same rule as the picture, so the verdict fits the slope shown.
    if (punkteGleich(s) && !s.Momentanmodus) {
        c.ui.setCaption(Control::Erfolgsmeldung1,
                        close ? QCoreApplication::translate("Check", "Könnte sein !") : QCoreApplication::translate("Check", "Unwahrscheinlich !"));
        c.ui.setCaption(Control::Erfolgsmeldung2, QString());
        // The click handler neither counts this as a try nor records a solution.
        return Outcome::Undecided;
    }
    if (close) {
        c.ui.setCaption(Control::Erfolgsmeldung1, QCoreApplication::translate("Check", "Richtig !"));
        c.ui.setCaption(Control::Erfolgsmeldung2, QString());
        return Outcome::Correct;
    }
    c.ui.setCaption(Control::Erfolgsmeldung1, QCoreApplication::translate("Check", "Stimmt nicht!"));
    c.ui.setCaption(Control::Erfolgsmeldung2, QCoreApplication::translate("Check", "Versuchs nochmal ..."));
    return Outcome::Wrong;
}

void takeOver(Session& c, const QString& text)
{
    // A task may forbid the take-over; then there is no message either, and the student goes on
    // calculating. Without a task it is always allowed.
    if (c.s.task && !c.s.task->takeOverAllowed)
        return;
    c.s.work.takeOverUsed = c.s.task != nullptr;
    c.ui.setWindowCaption(text);
    c.ui.showMessage(c.ui.windowCaption());
    c.s.ComputerRechnet = true;
    c.ui.setEnabled(Control::ButFahren, true);
}

void takeOverLesson1(Session& c)
{
    takeOver(c, QCoreApplication::translate("Check", "Du hast für Xo = %1 bisher %2 Steigungen richtig "
                                                     "berechnet. Der Computer übernimmt für dieses Xo ab "
                                                     "sofort die Berechnung der Steigung.")
                    .arg(generalNumberText(c.s.Xo), QString::number(c.s.GrenzeProXo)));
}

void takeOverLesson2(Session& c)
{
    takeOver(c, QCoreApplication::translate("Check", "Du hast bisher %1 Momentan-Steigungen richtig "
                                                     "berechnet. Der Computer übernimmt für diese Funktion "
                                                     "ab sofort die Berechnung der Momentan-Steigung.")
                    .arg(QString::number(c.s.GrenzeProXo)));
}

// Another value at a point already solved. A full entry takes no more.
void recordAtKnownPoint(Session& c, LoesungsEintrag& e, long double v)
{
    ProgramState& s = c.s;
    int j = 1;
    // Finds the first value not below v. With 0.5, 1, 2 stored and v = 1.5, j stops at 3; the 2
    // moves to place 4 and 1.5 takes place 3.
    while (j <= e.Anzahl && e.Werte[j] < v)
        ++j;
    // The same value again earns nothing, so repeating a solved triangle cannot raise the credit.
    if (j <= e.Anzahl && e.Werte[j] == v)
        return;
    if (e.Anzahl >= MaxWerte)
        return;
    // Runs from the top down, since going upwards would overwrite values not yet moved. The
    // full-entry test above keeps k + 1 inside the array.
    for (int k = e.Anzahl; k >= j; --k)
        e.Werte[k + 1] = e.Werte[k];
    e.Werte[j] = v;
    e.Anzahl += 1;
    // Tested for equality, not for at least, so the message comes once, as the count reaches the
    // limit.
    if (e.Anzahl == s.GrenzeProXo)
        takeOverLesson1(c);
    // Only the first GrenzeGuthaben values at one Xo earn credit; later ones are still stored.
    if (e.Anzahl <= s.GrenzeGuthaben)
        s.Guthaben += 1;
}

// A new point at place i. A full list takes no more.
void recordNewPoint(Session& c, int f, int i, long double v)
{
    ProgramState& s = c.s;
    // A reference, so the increment below changes the count in the state itself.
    int& n = s.LoesungenAnzahl[f];
    if (n >= MaxLoesungen)
        return;
    for (int k = n; k >= i; --k)
        s.Loesungen[f][k + 1] = s.Loesungen[f][k];
    // After the shift this place still holds the old entry. Setting Anzahl to 1 is enough to
    // retire its further values, as readers stop at that count.
    LoesungsEintrag& e = s.Loesungen[f][i];
    e.Xo = s.Xo;
    e.Werte[1] = v;
    e.Anzahl = 1;
    n += 1;
    if (!s.Momentanmodus) {
        s.Guthaben += 1;
        return;
    }
    // In lesson 2 the limits apply to the number of solved points of the function, in lesson 1 to
    // the values at a single Xo.
    if (n == s.GrenzeProXo)
        takeOverLesson2(c);
    if (n <= s.GrenzeGuthaben)
        s.Guthaben += 1;
}

void record(Session& c)
{
    ProgramState& s = c.s;
    const int f = s.FunktionsNummer;
    const long double xo = s.Xo;
    // Lesson 1 stores the signed distance X - Xo, lesson 2 the point itself. A point solved again
    // in lesson 2 thus meets its own value as a duplicate and adds nothing.
    const long double v = s.Momentanmodus ? xo : static_cast<long double>(s.X) - s.Xo;
    const int i = findPoint(s, f, xo);
    // The search may end one place past the last entry, so the index is tested before the entry is
    // compared.
    if (i <= s.LoesungenAnzahl[f] && s.Loesungen[f][i].Xo == xo)
        recordAtKnownPoint(c, s.Loesungen[f][i], v);
    else
        recordNewPoint(c, f, i, v);
}

// Each line passes through the window caption, which keeps the last one.
// Each line goes through the window caption, as designed: the caption
// ends as the last line.
void listSolutions(Session& c)
{
    const QStringList lines = solutionsListing(c.s);
    c.ui.clearList(Control::ListBox1);
    // The heading is there even without solutions, so front() is valid.
    c.ui.addLine(Control::ListBox1, lines.front());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        c.ui.setWindowCaption(lines[i]);
        c.ui.addLine(Control::ListBox1, c.ui.windowCaption());
    }
}

}  // namespace

QStringList solutionsListing(const ProgramState& s)
{
    const int f = s.FunktionsNummer;
    QStringList lines{QCoreApplication::translate("Check", "Bisherige Lösungen:")};
    // The function number is checked before it is used as an index; out of range, only the heading
    // is returned.
    for (int i = 1; f >= 1 && f <= FunctionCount && i <= s.LoesungenAnzahl[f]; ++i) {
        const LoesungsEintrag& e = s.Loesungen[f][i];
        QString line = QStringLiteral("x0=") + generalNumberText(static_cast<double>(e.Xo)) + QStringLiteral(" deltax=");
        for (int j = 1; j <= e.Anzahl; ++j)
            line += generalNumberText(static_cast<double>(e.Werte[j])) + QStringLiteral("# ");
        lines << line;
    }
    return lines;
}

void ButSteigungPruefenClick(Session& c)
{
    ProgramState& s = c.s;
    // The function number indexes the solution lists further on, so it must be valid before
    // anything is read.
    if (!lessonRunning(c) || !validFunction(s))
        return;
    const double answer = readAnswer(c);
    c.ui.addLine(Control::ListBox1, QStringLiteral("m = ") + generalNumberText(answer));
    c.ui.addLine(Control::ListBox1,
                 QCoreApplication::translate("Check", "m gerechnet = ") + generalNumberText(slopeJudged(s)));

    const Outcome outcome = judge(c, answer);
    if (outcome != Outcome::Undecided)
        countTry(s, outcome == Outcome::Correct);
    if (outcome == Outcome::Correct) {
        // Recording comes first: the list must contain the new solution, and the picture must be
        // drawn from a state that already has the traced point and a possible take-over.
        record(c);
        listSolutions(c);
        if (s.Momentanmodus)
            markTrace(s, s.Xo);
        drawPicture(c);
        c.ui.surfaceChanged();
    }

    focusKeys(c);
    c.ui.setKeyPreview(true);
    // Keys typed into the edit box must not count as pressed at the next
    // key event.
    for (int k = 1; k <= 255; ++k)
        c.keys.query(k);
}
