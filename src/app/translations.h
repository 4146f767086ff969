// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (dialog buttons, the line edit's context menu) in the
// program's language.
#pragma once

#include "base/language.h"

class QCoreApplication;
class QTranslator;

// Loads qtbase_de from Qt's translation directory and installs it in the
// application, which owns it. Nullptr (and nothing installed) when the
// translation is not there: Qt then keeps its English texts.
QTranslator* installGermanQtTexts(QCoreApplication& app);

// German through qtbase_de; English is Qt's own language and needs nothing.
void installQtTexts(QCoreApplication& app, Language language);
