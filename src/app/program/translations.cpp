// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program/translations.h"

#include "app/program/startprofile.h"
#include "draw/fonts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator* installGermanQtTexts(QCoreApplication& app)
{
    // The application is the parent and deletes the translator at its end, so callers must not
    // delete the returned pointer.
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(translator))
        return translator;
    // Reached when loading or installing failed; without this the unused translator would stay
    // with the application until it ends.
    delete translator;
    return nullptr;
}

void installQtTexts(QCoreApplication& app, Language language)
{
    if (language == Language::German)
        installGermanQtTexts(app);
}

std::unique_ptr<QTranslator> setUpLanguage(QCoreApplication& app, Language language, StartProfile* profile)
{
    // Before any control exists: the controls take their texts when built.
    auto programTexts = installProgramTexts(language);
    // Affects only QLocale objects default-constructed from here on.
    QLocale::setDefault(numberLocale(language));
    installQtTexts(app, language);
    // Each mark closes the phase since the previous one, so "fonts" below measures loadFonts
    // alone.
    markStart(profile, "translations");
    loadFonts();
    markStart(profile, "fonts");
    return programTexts;
}
