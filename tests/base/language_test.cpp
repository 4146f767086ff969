// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the environment asks for, the names the command line
// accepts, and the built-in English texts.
#include "base/language.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// Checks how the program picks its language and its texts, with German as the untranslated source
// language. Environment rows run through a lookup function built from each row's map, so the
// machine's real variables play no part. Names from the command line and the loaded English texts
// are then checked directly, including the fallback to the source text.
struct EnvCase {
    const char* what;
    std::map<std::string, QString> env;
    Language want;
};

// The order is LANGUAGE, LC_ALL, LC_MESSAGES, LANG. In LANGUAGE a foreign entry is skipped:
// "fr:de:en" gives German, and "fr:it" leaves the choice to LANG. In the other variables a foreign
// locale is an answer and means English, while C and POSIX mean untranslated.
const EnvCase envCases[] = {
    {"nothing set: untranslated", {}, Language::German},
    {"C locale: untranslated", {{"LANG", "C.UTF-8"}}, Language::German},
    {"POSIX locale: untranslated", {{"LC_ALL", "POSIX"}, {"LANG", "en_US.UTF-8"}}, Language::German},
    {"LANGUAGE over the C locale", {{"LANGUAGE", "en"}, {"LANG", "C.UTF-8"}}, Language::English},
    {"German LANG", {{"LANG", "de_DE.UTF-8"}}, Language::German},
    {"Austrian LANG with modifier", {{"LANG", "de_AT@euro"}}, Language::German},
    {"bare de", {{"LANG", "de"}}, Language::German},
    {"French LANG", {{"LANG", "fr_FR.UTF-8"}}, Language::English},
    {"LC_ALL before LANG", {{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, Language::English},
    {"LC_ALL German over English LANG", {{"LC_ALL", "de_CH.UTF-8"}, {"LANG", "en_US.UTF-8"}}, Language::German},
    {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "en_US.UTF-8"}}, Language::German},
    {"LC_ALL before LC_MESSAGES", {{"LC_ALL", "fr_FR"}, {"LC_MESSAGES", "de_DE.UTF-8"}}, Language::English},
    {"LANGUAGE before all", {{"LANGUAGE", "de"}, {"LC_ALL", "en_US.UTF-8"}}, Language::German},
    {"LANGUAGE English over German LANG", {{"LANGUAGE", "en_GB:en"}, {"LANG", "de_DE.UTF-8"}}, Language::English},
    {"LANGUAGE list: first one we have", {{"LANGUAGE", "fr:de:en"}, {"LANG", "en_US.UTF-8"}}, Language::German},
    {"LANGUAGE without ours falls through", {{"LANGUAGE", "fr:it"}, {"LANG", "de_DE.UTF-8"}}, Language::German},
    {"empty LANGUAGE falls through", {{"LANGUAGE", ""}, {"LANG", "de_DE.UTF-8"}}, Language::German},
    {"German-looking but not German", {{"LANG", "deu"}}, Language::English},
};

}  // namespace

TEST(Language, FromEnvironment)
{
    for (const EnvCase& c : envCases) {
        // An unset variable comes back as a null string, an empty LANGUAGE as an empty one; both
        // must let the next variable decide.
        const auto lookup = [&c](const char* name) {
            const auto it = c.env.find(name);
            return it == c.env.end() ? QString() : it->second;
        };
        EXPECT_EQ(languageFromEnvironment(lookup), c.want) << c.what;
    }
}

TEST(Language, FromName)
{
    EXPECT_EQ(languageFromName(QStringLiteral("de")), Language::German);
    EXPECT_EQ(languageFromName(QStringLiteral("DE")), Language::German);
    EXPECT_EQ(languageFromName(QStringLiteral("deutsch")), Language::German);
    EXPECT_EQ(languageFromName(QStringLiteral("en")), Language::English);
    EXPECT_EQ(languageFromName(QStringLiteral("English")), Language::English);
    // Case is ignored, but nothing is trimmed or shortened: "englisch " fails by its trailing
    // blank, "de_DE" by its country part.
    for (const char* bad : {"", "fr", "de_DE", "e", "englisch "})
        EXPECT_FALSE(languageFromName(QString::fromUtf8(bad)).has_value()) << bad;
}

TEST(Language, EnglishTextsAreFoundAlsoForTheOddCharacter)
{
    const auto english = loadProgramTexts(Language::English);
    // Must stop here on null: translatedBy takes a null translator and returns the German source,
    // so the checks below would fail with a misleading message.
    ASSERT_NE(english, nullptr);
    EXPECT_EQ(translatedBy(english.get(), "Check", "Richtig !"), QStringLiteral("Correct!"));
    // The source holds U+0081 after "Rü"; the lookup must still find it.
    EXPECT_EQ(translatedBy(english.get(), "Zoom",
                           "Der Abstand der beiden Punkte ist zum Vergrößern noch zu groß! Rü\302\201cke mit dem "
                           "zweiten Punkt näher an den ersten heran!"),
              QStringLiteral("The two points are still too far apart to zoom in! Move the second point "
                             "closer to the first!"));
    // Unknown texts and no translator give the source.
    EXPECT_EQ(translatedBy(english.get(), "Check", "Gibt es nicht"), QStringLiteral("Gibt es nicht"));
    // This is how German runs: no translator, and the source text comes out as it stands.
    EXPECT_EQ(translatedBy(nullptr, "Check", "Richtig !"), QStringLiteral("Richtig !"));
}
