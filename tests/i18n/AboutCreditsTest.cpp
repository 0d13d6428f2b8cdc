// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// About credits the translators of the language it is shown in, as that language's catalogue
// names them; in English, and under a catalogue that names none, About is as it always was.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <ostream>
#include <string>

#include "ProgramInfo.h"
#include "Table.h"
#include "vcl/Translations.h"

namespace {

const Hand blues{{{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}};
const Hand reds{{{4, 1}, {6, 1}, {7, 1}, {0, 1}, {2, 1}}};

// About in English, word for word.
std::string EnglishAbout() {
    return std::string("Quorvel ") + programVersion +
           "\nA card game of colours and numbers against a computer rival.\n"
           "Free software under the MIT licence: you may use, copy, change and share it, with "
           "its copyright and licence notice.\n"
           "Copyright 2026 The Quorvel developers\n"
           "Home: " +
           programHome + "\nReport a bug: " + programBugs;
}

struct CreditsCase {
    const char* name;
    const char* language;
    const char* folder;
    bool credited; // the catalogue names its translators
};

// GoogleTest finds this overload by argument-dependent lookup, so a failure shows the case's name
// instead of the struct's raw bytes.
void PrintTo(const CreditsCase& c, std::ostream* os) {
    *os << c.name;
}

class AboutCredits : public TableTest, public ::testing::WithParamInterface<CreditsCase> {
protected:
    // About's text, opened as a player opens it: F1, then How to play's About button.
    std::string AboutText() {
        QTest::keyClick(Window(), Qt::Key_F1);
        auto* howToPlay = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (howToPlay == nullptr) {
            // ADD_FAILURE records the failure and carries on, since the ASSERT macros cannot be
            // used in a function that returns a value. The caller then compares an empty string.
            ADD_FAILURE() << "F1 opened no dialog";
            return {};
        }
        // The button is picked by not being the default one, never by its caption, so the same
        // search works in whichever language is installed.
        for (QPushButton* button : howToPlay->findChildren<QPushButton*>()) {
            if (!button->isDefault()) {
                button->click();
            }
        }
        // The wait also ends when no modal dialog is left at all, hence the separate null check on
        // what is found.
        const bool opened =
            QTest::qWaitFor([howToPlay] { return QApplication::activeModalWidget() != howToPlay; });
        auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        std::string text;
        if (!opened || about == nullptr) {
            ADD_FAILURE() << "How to play's button opened no About";
        } else {
            text = about->findChild<QTextBrowser*>()->toPlainText().toStdString();
            about->close();
        }
        // The test calls this twice on one window, so both dialogs must be gone before the next
        // F1. The short wait lets the events of their closing run.
        howToPlay->close();
        QTest::qWait(20);
        return text;
    }
};

TEST_P(AboutCredits, OnlyACatalogueThatNamesItsTranslatorsCreditsThem) {
    const CreditsCase& c = GetParam();
    Open(blues, reds);
    // Read before the catalogue is installed, as the text to compare the uncredited case with.
    const std::string english = AboutText();
    EXPECT_EQ(english, EnglishAbout());

    const TTranslations translations({c.language}, "quorvel", {c.folder});
    // Without this check the uncredited case could pass with no catalogue loaded, as About would
    // simply stay English.
    ASSERT_EQ(translations.Language(), c.language);
    translations.Install();
    const std::string shown = AboutText();
    const std::string credits = translations.TranslateLoaded("About", "translator-credits");
    if (c.credited) {
        ASSERT_NE(credits, "translator-credits") << "the catalogue translates the credits";
        // The line breaks on both sides require the credits to fill whole lines of their own, with
        // text before and after them.
        EXPECT_NE(shown.find("\n" + credits + "\n"), std::string::npos)
            << "no line '" << credits << "' in:\n"
            << shown;
    } else {
        // An entry without a translation is expected back as its own key.
        EXPECT_EQ(credits, "translator-credits") << "the catalogue has no credits";
        EXPECT_EQ(shown, english);
    }
}

const CreditsCase creditsCases[] = {
    {"German", "de", QUORVEL_CATALOGUES, true},
    {"ACatalogueWithoutCredits", "qab", QUORVEL_FIXTURE_CATALOGUES, false},
};

// The case's name ends the test's name, as in
// Catalogues/AboutCredits.OnlyACatalogueThatNamesItsTranslatorsCreditsThem/German, so it must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Catalogues, AboutCredits, ::testing::ValuesIn(creditsCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
