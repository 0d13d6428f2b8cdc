// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>

#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "vcl/Translations.h"

namespace {

struct LanguageCase {
    const char* name;
    std::map<std::string, std::string> environment;
    std::vector<std::string> languages;
};

// The language is chosen as gettext chooses it: C or POSIX means English whatever LANGUAGE asks
// for, while under C.UTF-8, a locale like any other, LANGUAGE counts (as apt-get and bash have it).
const LanguageCase languageCases[] = {
    {"Nothing", {}, {}},
    {"LangAlone", {{"LANG", "de_DE.UTF-8"}}, {"de_DE"}},
    {"LanguageListWins", {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "pt_BR:de"}}, {"pt_BR", "de"}},
    {"LanguageIgnoredUnderC", {{"LANG", "C"}, {"LANGUAGE", "de"}}, {}},
    {"LanguageFollowedUnderCUtf8", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {"de"}},
    {"LanguageFollowedUnderLcAllCUtf8",
     {{"LC_ALL", "C.utf8"}, {"LANG", "C"}, {"LANGUAGE", "fr:de"}},
     {"fr", "de"}},
    {"CUtf8AloneIsEnglish", {{"LANG", "C.UTF-8"}}, {}},
    {"LanguageIgnoredUnderLcAllC", {{"LC_ALL", "C"}, {"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {}},
    {"LanguageIgnoredUnderPosix", {{"LC_ALL", "POSIX"}, {"LANG", "de_DE"}, {"LANGUAGE", "de"}}, {}},
    {"LanguageIgnoredWithoutALocale", {{"LANGUAGE", "de"}}, {}},
    {"LcAllOverLcMessages",
     {{"LC_ALL", "C"}, {"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
     {}},
    {"LcMessagesOverLang", {{"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "C"}}, {"ja_JP"}},
    {"EmptyVariablesAreUnset",
     {{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "uk_UA.UTF-8"}},
     {"uk_UA"}},
    {"CodesetAndModifierDropped", {{"LANG", "C"}, {"LC_ALL", "sr_RS.UTF-8@latin"}}, {"sr_RS"}},
    {"EmptyEntriesSkipped", {{"LANG", "he_IL"}, {"LANGUAGE", ":ar::he:"}}, {"ar", "he"}},
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.name;
}

class PlayerLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(PlayerLanguage, FollowsGettextsRule) {
    const LanguageCase& c = GetParam();
    const auto lookup = [&c](const char* name) -> const char* {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(PlayerLanguages(lookup), c.languages);
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerLanguage, ::testing::ValuesIn(languageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first language of the list that has a catalogue wins; English, the texts' own, stops the
// search, and a list of languages without catalogues gives English.
TEST(Catalogue, FirstLanguageWithACatalogueWins) {
    const std::vector<std::string> folders{"/nonexistent", QUORVEL_CATALOGUES};
    const struct {
        std::vector<std::string> asked;
        const char* chosen;
    } cases[] = {
        {{"xx", "de_AT", "fr"}, "de"}, {{"pt_BR"}, "pt_BR"}, {{"pt_PT", "pt"}, ""},
        {{"en_GB", "de"}, ""},         {{"zh_CN"}, "zh_CN"}, {{}, ""},
        {{"tlh", "kl"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        const TTranslations translations(c.asked, "quorvel", folders);
        EXPECT_EQ(translations.Language(), c.chosen);
    }
}

// The environment's locale variables as a case sets them, restored when it ends.
class LocaleEnvironment {
public:
    explicit LocaleEnvironment(const std::map<std::string, std::string>& values) {
        for (const char* name : names) {
            const char* value = std::getenv(name);
            saved_[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
            const auto wanted = values.find(name);
            if (wanted == values.end()) {
                unsetenv(name);
            } else {
                setenv(name, wanted->second.c_str(), 1);
            }
        }
    }
    ~LocaleEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }
    LocaleEnvironment(const LocaleEnvironment&) = delete;
    LocaleEnvironment& operator=(const LocaleEnvironment&) = delete;

private:
    static constexpr const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};
    std::map<std::string, std::optional<std::string>> saved_;
};

// The player's catalogues as the program loads them, from the environment: looked for only where
// English does not come first, and then as far down the list as it takes.
TEST(Catalogue, ThePlayersIsTheFirstWithACatalogueUnlessEnglishComesFirst) {
    const QString here = QCoreApplication::applicationDirPath();
    const std::string catalogues =
        QDir(here).relativeFilePath(QStringLiteral(QUORVEL_CATALOGUES)).toStdString();
    const struct {
        std::map<std::string, std::string> environment;
        const char* chosen;
    } cases[] = {
        {{}, ""},
        {{{"LANG", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de:en"}}, "de"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "en:de"}}, ""},
        {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "en_GB:fr"}}, ""},
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, ""},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "tlh:pt_BR"}}, "pt_BR"},
    };
    for (const auto& c : cases) {
        const LocaleEnvironment environment(c.environment);
        const auto value = [&c](const char* name) {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? std::string("(unset)") : found->second;
        };
        SCOPED_TRACE("LANG=" + value("LANG") + " LANGUAGE=" + value("LANGUAGE"));
        EXPECT_EQ(PlayerTranslations("quorvel", catalogues).Language(), c.chosen);
    }
}

// Without a catalogue every text is as written, also a plural one, whose %n is still put in.
TEST(Catalogue, EnglishIsTheSourceText) {
    const TTranslations english;
    EXPECT_EQ(english.TranslateLoaded("Table", "GAME SET\nYou Win!"), "GAME SET\nYou Win!");
    EXPECT_EQ(english.TranslateLoaded("X", "%n cards", nullptr, 3), "3 cards");
    EXPECT_EQ(TranslateInstalled("Table", "Ready"), "Ready");
}

// The toolkit's own catalogue comes with the program's, so that its standard buttons (the error
// box's among them) speak the language too.
TEST(Catalogue, ToolkitButtonsSpeakTheLanguage) {
    const TTranslations translations({"es"}, "quorvel", {QUORVEL_CATALOGUES});
    translations.Install();
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text().remove(QLatin1Char('&')), "Aceptar");
}

TEST(Format, PutsEachArgumentInItsPlaceholderOnce) {
    const struct {
        const char* pattern;
        std::vector<std::string> arguments;
        const char* expected;
    } cases[] = {
        {"Quorvel - %1 You %2 %3 Rival %4", {"0", "", "", "0"}, "Quorvel - 0 You   Rival 0"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 and %2", {"%2", "x"}, "%2 and x"}, // an argument is never read again
        {"%1 of %3", {"a"}, "a of %3"},         // a placeholder without its argument stays
        {"100% sure, %1", {"yes"}, "100% sure, yes"},
        {"ends with %", {}, "ends with %"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        std::string text;
        switch (c.arguments.size()) {
        case 0:
            text = Format(c.pattern, {});
            break;
        case 1:
            text = Format(c.pattern, {c.arguments[0]});
            break;
        case 2:
            text = Format(c.pattern, {c.arguments[0], c.arguments[1]});
            break;
        default:
            text =
                Format(c.pattern, {c.arguments[0], c.arguments[1], c.arguments[2], c.arguments[3]});
        }
        EXPECT_EQ(text, c.expected);
    }
}

// Pieces keep their own direction only in a right-to-left layout; left to right nothing is added.
TEST(Isolated, OnlyRightToLeft) {
    EXPECT_EQ(Isolated("12"), "12");
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const std::string isolated = Isolated("12");
    QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto); // as the catalogues say again
    EXPECT_EQ(isolated, "\u2068"
                        "12"
                        "\u2069");
}

} // namespace
