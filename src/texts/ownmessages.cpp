// SPDX-License-Identifier: GPL-3.0-or-later
// The messages for the problems of a typed own function: whole sentences,
// so that a translation can order its words freely, each with a hint at
// what to type instead where there is one.
#include "texts/owntexts.h"

#include "base/language.h"
#include "math/formula.h"

#include <QCoreApplication>

namespace owntext {

namespace {

using Kind = OwnProblem::Kind;

// Looks the sentence up in the context "OwnFunction", from texts if given, else from the
// application's translators. The callers mark their literals with QT_TRANSLATE_NOOP under that
// same context; a different one there would leave the sentence untranslated.
QString text(const char* source, const QTranslator* texts)
{
    if (texts)
        return translatedBy(texts, "OwnFunction", source);
    return QCoreApplication::translate("OwnFunction", source);
}

// Pads to at least four hexadecimal digits: 7 becomes U+0007, while 0x1F600 keeps its five digits
// as U+1F600. arg() writes the digits in lower case, so toUpper comes last.
QString codeOf(char32_t c)
{
    return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

// A sample decimal number written with separator.
QString sampleDecimal(QChar separator)
{
    return QStringLiteral("0") + separator + QStringLiteral("5");
}

// Anything but a comma counts as a point here, so "," gives "." and "." gives ",".
QChar otherSeparator(const QString& typed)
{
    return typed == QStringLiteral(",") ? QLatin1Char('.') : QLatin1Char(',');
}

// "2,5" of "2,5e+": the number before its exponent.
QString mantissa(const QString& number)
{
    // For "2,5e+" the e is at index 3, so the first three characters, "2,5", remain. A capital E
    // is found as well, and a number without exponent comes back whole.
    const qsizetype e = number.indexOf(QLatin1Char('e'), 0, Qt::CaseInsensitive);
    return e < 0 ? number : number.left(e);
}

// Problems the parser reports with a token and a place.
QString withToken(const char* source, const OwnProblem& p, const QTranslator* texts)
{
    // Each arg() fills the lowest-numbered placeholder left, so the token always goes to %1 and
    // the place to %2, in whatever order a translation puts them.
    return text(source, texts).arg(p.token).arg(p.position);
}

// Each sentence fixes the meaning of its own placeholders: with a token %1 is the token and %2 the
// place, without one %1 is the place. A changed sentence and its arg() calls must stay in step.
QString formulaMessage(const OwnProblem& p, const QTranslator* texts)
{
    switch (p.kind) {
    case Kind::UnknownName:
        return withToken(QT_TRANSLATE_NOOP("OwnFunction", "Unbekannter Name \"%1\" an Stelle %2."), p, texts);
    case Kind::UnknownCharacter:
        return withToken(QT_TRANSLATE_NOOP("OwnFunction", "Unbekanntes Zeichen \"%1\" an Stelle %2."), p, texts);
    case Kind::UnexpectedOperator:
        return withToken(QT_TRANSLATE_NOOP("OwnFunction", "Unerwartetes Rechenzeichen \"%1\" an Stelle %2."), p, texts);
    case Kind::MissingOperator:
        return withToken(QT_TRANSLATE_NOOP("OwnFunction", "Unerwartet \"%1\" an Stelle %2: fehlt ein Rechenzeichen (zum Beispiel *)?"), p, texts);
    case Kind::UnexpectedFunction:
        return withToken(QT_TRANSLATE_NOOP("OwnFunction", "Unerwartete Funktion \"%1\" an Stelle %2."), p, texts);
    case Kind::TooManyArguments:
        return withToken(QT_TRANSLATE_NOOP("OwnFunction", "Zu viele Werte für \"%1\" an Stelle %2."), p, texts);
    case Kind::TooFewArguments:
        return withToken(QT_TRANSLATE_NOOP("OwnFunction", "Zu wenige Werte für \"%1\" an Stelle %2."), p, texts);
    case Kind::NumberTooLarge:
        return withToken(QT_TRANSLATE_NOOP("OwnFunction", "Die Zahl \"%1\" an Stelle %2 ist zu groß."), p, texts);
    case Kind::BrokenExponent:
        // The sentence names %2 before %1, yet the token is still filled in first because arg()
        // goes by number. With the token "2,5e+" the hint at the end reads 2,5*e.
        return text(QT_TRANSLATE_NOOP("OwnFunction", "An Stelle %2 steht \"%1\": direkt nach einer Zahl bedeutet e \"mal 10 hoch\" (2e3 ist 2000), doch die Hochzahl fehlt. Für die Eulersche Zahl schreibe %3*e."), texts)
            .arg(p.token)
            .arg(p.position)
            .arg(mantissa(p.token));
    case Kind::FunctionWithoutParenthesis:
        // One arg() replaces every %1, so the token "sin" yields both sin(x) and sin x in the
        // hint.
        return text(QT_TRANSLATE_NOOP("OwnFunction", "Nach \"%1\" an Stelle %2 fehlt die Klammer: schreibe %1(x) statt %1 x."), texts)
            .arg(p.token)
            .arg(p.position);
    case Kind::UnexpectedEnd:
        return text(QT_TRANSLATE_NOOP("OwnFunction", "Die Funktion endet zu früh: am Ende fehlt noch etwas."), texts);
    case Kind::UnexpectedSeparator:
        return text(QT_TRANSLATE_NOOP("OwnFunction", "Unerwartetes Trennzeichen an Stelle %1."), texts).arg(p.position);
    case Kind::UnexpectedParenthesis:
        return text(QT_TRANSLATE_NOOP("OwnFunction", "Unerwartete Klammer an Stelle %1."), texts).arg(p.position);
    case Kind::MissingParenthesis:
        // Without a token there is no corrected text to suggest, so the shorter sentence is used;
        // otherwise the token is shown as the example to type.
        if (p.token.isEmpty())
            return text(QT_TRANSLATE_NOOP("OwnFunction", "Es fehlt eine schließende Klammer."), texts);
        return text(QT_TRANSLATE_NOOP("OwnFunction", "Es fehlt eine schließende Klammer: schreibe zum Beispiel %1."), texts).arg(p.token);
    // Any kind without a sentence of its own still gets its place named.
    default:
        return text(QT_TRANSLATE_NOOP("OwnFunction", "Die Funktion ist nicht lesbar an Stelle %1."), texts).arg(p.position);
    }
}

// Problems found in the text before the parser reads it.
QString characterMessage(const OwnProblem& p, const QTranslator* texts)
{
    switch (p.kind) {
    case Kind::InvalidCharacter:
        return text(QT_TRANSLATE_NOOP("OwnFunction", "Das Zeichen %1 an Stelle %2 ist in einer Funktion nicht erlaubt."), texts)
            .arg(characterName(p.character, texts))
            .arg(p.position);
    case Kind::Superscript:
        // The character itself fills %1 and its plain form from the token fills %3: for ² with the
        // token "2" this reads x^2 statt x². The length 1 is passed because p.character is a
        // single code point, not a terminated string.
        return text(QT_TRANSLATE_NOOP("OwnFunction", "Das Zeichen \"%1\" an Stelle %2: Hochzahlen schreibt man mit ^, also x^%3 statt x%1."), texts)
            .arg(QString::fromUcs4(&p.character, 1))
            .arg(p.position)
            .arg(p.token);
    case Kind::EqualsSign:
        return text(QT_TRANSLATE_NOOP("OwnFunction", "Das Gleichheitszeichen an Stelle %1 gehört nicht in die Funktion: gib nur den Term ein, also x^2 statt f(x) = x^2."), texts)
            .arg(p.position);
    case Kind::DoubleStar:
        return text(QT_TRANSLATE_NOOP("OwnFunction", "\"**\" an Stelle %1: Hochzahlen schreibt man mit ^, also x^2 statt x**2."), texts)
            .arg(p.position);
    default:  // the wrong decimal separator
        // The place goes in first, then the three texts in one call, which fills %2 to %4 in a
        // single pass. For the token "." the wanted separator is a comma and the sample is 0,5.
        return text(QT_TRANSLATE_NOOP("OwnFunction", "An Stelle %1 steht \"%2\": schreibe Dezimalzahlen mit \"%3\", zum Beispiel %4."), texts)
            .arg(p.position)
            .arg(p.token, QString(otherSeparator(p.token)), sampleDecimal(otherSeparator(p.token)));
    }
}

QString rangeMessage(const OwnProblem& p, const QTranslator* texts)
{
    switch (p.kind) {
    case Kind::BadRangeNumber:
        return badRangeNumber(p.field, texts);
    case Kind::RangeDecimalSeparator: {
        // The caption is looked up in the context "Layout", not "OwnFunction", so the helper
        // text() can't be used for it. It has to follow the same choice of translator as the
        // sentence around it, or the two could differ in language.
        const char* caption = p.field == RangeField::Von ? QT_TRANSLATE_NOOP("Layout", "von") : QT_TRANSLATE_NOOP("Layout", "bis");
        const QString field = texts ? translatedBy(texts, "Layout", caption) : QCoreApplication::translate("Layout", caption);
        const QChar wanted = otherSeparator(p.token);
        return text(QT_TRANSLATE_NOOP("OwnFunction", "Im Feld \"%1\" steht keine Zahl: schreibe Dezimalzahlen mit \"%2\", zum Beispiel %3."), texts)
            .arg(field, QString(wanted), sampleDecimal(wanted));
    }
    case Kind::EmptyRange:
        return emptyRange(texts);
    // Both kinds share one sentence, since it states the lower and the upper limit.
    case Kind::RangeTooWide:
    case Kind::RangeTooNarrow:
        return rangeWidthLimits(texts);
    case Kind::RangeEndsTooFar:
        return rangeBoundLimits(texts);
    case Kind::NoValueInRange:
        return noValueInRange(texts);
    // Of the kinds message() sends here, only NoUsablePoint is left for this branch.
    default:
        return noUsablePoint(texts);
    }
}

}  // namespace

// The three control characters with a familiar name are answered by that name, without quotes.
QString characterName(char32_t c, const QTranslator* texts)
{
    switch (c) {
    case U'\t':
        return text(QT_TRANSLATE_NOOP("OwnFunction", "Tabulator"), texts);
    case U'\n':
        return text(QT_TRANSLATE_NOOP("OwnFunction", "Zeilenumbruch"), texts);
    case U'\r':
        return text(QT_TRANSLATE_NOOP("OwnFunction", "Wagenrücklauf"), texts);
    default:
        break;
    }
    // Letters, digits and punctuation show as themselves; what a message
    // box might not draw (controls, blanks, emoji, lone surrogates) by code.
    const bool plain = c < 0x10000 && [&] {
        // The test for c < 0x10000 must come first: a QChar holds one UTF-16 unit, and a larger
        // code would be cut to a different character. && keeps the lambda from running then.
        const QChar q(static_cast<char16_t>(c));
        // A mathematical sign such as √ or a currency sign such as € counts as plain; a blank fits
        // none of these classes and is shown as U+0020.
        return !q.isSurrogate() && (q.isLetterOrNumber() || q.isPunct()
                                    || q.category() == QChar::Symbol_Math || q.category() == QChar::Symbol_Currency);
    }();
    if (plain)
        return QStringLiteral("\"%1\"").arg(QChar(static_cast<char16_t>(c)));
    return codeOf(c);
}

QString message(const OwnProblem& p, const QTranslator* texts)
{
    // Sorts the kinds by the helper that words them. A kind that is given a sentence in one helper
    // must also be listed here, or it falls to formulaMessage and its general sentence. None
    // yields an empty string.
    switch (p.kind) {
    case Kind::None:
        return QString();
    case Kind::Empty:
        return emptyFormula(texts);
    case Kind::TooLong:
        return formulaTooLong(MaxFormulaLength, texts);
    case Kind::InvalidCharacter:
    case Kind::Superscript:
    case Kind::EqualsSign:
    case Kind::DoubleStar:
    case Kind::WrongDecimalSeparator:
        return characterMessage(p, texts);
    case Kind::BadRangeNumber:
    case Kind::RangeDecimalSeparator:
    case Kind::EmptyRange:
    case Kind::RangeTooWide:
    case Kind::RangeTooNarrow:
    case Kind::RangeEndsTooFar:
    case Kind::NoValueInRange:
    case Kind::NoUsablePoint:
        return rangeMessage(p, texts);
    default:
        return formulaMessage(p, texts);
    }
}

}  // namespace owntext
