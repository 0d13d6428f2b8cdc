// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// A whole game in the pseudo-language, whose every text is in accented letters: whatever the
// player sees or hears in plain letters did not come through the catalogue, and a language
// would get it in English.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include <string>
#include <vector>

#include "ProgramInfo.h"
#include "Table.h"
#include "ui/Narration.h"
#include "vcl/Menus.h"
#include "vcl/Translations.h"

namespace {

// Whatever may stay as it is in every language: the program's name, its version, licence,
// addresses and copyright holder.
std::string WithoutNames(std::string text) {
    const std::string names[] = {programCopyrightHolder, programBugs,    programHome,
                                 programVersion,         programLicence, programName};
    for (const std::string& name : names) {
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name)) {
            text.erase(at, name.size());
        }
    }
    return text;
}

::testing::AssertionResult AllTranslated(const std::string& what, const std::string& text) {
    static const QRegularExpression plain(QStringLiteral("[A-Za-z]+"));
    const QRegularExpressionMatch match = plain.match(QString::fromStdString(WithoutNames(text)));
    if (text.empty() || match.hasMatch()) {
        return ::testing::AssertionFailure()
               << what << " \"" << text << "\" has "
               << (text.empty() ? std::string("no text")
                                : "\"" + match.captured().toStdString() + "\"");
    }
    return ::testing::AssertionSuccess();
}

class PseudoLanguage : public TableTest {
protected:
    void SetUp() override {
        translations.Install();
        ASSERT_EQ(translations.Language(), "qaa");
    }

    // What the player sees and a screen reader reads of the table now.
    void Look(const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(AllTranslated("the caption", form->Caption()));
        EXPECT_TRUE(AllTranslated("the label", form->CenterLabel->Caption()));
        EXPECT_TRUE(AllTranslated("OK", form->btnOK->Caption()));
        const auto& ok = *static_cast<const QPushButton*>(form->btnOK->Handle());
        EXPECT_LT(
            ok.fontMetrics().horizontalAdvance(QString::fromStdString(form->btnOK->Caption())),
            ok.width() - ok.iconSize().width() - 16)
            << "OK's caption fits its button";
        for (TImage* image : form->PlayerImages()) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(image->Handle());
            EXPECT_TRUE(
                AllTranslated("a card's name", face->text(QAccessible::Name).toStdString()));
            EXPECT_TRUE(AllTranslated("a card's state",
                                      face->text(QAccessible::Description).toStdString()));
        }
    }

    const TTranslations translations{{"qaa"}, "quorvel", {QUORVEL_CATALOGUES}};
    std::vector<std::string> heard;
};

const Hand player{{{4, 7}, {4, 3}, {1, 10}, {6, 2}, {0, 8}}};
const Hand rival{{{5, 4}, {3, 9}, {5, 1}, {7, 6}, {2, 5}}};

// Played through to the next deal, one card a round and two at once, with every message heard.
TEST_F(PseudoLanguage, AWholeGameSeenAndHeard) {
    Open(player, rival);
    ListenToNarration(heard);
    Look("at the start");
    Type('z');
    Type('c'); // another colour: raised and lowered at once
    Type('c');
    QueueDeal(random, player, rival);
    const char* const rounds[] = {"zx", "c", "v", "b"};
    for (const char* keys : rounds) {
        for (const char* key = keys; *key != '\0'; ++key) {
            Type(*key);
        }
        Look("cards raised");
        Type(' ');
        Look("the round judged");
        Type(' ');
        Look("the round cleared");
        if (Phase() != 1) {
            break;
        }
    }
    ASSERT_EQ(Phase(), 3) << "the game has ended";
    Type(' ');
    Look("a new deal");
    ASSERT_GE(heard.size(), 10U);
    static const QRegularExpression firstLetter(QStringLiteral("\\p{L}"));
    for (const std::string& message : heard) {
        EXPECT_TRUE(AllTranslated("a message", message));
        // Each message begins with a capital, also where the catalogue's text does not.
        const QRegularExpressionMatch letter = firstLetter.match(QString::fromStdString(message));
        EXPECT_TRUE(letter.hasMatch() && letter.captured().at(0).isUpper()) << message;
    }
}

// The menu and both dialogs, with their buttons.
TEST_F(PseudoLanguage, MenuAndDialogs) {
    Open(player, rival);
    const QList<QAction*> items = form->PopupMenu()->Handle()->actions();
    ASSERT_FALSE(items.isEmpty()) << "a menu without items checks nothing";
    for (const QAction* item : items) {
        if (!item->isSeparator()) {
            EXPECT_TRUE(AllTranslated("a menu item", item->text().toStdString()));
        }
    }
    QTest::keyClick(Window(), Qt::Key_F1);
    auto* howToPlay = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(howToPlay, nullptr);
    for (const QDialog* dialog : {howToPlay}) {
        EXPECT_TRUE(AllTranslated("a title", dialog->windowTitle().toStdString()));
        EXPECT_TRUE(AllTranslated("a text",
                                  dialog->findChild<QTextBrowser*>()->toPlainText().toStdString()));
        const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
        ASSERT_FALSE(buttons.isEmpty()) << "a dialog without buttons checks none";
        for (const QPushButton* button : buttons) {
            EXPECT_TRUE(AllTranslated("a button", button->text().toStdString()));
        }
    }
    QPushButton* about = nullptr;
    for (QPushButton* button : howToPlay->findChildren<QPushButton*>()) {
        if (!button->isDefault()) {
            about = button;
        }
    }
    ASSERT_NE(about, nullptr);
    about->click();
    ASSERT_TRUE(
        QTest::qWaitFor([howToPlay] { return QApplication::activeModalWidget() != howToPlay; }));
    auto* aboutDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(aboutDialog, nullptr);
    EXPECT_TRUE(AllTranslated("a title", aboutDialog->windowTitle().toStdString()));
    // Its heading is the program's name and version, which stay as they are.
    const std::string text = aboutDialog->findChild<QTextBrowser*>()->toPlainText().toStdString();
    EXPECT_TRUE(AllTranslated("About's text", text.substr(text.find('\n') + 1)));
    aboutDialog->close();
    howToPlay->close();
    QTest::qWait(20);
}

} // namespace
