// SPDX-License-Identifier: GPL-3.0-or-later
// The words around QCommandLineParser's help and error texts, in the
// program's language. The command line is read before an application
// object exists, so Qt's own translator cannot be installed and the parser
// would speak English in every language.
#pragma once

#include <QString>

class QCommandLineParser;
class QTranslator;

// "Aufruf: PROGRAM [Optionen]", the description and every listed option
// with its description, as QCommandLineParser lays them out.
QString usageText(const QCommandLineParser& parser, const QString& program, const QTranslator* texts);

// The parser's error (errorText()) in the program's language; a text the
// parser did not write in English is returned as it is.
QString parseErrorText(const QString& qtError, const QTranslator* texts);
