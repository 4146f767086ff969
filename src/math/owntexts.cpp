// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/owntexts.h"

#include "core/language.h"

#include <QCoreApplication>

namespace owntext {

namespace {

// Set while the command line is read, before the application has texts.
bool forCommandLine = false;
// Read only while forCommandLine is true. The flag is kept apart from the pointer because nullptr
// is itself a valid choice here, so the pointer alone could not tell whether a guard is active.
const QTranslator* commandLineTexts = nullptr;

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and yields it unchanged; the
// lookup happens here, at run time. The context passed must therefore equal the one in the macro,
// or the entry is not found and the German source comes back.
QString text(const char* context, const char* source)
{
    if (forCommandLine)
        return translatedBy(commandLineTexts, context, source);
    return QCoreApplication::translate(context, source);
}

QString text(const char* source)
{
    return text("OwnFunction", source);
}

}  // namespace

// The old pair is saved before the body overwrites it, so guards can nest: when an inner one ends,
// the outer one's translator is in force again. The translator is not owned and must outlive the
// guard.
TextsForCommandLine::TextsForCommandLine(const QTranslator* texts)
    : wasActive_(forCommandLine), previous_(commandLineTexts)
{
    forCommandLine = true;
    commandLineTexts = texts;
}

TextsForCommandLine::~TextsForCommandLine()
{
    forCommandLine = wasActive_;
    commandLineTexts = previous_;
}

QString emptyFormula()
{
    return text(QT_TRANSLATE_NOOP("OwnFunction", "Bitte gib eine Funktion ein, zum Beispiel 0,5*x^2 - 2."));
}

QString formulaTooLong(int maxLength)
{
    // The number is filled in after the lookup, because the text with its bare %1 is the key.
    return text(QT_TRANSLATE_NOOP("OwnFunction", "Die Funktion ist zu lang: höchstens %1 Zeichen.")).arg(maxLength);
}

QString invalidCharacter(QChar c, int position)
{
    return text(QT_TRANSLATE_NOOP("OwnFunction", "Das Zeichen \"%1\" an Stelle %2 ist in einer Funktion nicht erlaubt."))
        .arg(c)
        .arg(position);
}

// The name muparser stumbled over: it passes the whole rest of the text.
QString leadingName(const QString& token)
{
    // Starts at 1 because the caller has already checked that the first character exists and is a
    // letter. From "foo2+x" the loop stops at "+" with n = 4 and gives "foo2".
    qsizetype n = 1;
    while (n < token.size() && (token[n].isLetterOrNumber() || token[n] == QLatin1Char('_')))
        ++n;
    return token.left(n);
}

// Cases that quote the token set message and break to the shared last line, which fills %1 with
// the token and %2 with the position. Texts without a token return at once, since there %1 is the
// position or no marker exists. Each case must do one or the other, or message would still be null
// at the end.
QString parseError(int code, const QString& token, int position)
{
    // Whole sentences, so that a translation can order its words freely.
    const char* message = nullptr;
    QString shown = token;
    switch (code) {
    case 0:  // unexpected operator
        message = QT_TRANSLATE_NOOP("OwnFunction", "Unerwartetes Rechenzeichen \"%1\" an Stelle %2.");
        break;
    case 1:  // unknown token
        // The empty test has to come first, as token[0] needs at least one character. An empty
        // token takes this branch too and is shown as empty quotes.
        if (token.isEmpty() || !token[0].isLetter()) {
            message = QT_TRANSLATE_NOOP("OwnFunction", "Unbekanntes Zeichen \"%1\" an Stelle %2.");
            shown = token.left(1);
        } else {
            message = QT_TRANSLATE_NOOP("OwnFunction", "Unbekannter Name \"%1\" an Stelle %2.");
            shown = leadingName(token);
        }
        break;
    case 2:  // unexpected end
        return text(QT_TRANSLATE_NOOP("OwnFunction", "Die Funktion endet zu früh an Stelle %1: hier fehlt noch etwas.")).arg(position);
    case 3:  // argument separator
        return text(QT_TRANSLATE_NOOP("OwnFunction", "Unerwartetes Trennzeichen an Stelle %1.")).arg(position);
    case 5:  // value
    case 6:  // variable
        message = QT_TRANSLATE_NOOP("OwnFunction", "Unerwartet \"%1\" an Stelle %2: fehlt ein Rechenzeichen (zum Beispiel *)?");
        break;
    case 7:  // parenthesis
        return text(QT_TRANSLATE_NOOP("OwnFunction", "Unerwartete Klammer an Stelle %1.")).arg(position);
    case 11:  // missing parenthesis
        return text(QT_TRANSLATE_NOOP("OwnFunction", "Es fehlt eine schließende Klammer."));
    case 12:  // function
        message = QT_TRANSLATE_NOOP("OwnFunction", "Unerwartete Funktion \"%1\" an Stelle %2.");
        break;
    case 14:
        message = QT_TRANSLATE_NOOP("OwnFunction", "Zu viele Werte für \"%1\" an Stelle %2.");
        break;
    case 15:
        message = QT_TRANSLATE_NOOP("OwnFunction", "Zu wenige Werte für \"%1\" an Stelle %2.");
        break;
    default:
        // Codes without a case of their own, such as 4 or 13, still tell the student the position.
        return text(QT_TRANSLATE_NOOP("OwnFunction", "Die Funktion ist nicht lesbar an Stelle %1.")).arg(position);
    }
    return text(message).arg(shown).arg(position);
}

QString noValueInRange()
{
    return text(QT_TRANSLATE_NOOP("OwnFunction", "Die Funktion hat im gewählten Bereich keinen Wert."));
}

QString noUsablePoint()
{
    return text(QT_TRANSLATE_NOOP("OwnFunction", "Die Funktion hat im gewählten Bereich keine Stelle mit Wert und Steigung."));
}

QString badRangeNumber(RangeField field)
{
    // The caption of the field, as the student sees it beside the box.
    const char* caption = field == RangeField::Von ? QT_TRANSLATE_NOOP("Layout", "von") : QT_TRANSLATE_NOOP("Layout", "bis");
    // Two lookups: the sentence comes from the context OwnFunction, the caption put into it from
    // Layout, so the caption has its own translation entry.
    return text(QT_TRANSLATE_NOOP("OwnFunction", "Im Feld \"%1\" steht keine Zahl. Lass es leer oder gib eine Zahl ein."))
        .arg(text("Layout", caption));
}

QString emptyRange()
{
    return text(QT_TRANSLATE_NOOP("OwnFunction", "\"bis\" muss größer sein als \"von\"."));
}

QString rangeWidthLimits(const QString& narrowest, const QString& widest)
{
    // The two-argument arg fills both markers in one pass, so the first number text is not itself
    // searched for markers.
    return text(QT_TRANSLATE_NOOP("OwnFunction", "Der Bereich muss zwischen %1 und %2 breit sein.")).arg(narrowest, widest);
}

QString rangeBoundLimits(const QString& lowest, const QString& highest)
{
    return text(QT_TRANSLATE_NOOP("OwnFunction", "\"von\" und \"bis\" müssen zwischen %1 und %2 liegen.")).arg(lowest, highest);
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
    // The blanks around the word belong to the lookup key as well as to the result; changing them
    // here alone would lose the translation.
    return text("Describe", QT_TRANSLATE_NOOP("Describe", " hoch "));
}

QString secantAcrossGap()
{
    return text(QT_TRANSLATE_NOOP("OwnFunction", "Zwischen den beiden Punkten hat die Funktion eine Lücke."));
}

}  // namespace owntext
