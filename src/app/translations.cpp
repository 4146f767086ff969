/*
 * Qt's German catalogue goes into a translator that is a child of the application; when loading or
 * installing fails, it is deleted at once instead of lingering until exit.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* installGermanQtTexts(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        && QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

void installQtTexts(QCoreApplication& app, Language language)
{
    if (language == Language::German)
        installGermanQtTexts(app);
}
