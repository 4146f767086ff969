// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program/usage.h"

#include "base/language.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

QString text(const QTranslator* texts, const char* source)
{
    return translatedBy(texts, "Usage", source);
}

}  // namespace

QString usageText(const QCommandLineParser& parser, const QString& program, const QTranslator* texts)
{
    // Qt indents each option line, and the wrapped rest of a description,
    // by at least two spaces; its header and usage lines are not indented.
    QString options;
    const QStringList lines = parser.helpText().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("  ")))
            options += line + QLatin1Char('\n');
    }
    QString result = text(texts, QT_TRANSLATE_NOOP("Usage", "Aufruf: %1 [Optionen]")).arg(program) + QLatin1Char('\n');
    if (!parser.applicationDescription().isEmpty())
        result += parser.applicationDescription() + QLatin1Char('\n');
    return result + QLatin1Char('\n') + text(texts, QT_TRANSLATE_NOOP("Usage", "Optionen:")) + QLatin1Char('\n') +
           options;
}

QString parseErrorText(const QString& qtError, const QTranslator* texts)
{
    // Qt 6's four parse errors; %1 is an option name or the argument typed.
    static const struct {
        const char* english;
        const char* ours;
    } errors[] = {
        {"^Unknown option '(.*)'\\.$", QT_TRANSLATE_NOOP("Usage", "Unbekannte Option: %1")},
        {"^Unknown options: (.*)\\.$", QT_TRANSLATE_NOOP("Usage", "Unbekannte Optionen: %1")},
        {"^Missing value after '(.*)'\\.$", QT_TRANSLATE_NOOP("Usage", "Nach %1 fehlt ein Wert.")},
        {"^Unexpected value after '(.*)'\\.$", QT_TRANSLATE_NOOP("Usage", "%1 nimmt keinen Wert an.")},
    };
    for (const auto& error : errors) {
        const QRegularExpressionMatch match =
            QRegularExpression(QString::fromLatin1(error.english)).match(qtError);
        if (match.hasMatch())
            return text(texts, error.ours).arg(match.captured(1));
    }
    return qtError;
}
