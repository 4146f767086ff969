// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/usage.h"

#include <QCommandLineParser>
#include <QRegularExpression>

QString germanHelp(const QCommandLineParser& parser, const QString& program)
{
    // Qt indents each option line, and the wrapped rest of a description,
    // by at least two spaces; its header and usage lines are not indented.
    QString options;
    const QStringList lines = parser.helpText().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String("  ")))
            options += line + QLatin1Char('\n');
    }
    QString text = QStringLiteral("Aufruf: %1 [Optionen]\n").arg(program);
    if (!parser.applicationDescription().isEmpty())
        text += parser.applicationDescription() + QLatin1Char('\n');
    return text + QStringLiteral("\nOptionen:\n") + options;
}

QString germanParseError(const QString& qtError)
{
    // Qt 6's four parse errors; %1 is an option name or the argument typed.
    static const struct {
        const char* english;
        const char* german;
    } errors[] = {
        {"^Unknown option '(.*)'\\.$", "Unbekannte Option \u201E%1\u201C."},
        {"^Unknown options: (.*)\\.$", "Unbekannte Optionen: %1."},
        {"^Missing value after '(.*)'\\.$", "Nach \u201E%1\u201C fehlt ein Wert."},
        {"^Unexpected value after '(.*)'\\.$", "\u201E%1\u201C nimmt keinen Wert an."},
    };
    for (const auto& error : errors) {
        const QRegularExpressionMatch match =
            QRegularExpression(QString::fromLatin1(error.english)).match(qtError);
        if (match.hasMatch())
            return QString::fromUtf8(error.german).arg(match.captured(1));
    }
    return qtError;
}
