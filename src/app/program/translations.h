// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (dialog buttons, the line edit's context menu) in the
// program's language, and the language set-up every start shares.
#pragma once

#include "base/language.h"

#include <memory>

class QCoreApplication;
class QTranslator;
class StartProfile;

// Loads qtbase_de from Qt's translation directory and installs it in the
// application, which owns it. Nullptr (and nothing installed) when the
// translation is not there: Qt then keeps its English texts.
QTranslator* installGermanQtTexts(QCoreApplication& app);

// German through qtbase_de; English is Qt's own language and needs nothing.
void installQtTexts(QCoreApplication& app, Language language);

// What the window and the worksheet command line set up alike once the
// application object exists: the program's texts (the returned translator,
// to be kept while texts are used), Qt's own texts, the numbers' locale
// (0,5 or 0.5) and the fonts. Marks "translations" and "fonts" in profile.
[[nodiscard]] std::unique_ptr<QTranslator> setUpLanguage(QCoreApplication& app, Language language,
                                                         StartProfile* profile = nullptr);
