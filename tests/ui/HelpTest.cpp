// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include "ProgramInfo.h"
#include "Table.h"

namespace {

const Hand blues{{{1, 9}, {1, 2}, {2, 3}, {3, 4}, {5, 5}}};
const Hand reds{{{4, 1}, {6, 1}, {7, 1}, {0, 1}, {2, 1}}};

// The window of How to play, of About, and of the game, driven as a player does: F1 on the game,
// then keys and clicks on whichever window is in front.
class HelpTest : public TableTest {
protected:
    // The modal dialog in front, once it is exposed and active.
    static QDialog* Dialog() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        }
        return dialog;
    }

    static std::string Text(const QDialog& dialog) {
        const auto* view = dialog.findChild<QTextBrowser*>();
        return view == nullptr ? std::string() : view->toPlainText().toStdString();
    }

    static QAbstractButton* Button(const QDialog& dialog, const char* caption) {
        for (auto* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->text() == QLatin1String(caption)) {
                return button;
            }
        }
        ADD_FAILURE() << "no button " << caption;
        return nullptr;
    }

    void PressF1(Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(Window(), Qt::Key_F1, modifiers);
    }

    // Waits until the dialog is gone and the window in front again.
    void WaitClosed(const QDialog* dialog) const {
        ASSERT_TRUE(
            QTest::qWaitFor([dialog] { return QApplication::activeModalWidget() != dialog; }));
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
        QTest::qWait(20); // the focus is put back once the activation has run
    }
};

// F1 opens How to play with the rules, the scoreboard, the keys and where the settings are.
TEST_F(HelpTest, F1OpensHowToPlay) {
    Open(blues, reds);
    PressF1();
    QDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "How to play");
    EXPECT_TRUE(dialog->isModal());
    const std::string text = Text(*dialog);
    for (const char* part :
         {"one or more cards of one colour", "more cards wins the round", "the larger sum wins",
          "The side that won more rounds wins the game", "Quorvel - 1 You ★★ × Rival 0", "Z or H",
          "B, ; or +", "Space: OK", "Enter: OK", "F1: this help", "Colour marks", "Shift+F10"}) {
        EXPECT_NE(text.find(part), std::string::npos) << "no '" << part << "' in:\n" << text;
    }
    EXPECT_TRUE(dialog->findChild<QTextBrowser*>()->hasFocus())
        << "the text has the focus, for a screen reader to read";
}

// F1 with a modifier held is no request for help; no function key is a character for the table.
TEST_F(HelpTest, F1WithAModifierAndOtherFunctionKeysChangeNothing) {
    Open(blues, reds);
    const std::string before = State();
    for (const Qt::KeyboardModifiers modifiers :
         {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
          Qt::KeyboardModifiers(Qt::AltModifier)}) {
        PressF1(modifiers);
    }
    for (int key = Qt::Key_F2; key <= Qt::Key_F12; ++key) {
        QTest::keyClick(Window(), static_cast<Qt::Key>(key));
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(State(), before);
}

// While a dialog is open no key or click reaches the table; keys the dialog itself takes do
// not reach it either.
TEST_F(HelpTest, TheTableIgnoresEverythingWhileTheDialogIsOpen) {
    Open(blues, reds);
    Type('z');
    const std::string before = State();
    PressF1();
    QDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    for (const char key : std::string("zxcvbhjkl;+ ")) {
        QTest::keyClick(dialog->windowHandle(), key);
        QTest::keyClick(Window(), key);
    }
    ClickPlayerCard(1);
    ClickOK();
    EXPECT_EQ(State(), before);
    EXPECT_EQ(QApplication::activeModalWidget(), dialog);
}

// Escape, Enter and the Close button each close the dialog; the focus returns to where it was,
// on the window or on the OK button, and the table goes on as before.
TEST_F(HelpTest, EscapeEnterAndCloseCloseItAndTheFocusReturns) {
    const struct {
        const char* name;
        void (*close)(QDialog&);
    } closers[] = {
        {"Escape", [](QDialog& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Escape); }},
        {"Enter", [](QDialog& d) { QTest::keyClick(d.windowHandle(), Qt::Key_Return); }},
        {"Close", [](QDialog& d) { Button(d, "Close")->click(); }},
    };
    for (const bool onButton : {false, true}) {
        for (const auto& closer : closers) {
            SCOPED_TRACE(std::string(closer.name) +
                         (onButton ? ", focus on OK" : ", focus on window"));
            Open(blues, reds);
            Type('z');
            Type(' '); // judged: OK stays enabled, and would take the focus on a plain activation
            ASSERT_EQ(Phase(), phResult);
            if (onButton) {
                form->btnOK->Handle()->setFocus();
            }
            QWidget* const focus = QApplication::focusWidget();
            const std::string before = State();
            PressF1();
            QDialog* dialog = Dialog();
            ASSERT_NE(dialog, nullptr);
            closer.close(*dialog);
            WaitClosed(dialog);
            EXPECT_EQ(QApplication::focusWidget(), focus);
            EXPECT_EQ(State(), before);
            Type(' ');
            EXPECT_EQ(Phase(), phSelect) << "space reaches the table again";
        }
    }
}

// The About button opens About over How to play, with the build's version, the licence, the
// home and the bug address; closing it goes back to How to play.
TEST_F(HelpTest, AboutShowsTheVersionLicenceAndHome) {
    Open(blues, reds);
    PressF1();
    QDialog* howToPlay = Dialog();
    ASSERT_NE(howToPlay, nullptr);
    QAbstractButton* about = Button(*howToPlay, "About Quorvel");
    ASSERT_NE(about, nullptr);
    about->setFocus();
    QTest::keyClick(howToPlay->windowHandle(), Qt::Key_Space);
    QDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog, howToPlay);
    EXPECT_EQ(dialog->windowTitle(), "About Quorvel");
    const std::string text = Text(*dialog);
    for (const std::string& part :
         {std::string("Quorvel ") + programVersion, std::string("colours and numbers"),
          std::string("MIT licence"), std::string("Copyright 2026 The Quorvel developers"),
          std::string("\nHome: ") + QUORVEL_HOME + "\n",
          std::string("\nReport a bug: ") + QUORVEL_BUGS}) {
        EXPECT_NE(text.find(part), std::string::npos) << "no '" << part << "' in:\n" << text;
    }

    QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(
        QTest::qWaitFor([howToPlay] { return QApplication::activeModalWidget() == howToPlay; }));
    ASSERT_TRUE(QTest::qWaitForWindowActive(howToPlay));
    QTest::qWait(20);
    EXPECT_EQ(QApplication::focusWidget(), howToPlay->findChild<QTextBrowser*>())
        << "back on How to play's text, not on the button that opened About";
    QTest::keyClick(howToPlay->windowHandle(), Qt::Key_Escape);
    WaitClosed(howToPlay);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Takes the addresses the game hands to the desktop to open, in place of the browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "Open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    UrlCatcher(const UrlCatcher&) = delete;
    UrlCatcher& operator=(const UrlCatcher&) = delete;

    Q_INVOKABLE void Open(const QUrl& url) { opened << url.toString(); }

    QStringList opened;
};

// How to play opens on the window's screen, large enough to show its first section, "A round",
// whole before any scrolling; its keys and settings tell of the zoom and of the score line.
TEST_F(HelpTest, HowToPlayOpensShowingItsFirstSectionOnTheScreen) {
    Open(blues, reds);
    PressF1();
    QDialog* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(form->Handle()->screen()->availableGeometry().contains(dialog->frameGeometry()));
    auto* view = dialog->findChild<QTextBrowser*>();
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    int headings = 0;
    QTextBlock second;
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 && ++headings == 2) {
            second = block;
        }
    }
    ASSERT_TRUE(second.isValid());
    EXPECT_EQ(second.text(), "A game");
    EXPECT_LE(view->document()->documentLayout()->blockBoundingRect(second).top(),
              view->viewport()->height());
    const std::string text = Text(*dialog);
    for (const char* part : {"Ctrl+plus, Ctrl+minus, Ctrl+0", "Zoom", "Fit table to window",
                             "\"Score in the window\", in the same menu"}) {
        EXPECT_NE(text.find(part), std::string::npos) << "no '" << part << "' in:\n" << text;
    }
}

// About's two addresses are links: Tab reaches each in turn and Enter opens it in the browser,
// with the dialog still open; a further Tab goes on to the Close button.
TEST_F(HelpTest, AboutsAddressesAreLinksThatTheKeysReachAndFollow) {
    const UrlCatcher browser;
    Open(blues, reds);
    PressF1();
    QDialog* howToPlay = Dialog();
    ASSERT_NE(howToPlay, nullptr);
    Button(*howToPlay, "About Quorvel")->click();
    ASSERT_TRUE(
        QTest::qWaitFor([howToPlay] { return QApplication::activeModalWidget() != howToPlay; }));
    QDialog* about = Dialog();
    ASSERT_NE(about, nullptr);
    auto* view = about->findChild<QTextBrowser*>();
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->hasFocus(); }));
    for (const char* address :
         {"https://github.com/quorvel/quorvel", "https://github.com/quorvel/quorvel/issues"}) {
        SCOPED_TRACE(address);
        QTest::keyClick(about->windowHandle(), Qt::Key_Tab);
        EXPECT_TRUE(view->hasFocus());
        EXPECT_EQ(view->textCursor().selectedText(), QLatin1String(address));
        QTest::keyClick(about->windowHandle(), Qt::Key_Return);
        ASSERT_FALSE(browser.opened.isEmpty());
        EXPECT_EQ(browser.opened.back(), QLatin1String(address));
        EXPECT_EQ(QApplication::activeModalWidget(), about);
    }
    EXPECT_EQ(browser.opened.size(), 2);
    QTest::keyClick(about->windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Button(*about, "Close"));
    QTest::keyClick(about->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(
        QTest::qWaitFor([howToPlay] { return QApplication::activeModalWidget() == howToPlay; }));
    QTest::keyClick(howToPlay->windowHandle(), Qt::Key_Escape);
    WaitClosed(howToPlay);
}

// Once About is closed, Enter closes How to play, whatever has the focus there: the About button
// opens About only for a click or space.
TEST_F(HelpTest, EnterClosesHowToPlayAfterAbout) {
    Open(blues, reds);
    PressF1();
    QDialog* howToPlay = Dialog();
    ASSERT_NE(howToPlay, nullptr);
    QAbstractButton* about = Button(*howToPlay, "About Quorvel");
    about->setFocus();
    QTest::keyClick(howToPlay->windowHandle(), Qt::Key_Space);
    ASSERT_TRUE(
        QTest::qWaitFor([howToPlay] { return QApplication::activeModalWidget() != howToPlay; }));
    QTest::keyClick(Dialog()->windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(
        QTest::qWaitFor([howToPlay] { return QApplication::activeModalWidget() == howToPlay; }));
    ASSERT_TRUE(QTest::qWaitForWindowActive(howToPlay));
    QTest::qWait(20);
    QTest::keyClick(howToPlay->windowHandle(), Qt::Key_Return);
    WaitClosed(howToPlay);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace

#include "HelpTest.moc"
