// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/lessonstate.h"
#include "session/view.h"

#include "draw/axisscale.h"
#include "math/functions.h"
#include "math/numbers.h"
#include "scene/geometry.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

namespace {

// What the commands reach, measured over the command fuzzer's states
// (width per step 48 to 160, skier size times step 0.013 to 0.325, two
// label decimals), with room. Rounding at a deep zoom moves a point many
// window widths away, as the design does.
constexpr double MaxPointOutside = 1e4;
constexpr double MinStepsAcross = 4, MaxStepsAcross = 4000;
constexpr double MinSkierTimesStep = 1e-4, MaxSkierTimesStep = 10;
constexpr int MaxLabelDecimals = 15;
// Height to width: the built-ins' first views have their pixels' shape,
// an own function's follows its values (up to MaxOwnValue over the
// narrowest range).
constexpr double MinShape = 1e-9, MaxShape = 1e120;

QString field(const QString& name, const QString& why)
{
    return QCoreApplication::translate("LessonFile", "Feld „%1“: %2").arg(name, why);
}

QString noValue()
{
    return QCoreApplication::translate("LessonFile", "die Funktion hat an dieser Stelle keinen Wert oder keine Steigung.");
}

// Both points as the moves keep them: usable, no gap between, near the
// window (rounding and spreading the points may leave one a little outside).
QString pointsProblem(const ProgramState& v)
{
    if (!usableAt(v, v.Xo))
        return field(QStringLiteral("Xo"), noValue());
    if (!usableAt(v, v.X))
        return field(QStringLiteral("X"), noValue());
    if (pointsTrouble(v, v.Xo, v.X) != SchrittHinweisArt::Keiner)
        return field(QStringLiteral("X"), QCoreApplication::translate("LessonFile", "zwischen Xo und X hat die Funktion eine Lücke oder einen Pol; eine Sekante darüber hinweg gibt es nicht."));
    const double reach = MaxPointOutside * (v.XMax - v.XMin);
    const QString outside = QCoreApplication::translate("LessonFile", "die Stelle liegt weit außerhalb des Bildausschnitts (fenster.XMin bis fenster.XMax).");
    if (!(v.XMin - reach <= v.Xo && v.Xo <= v.XMax + reach))
        return field(QStringLiteral("Xo"), outside);
    if (!(v.XMin - reach <= v.X && v.X <= v.XMax + reach))
        return field(QStringLiteral("X"), outside);
    return QString();
}

// The window and the skier at sizes the first views and the zoom give
// them: the zoom scales width, height and the skier's size with the step
// width, so width per step and size times step stay within what the first
// views have; and the axes can be labelled.
QString viewProblem(const ProgramState& v)
{
    const double step = Schrittweiten[v.SchrittStufe];
    const double width = v.XMax - v.XMin;
    if (!std::isfinite(width))
        return field(QStringLiteral("fenster.XMax"), QCoreApplication::translate("LessonFile", "das Fenster von XMin bis XMax ist zu breit, um damit zu rechnen."));
    if (!std::isfinite(v.YMax - v.YMin))
        return field(QStringLiteral("fenster.YMax"), QCoreApplication::translate("LessonFile", "das Fenster von YMin bis YMax ist zu hoch, um damit zu rechnen."));
    if (!(width / step >= MinStepsAcross && width / step <= MaxStepsAcross))
        return field(QStringLiteral("fenster.XMax"), QCoreApplication::translate("LessonFile", "das Fenster ist %1 breit, bei SchrittStufe %2 sind %3 bis %4 möglich.")
                                                         .arg(generalNumberText(width), QString::number(v.SchrittStufe),
                                                              generalNumberText(MinStepsAcross * step), generalNumberText(MaxStepsAcross * step)));
    const double size = v.TalwedlerGroesse * step;
    if (!(size >= MinSkierTimesStep && size <= MaxSkierTimesStep))
        return field(QStringLiteral("TalwedlerGroesse"), QCoreApplication::translate("LessonFile", "bei SchrittStufe %1 ist der Talwedler %2 bis %3 groß.")
                                                             .arg(QString::number(v.SchrittStufe), generalNumberText(MinSkierTimesStep / step),
                                                                  generalNumberText(MaxSkierTimesStep / step)));
    const double shape = (v.YMax - v.YMin) / width;
    if (!(shape >= MinShape && shape <= MaxShape))
        return field(QStringLiteral("fenster.YMax"), QCoreApplication::translate("LessonFile", "das Fenster ist %1 hoch, zu niedrig für ein Bild.").arg(generalNumberText(v.YMax - v.YMin)));
    ProgramState axes = v;
    placeLessonPlot(axes, PictureWidth, PictureHeight);
    AutoSkal(axes);
    if (axes.StellenY > MaxLabelDecimals)
        return field(QStringLiteral("fenster.YMax"), QCoreApplication::translate("LessonFile", "das Fenster ist %1 hoch, zu niedrig für ein Bild.").arg(generalNumberText(v.YMax - v.YMin)));
    if (axes.StellenX > MaxLabelDecimals)
        return field(QStringLiteral("fenster.XMax"), QCoreApplication::translate("LessonFile", "das Fenster ist %1 breit, zu schmal für ein Bild.").arg(generalNumberText(width)));
    return QString();
}

}  // namespace

QString lessonStateProblem(const ProgramState& v)
{
    QString why = pointsProblem(v);
    if (why.isEmpty())
        why = viewProblem(v);
    return why;
}

void correctTrace(ProgramState& v)
{
    // Only lesson 2 shows and prints the trace; lesson 1 keeps an old one.
    if (!v.Momentanmodus)
        return;
    for (int k = 0; k <= v.AbleitungsAnzahl && k <= MaxAbleitungsIndex; ++k) {
        AbleitungsPunkt& p = v.AbleitungsFeld[k];
        const long double m = Zuweisung(v, 2, p.Stelle);
        const bool defined = std::isfinite(m);
        // The program's own slopes agree but for the rounding of the place.
        const bool agrees = defined == p.Definiert
                            && (!defined || std::fabs(p.Ableitung - static_cast<double>(m)) <= 1e-9 * std::fmax(1.0, std::fabs(static_cast<double>(m))));
        if (agrees)
            continue;
        p.Definiert = defined;
        p.Ableitung = defined ? static_cast<double>(m) : 0;
    }
}
