// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// "de_DE.UTF-8", "de", "de_AT@euro" are German; "en_GB" is English; others
// ("fr_FR", "deu") are neither.
std::optional<Language> localeLanguage(const QString& locale)
{
    // The three cuts work in whatever combination the parts occur: "de_AT@euro", "de.UTF-8" and
    // "DE" all become "de". The whole code is compared, so "deu" doesn't match.
    const QString code = locale.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('.'), 0, 0)
                             .section(QLatin1Char('@'), 0, 0).toLower();
    if (code == QLatin1String("de"))
        return Language::German;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

// The C locale asks for no translation: as with gettext, a program then
// shows its source texts, here the German ones.
bool untranslatedLocale(const QString& locale)
{
    // "C.UTF-8" is cut to "C" and counts as untranslated too.
    const QString code = locale.section(QLatin1Char('.'), 0, 0);
    return code == QLatin1String("C") || code == QLatin1String("POSIX");
}

}  // namespace

Language languageFromEnvironment(const EnvironmentLookup& env)
{
    // Entries in neither language are passed over: "fr:de" gives German. If no entry fits, the
    // locale variables decide.
    for (const QString& entry : env("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (const auto language = localeLanguage(entry))
            return *language;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = env(name);
        if (value.isEmpty())
            continue;
        // This must come before localeLanguage, which knows no "C" and would let the fallback
        // below turn it into English.
        if (untranslatedLocale(value))
            return Language::German;
        // The first variable with a value ends the search, even with a language we lack:
        // LC_ALL=fr_FR gives English although LANG is de_DE.
        return localeLanguage(value).value_or(Language::English);
    }
    return Language::German;
}

Language languageFromEnvironment()
{
    return languageFromEnvironment([](const char* name) { return qEnvironmentVariable(name); });
}

std::optional<Language> languageFromName(const QString& name)
{
    const QString n = name.trimmed().toLower();
    if (n == QLatin1String("de") || n == QLatin1String("deutsch"))
        return Language::German;
    if (n == QLatin1String("en") || n == QLatin1String("english"))
        return Language::English;
    return std::nullopt;
}

std::unique_ptr<QTranslator> loadProgramTexts(Language language)
{
    if (language == Language::German)
        return nullptr;
    auto texts = std::make_unique<QTranslator>();
    // A failed load gives nullptr just as German does, so callers then show the source texts.
    if (!texts->load(QStringLiteral(":/i18n/talwedler_en.qm")))
        return nullptr;
    return texts;
}

std::unique_ptr<QTranslator> installProgramTexts(Language language)
{
    auto texts = loadProgramTexts(language);
    // On failure the texts are destroyed here. On success the caller must keep the object, or the
    // translation ends at once.
    if (texts && !QCoreApplication::installTranslator(texts.get()))
        return nullptr;
    return texts;
}

QString translatedBy(const QTranslator* texts, const char* context, const char* source)
{
    if (texts) {
        const QString t = texts->translate(context, source);
        // An empty translation counts as a missing one.
        if (!t.isEmpty())
            return t;
    }
    return QString::fromUtf8(source);
}

QLocale numberLocale(Language language)
{
    QLocale locale = language == Language::German ? QLocale(QLocale::German, QLocale::Germany)
                                                  : QLocale(QLocale::English, QLocale::UnitedStates);
    // Output is "1234,5" in German, without a dot. On reading, "1.234" is refused as a number and
    // not taken for 1234.
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}
