// SPDX-License-Identifier: GPL-3.0-or-later
#include "math/owntexts.h"

namespace owntext {

QString emptyFormula()
{
    return QStringLiteral("Bitte gib eine Funktion ein, zum Beispiel 0,5*x^2 - 2.");
}

QString formulaTooLong(int maxLength)
{
    return QStringLiteral("Die Funktion ist zu lang: höchstens %1 Zeichen.").arg(maxLength);
}

QString invalidCharacter(QChar c, int position)
{
    return QStringLiteral("Das Zeichen \"%1\" an Stelle %2 ist in einer Funktion nicht erlaubt.")
        .arg(c)
        .arg(position);
}

QString parseError(int code, const QString& token, int position)
{
    const QString at = QStringLiteral(" an Stelle %1").arg(position);
    switch (code) {
    case 0:  // unexpected operator
        return QStringLiteral("Unerwartetes Rechenzeichen \"%1\"").arg(token) + at + QLatin1Char('.');
    case 1: {  // unknown token: muparser passes the rest of the text
        if (token.isEmpty() || !token[0].isLetter())
            return QStringLiteral("Unbekanntes Zeichen \"%1\"").arg(token.left(1)) + at + QLatin1Char('.');
        qsizetype n = 1;
        while (n < token.size() && (token[n].isLetterOrNumber() || token[n] == QLatin1Char('_')))
            ++n;
        return QStringLiteral("Unbekannter Name \"%1\"").arg(token.left(n)) + at + QLatin1Char('.');
    }
    case 2:  // unexpected end
        return QStringLiteral("Die Funktion endet zu früh") + at + QStringLiteral(": hier fehlt noch etwas.");
    case 3:  // argument separator
        return QStringLiteral("Unerwartetes Trennzeichen") + at + QLatin1Char('.');
    case 5:  // value
    case 6:  // variable
        return QStringLiteral("Unerwartet \"%1\"").arg(token) + at
               + QStringLiteral(": fehlt ein Rechenzeichen (zum Beispiel *)?");
    case 7:  // parenthesis
        return QStringLiteral("Unerwartete Klammer") + at + QLatin1Char('.');
    case 11:  // missing parenthesis
        return QStringLiteral("Es fehlt eine schließende Klammer.");
    case 12:  // function
        return QStringLiteral("Unerwartete Funktion \"%1\"").arg(token) + at + QLatin1Char('.');
    case 14:
        return QStringLiteral("Zu viele Werte für \"%1\"").arg(token) + at + QLatin1Char('.');
    case 15:
        return QStringLiteral("Zu wenige Werte für \"%1\"").arg(token) + at + QLatin1Char('.');
    default:
        return QStringLiteral("Die Funktion ist nicht lesbar") + at + QLatin1Char('.');
    }
}

QString noValueInRange()
{
    return QStringLiteral("Die Funktion hat im gewählten Bereich keinen Wert.");
}

QString noUsablePoint()
{
    return QStringLiteral("Die Funktion hat im gewählten Bereich keine Stelle mit Wert und Steigung.");
}

QString badRangeNumber(const QString& which)
{
    return QStringLiteral("Im Feld \"%1\" steht keine Zahl. Lass es leer oder gib eine Zahl ein.").arg(which);
}

QString emptyRange()
{
    return QStringLiteral("\"bis\" muss größer sein als \"von\".");
}

QString rangeTooWide()
{
    return QStringLiteral("Der Bereich von \"von\" bis \"bis\" ist zu groß.");
}

QString rangeTooNarrow()
{
    return QStringLiteral("Der Bereich von \"von\" bis \"bis\" ist zu klein.");
}

QString pointUndefined()
{
    return QStringLiteral("Dort ist die Funktion oder ihre Steigung nicht definiert.");
}

QString labelHeading()
{
    return QStringLiteral("Verlauf der Skipiste :");
}

QString spokenPower()
{
    return QStringLiteral(" hoch ");
}

}  // namespace owntext
