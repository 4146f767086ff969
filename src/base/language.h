// SPDX-License-Identifier: GPL-3.0-or-later
// The language of the program's texts. German is the source language of
// every text; the other languages come from Qt translation files built
// into the program.
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>
#include <functional>
#include <memory>
#include <optional>

enum class Language { German, English };

// Reads one environment variable; empty when unset.
using EnvironmentLookup = std::function<QString(const char* name)>;

// German when the user's locale is German, English for every other one.
// LANGUAGE (a colon-separated priority list) is asked first: its first
// entry we have texts for decides. Otherwise the first set one of LC_ALL,
// LC_MESSAGES and LANG decides; the C (POSIX) locale, or none at all, means
// untranslated, so the German source texts.
Language languageFromEnvironment(const EnvironmentLookup& env);
Language languageFromEnvironment();

// "de" or "en" (any case, also "deutsch", "english"); nothing otherwise.
std::optional<Language> languageFromName(const QString& name);

// The program's texts in that language, loaded from the built-in
// resources; nullptr for German, the source language. Not installed.
std::unique_ptr<QTranslator> loadProgramTexts(Language language);

// Installs the program's texts in the running application for as long as
// the returned object lives (QTranslator removes itself when destroyed).
std::unique_ptr<QTranslator> installProgramTexts(Language language);

// A text marked with QT_TRANSLATE_NOOP, looked up in texts; the source
// itself when texts is null or lacks it. Works before any application
// object exists.
QString translatedBy(const QTranslator* texts, const char* context, const char* source);

// How numbers are written in a language: German with a decimal comma,
// English with a decimal point; never with group separators.
QLocale numberLocale(Language language);
