// SPDX-License-Identifier: GPL-3.0-or-later
// The language option and the language of the command line's own texts.
#include "app/program/options.h"

#include <gtest/gtest.h>

namespace {

// Puts a program name in front, since parseCommandLine takes the whole argument list with the
// program first. Without it the first real argument would stand in that place. Calls that leave
// out the locale expect German texts.
ParsedCommandLine parse(QStringList args, Language locale = Language::German)
{
    args.prepend(QStringLiteral("talwedler"));
    return parseCommandLine(args, locale);
}

}  // namespace

TEST(Options, LanguageChoice)
{
    struct Case {
        QStringList args;
        std::optional<Language> want;
    };
    // No option must give nullopt rather than the locale's German, so a caller can tell "not
    // chosen" from "chose German". The other rows vary the spelling: value apart or after "=",
    // upper case, a single dash.
    const Case cases[] = {
        {{}, std::nullopt},
        {{"--sprache", "en"}, Language::English},
        {{"--sprache=de"}, Language::German},
        {{"--language", "EN"}, Language::English},
        {{"-language", "de"}, Language::German},
    };
    for (const Case& c : cases) {
        const ParsedCommandLine r = parse(c.args);
        EXPECT_EQ(r.exitCode, -1) << c.args.join(' ').toStdString() << r.err.toStdString();
        EXPECT_EQ(r.options.language, c.want) << c.args.join(' ').toStdString();
    }
}

TEST(Options, UnknownLanguageExitsWithAGermanOrEnglishMessage)
{
    const ParsedCommandLine de = parse({"--sprache", "fr"});
    EXPECT_EQ(de.exitCode, 2);
    // The prefix runs through the line break, so the first line must match in full while text
    // after it may change.
    EXPECT_TRUE(de.err.startsWith(QStringLiteral("Unbekannte Sprache: fr (möglich sind de und en)\n")))
        << de.err.toStdString();
    const ParsedCommandLine en = parse({"--sprache", "fr"}, Language::English);
    EXPECT_EQ(en.exitCode, 2);
    EXPECT_TRUE(en.err.startsWith(QStringLiteral("Unknown language: fr (use de or en)\n"))) << en.err.toStdString();
    // An option lacking its value fails like an unknown one.
    EXPECT_EQ(parse({"--sprache"}).exitCode, 2);
}

TEST(Options, HelpFollowsTheLocaleUnlessTheCommandLineChooses)
{
    const ParsedCommandLine de = parse({"--help"});
    EXPECT_EQ(de.exitCode, 0);
    EXPECT_TRUE(de.out.contains(QStringLiteral("Zeigt diese Hilfe und endet."))) << de.out.toStdString();
    EXPECT_TRUE(de.out.contains(QStringLiteral("--sprache, --language <de|en>"))) << de.out.toStdString();

    const ParsedCommandLine en = parse({"--help"}, Language::English);
    EXPECT_TRUE(en.out.contains(QStringLiteral("Talwedler: the derivative as a ski slope.")));
    EXPECT_TRUE(en.out.contains(QStringLiteral("Shows this help and exits.")));
    EXPECT_FALSE(en.out.contains(QStringLiteral("Zeigt")));

    // The option wins over the locale, also for the help itself.
    EXPECT_TRUE(parse({"--help", "--sprache", "en"}).out.contains(QStringLiteral("Shows this help")));
    // Order and languages are swapped against the check above, so the option must win from either
    // side of --help.
    EXPECT_TRUE(parse({"--language=de", "--help"}, Language::English).out.contains(QStringLiteral("Zeigt diese")));
    // One file name is accepted; the second positional argument is the one reported, in the
    // locale's language.
    EXPECT_TRUE(parse({"stunde.talwedler", "stray"}, Language::English).err.startsWith(QStringLiteral("Unknown argument: stray\n")));
}
