// SPDX-License-Identifier: GPL-3.0-or-later
#include "texts/owntexts.h"

#include "base/language.h"
#include "math/numbers.h"
#include "math/ownfunction.h"

#include <QCoreApplication>

namespace owntext {

namespace {

// The other two overloads end here. A call with two string literals also selects this one, as a
// string can't stand for a QTranslator; the first is then the context and the application's
// translators are used.
QString text(const char* context, const char* source, const QTranslator* texts = nullptr)
{
    if (texts)
        return translatedBy(texts, context, source);
    return QCoreApplication::translate(context, source);
}

// Fixes the context to "OwnFunction"; passing null for texts is allowed and means the
// application's translators.
QString text(const char* source, const QTranslator* texts)
{
    return text("OwnFunction", source, texts);
}

// For texts that are only needed while the application runs, so there is no translator to hand on.
QString text(const char* source)
{
    return text("OwnFunction", source, static_cast<const QTranslator*>(nullptr));
}

}  // namespace

QString emptyFormula(const QTranslator* texts)
{
    return text(QT_TRANSLATE_NOOP("OwnFunction", "Bitte gib eine Funktion ein, zum Beispiel 0,5*x^2 - 2."), texts);
}

QString formulaTooLong(int maxLength, const QTranslator* texts)
{
    // The limit comes from the caller, so the sentence keeps no number of its own that could fall
    // behind the check.
    return text(QT_TRANSLATE_NOOP("OwnFunction", "Die Funktion ist zu lang: höchstens %1 Zeichen."), texts).arg(maxLength);
}

QString noValueInRange(const QTranslator* texts)
{
    return text(QT_TRANSLATE_NOOP("OwnFunction", "Die Funktion hat im gewählten Bereich keinen Wert."), texts);
}

QString noUsablePoint(const QTranslator* texts)
{
    return text(QT_TRANSLATE_NOOP("OwnFunction", "Die Funktion hat im gewählten Bereich keine Stelle mit Wert und Steigung."), texts);
}

namespace {

// The caption of the field, as the student sees it beside the box.
QString fieldCaption(RangeField field, const QTranslator* texts)
{
    // Anything other than Von is taken as "bis". The literals are marked for "Layout", the context
    // that the lookup below must name too.
    const char* caption = field == RangeField::Von ? QT_TRANSLATE_NOOP("Layout", "von") : QT_TRANSLATE_NOOP("Layout", "bis");
    return text("Layout", caption, texts);
}

}  // namespace

QString badRangeNumber(RangeField field, const QTranslator* texts)
{
    // The sentence and the caption within it get the same texts, so both come out in one language.
    return text(QT_TRANSLATE_NOOP("OwnFunction", "Im Feld \"%1\" steht keine Zahl. Lass es leer oder gib eine Zahl ein."), texts)
        .arg(fieldCaption(field, texts));
}

QString emptyRange(const QTranslator* texts)
{
    return text(QT_TRANSLATE_NOOP("OwnFunction", "\"bis\" muss größer sein als \"von\"."), texts);
}

QString rangeWidthLimits(const QTranslator* texts)
{
    // The limits are formatted from the constants, so a changed constant shows up in the message
    // by itself.
    return text(QT_TRANSLATE_NOOP("OwnFunction", "Der Bereich muss zwischen %1 und %2 breit sein."), texts)
        .arg(generalNumberText(MinRangeWidth), generalNumberText(MaxRangeWidth));
}

QString rangeBoundLimits(const QTranslator* texts)
{
    // The ends are bounded by the same constant as the greatest width, once negative and once
    // positive: if it were 50, the sentence would name -50 and 50.
    return text(QT_TRANSLATE_NOOP("OwnFunction", "\"von\" und \"bis\" müssen zwischen %1 und %2 liegen."), texts)
        .arg(generalNumberText(-MaxRangeWidth), generalNumberText(MaxRangeWidth));
}

QString pointUndefined()
{
    return text(QT_TRANSLATE_NOOP("OwnFunction", "Dort ist die Funktion oder ihre Steigung nicht definiert."));
}

QString labelHeading()
{
    // The same heading as above the five built-in functions.
    return text("Functions", QT_TRANSLATE_NOOP("Functions", "Verlauf der Skipiste :"));
}

QString spokenPower()
{
    // The blanks around the word belong to the source text and keep it apart from its neighbours,
    // as in x hoch 2; a translation needs them as well.
    return text("Describe", QT_TRANSLATE_NOOP("Describe", " hoch "));
}

QString secantAcrossGap()
{
    // Has a short twin below with the same meaning; a change of wording here should be carried
    // over to it.
    return text(QT_TRANSLATE_NOOP("OwnFunction", "Zwischen den beiden Punkten hat die Funktion eine Lücke."));
}

QString secantAcrossGapShort()
{
    return text(QT_TRANSLATE_NOOP("OwnFunction", "Lücke zwischen den Punkten."));
}

QString pointUndefinedShort()
{
    return text(QT_TRANSLATE_NOOP("OwnFunction", "Dort nicht definiert."));
}

QString cubeRootOffer()
{
    // The formula signs in this sentence are plain text without placeholders, so no arg() follows.
    return text(QT_TRANSLATE_NOOP("OwnFunction",
                                  "x^(1/3) hat für negative x keinen Wert. Die Kubikwurzel für alle x schreibt man cbrt(x)."));
}

}  // namespace owntext
