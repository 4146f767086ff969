// SPDX-License-Identifier: GPL-3.0-or-later
// German words around QCommandLineParser's help and error texts. The
// command line is read before an application object exists, so Qt's own
// translator cannot be installed and the parser would speak English.
#pragma once

#include <QString>

class QCommandLineParser;

// "Aufruf: PROGRAM [Optionen]", the description and every listed option
// with its description, as QCommandLineParser lays them out.
QString germanHelp(const QCommandLineParser& parser, const QString& program);

// The parser's error (errorText()) in German; a text the parser did not
// write in English is returned as it is.
QString germanParseError(const QString& qtError);
