// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <memory>
#include <string>

#include "ErrorBox.h"
#include "FreeComponent.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

namespace {

// A form with a default OK button and a key preview that records what it sees.
class KeyTest : public ::testing::Test {
protected:
    KeyTest() : form(new TForm(Application)) {
        button = new TBitBtn(form.get());
        button->SetBounds(10, 10, 100, 30);
        button->SetKind(bkOK);
        button->OnClick = [this](TObject*) { log += "click;"; };
        form->SetKeyPreview(true);
        form->OnKeyPress = [this](TObject*, char32_t& key) {
            log += "key ";
            log += static_cast<char>(key);
            log += ";";
            if (key == consume) {
                key = 0;
            }
        };
        form->SetBounds(0, 0, 300, 200);
        form->Show();
        window = form->Handle()->windowHandle();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }

    void FocusButton() {
        button->Handle()->setFocus();
        ASSERT_TRUE(button->Handle()->hasFocus());
    }

    std::unique_ptr<TForm, FreeComponent> form;
    TBitBtn* button;
    QWindow* window;
    std::string log;
    char32_t consume = U'\xFFFF';
};

TEST_F(KeyTest, PreviewSeesTypedCharactersOnceInBothCases) {
    QTest::keyClick(window, 'z');
    QTest::keyClick(window, 'Z', Qt::ShiftModifier);
    QTest::keyClick(window, Qt::Key_Shift);
    QTest::keyClick(window, 'x', Qt::AltModifier);
    EXPECT_EQ(log, "key z;key Z;") << "Alt chords are no typed characters";
}

TEST_F(KeyTest, PreviewRunsBeforeTheFocusedButtonAndAnUnchangedKeyGoesOn) {
    FocusButton();
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(log, "key  ;click;");
}

// One space press must act once: a consumed key never reaches the focused button.
TEST_F(KeyTest, ZeroedKeyIsKeptFromTheFocusedButton) {
    consume = U' ';
    FocusButton();
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyPress(window, Qt::Key_Space);
    QTest::keyPress(window, Qt::Key_Space, {}, -1); // a stuck key repeats its press
    QTest::keyRelease(window, Qt::Key_Space);
    EXPECT_EQ(log, "key  ;key  ;key  ;");
}

TEST_F(KeyTest, EnterClicksTheEnabledDefaultButtonAndIsNoTypedCharacter) {
    QTest::keyClick(window, Qt::Key_Return);
    QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(log, "click;click;");
    log.clear();
    FocusButton();
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(log, "click;") << "a focused default button clicks once";
}

TEST_F(KeyTest, EnterDoesNothingWhileTheButtonIsDisabledOrWithAChord) {
    QTest::keyClick(window, Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(log.find("click"), std::string::npos);
    log.clear();
    button->SetEnabled(false);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(log, "");
}

TEST_F(KeyTest, DisablingTheFocusedButtonHandsTheFocusToTheWindow) {
    FocusButton();
    button->SetEnabled(false);
    EXPECT_EQ(form->Handle()->focusWidget(), nullptr);
    QTest::keyClick(window, Qt::Key_X);
    EXPECT_EQ(log, "key x;");
}

// One typed character reaches the preview once, even when its handler moves the focus away from
// the control the key was sent to (found by random play: a slot key that emptied the selection
// disabled the focused OK button, and the key came back to the window as a second press).
TEST_F(KeyTest, PreviewSeesAKeyOnceWhenItsHandlerMovesTheFocus) {
    form->OnKeyPress = [this](TObject*, char32_t& key) {
        log += "key ";
        log += static_cast<char>(key);
        log += ";";
        button->SetEnabled(!button->Enabled());
    };
    FocusButton();
    QTest::keyClick(window, 'x');
    EXPECT_EQ(log, "key x;");
    button->SetEnabled(true);
    FocusButton();
    QTest::keyPress(window, 'y');
    QTest::keyRelease(window, 'y');
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(log, "key x;key y;key  ;");
}

// A key whose preview failed goes no further, as a message is abandoned when its handler
// throws: the focused button must not act on the key as well.
TEST_F(KeyTest, AKeyWhosePreviewThrewIsKeptFromTheFocusedButton) {
    form->OnKeyPress = [this](TObject*, char32_t&) {
        log += "key;";
        throw std::bad_alloc();
    };
    FocusButton();
    const ErrorBoxWatcher watcher;
    QTest::keyClick(window, Qt::Key_Space);
    EXPECT_EQ(log, "key;");
    ASSERT_EQ(watcher.Boxes().size(), 1);
    EXPECT_EQ(watcher.Boxes()[0].text, QString());
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(log, "key;click;") << "the next key is handled as usual";
}

// A key that types a letter of another script than Latin reaches the preview as the character
// it types on the keyboard's Latin layout, which Qt finds when it matches shortcuts; here, on the
// offscreen platform, that is the key the event names. Every other character is taken as typed,
// so on a Latin layout the key's name counts for nothing. Each key acts once, and a chord or a
// form without key preview gets no Latin character.
TEST_F(KeyTest, AKeyOfAnotherScriptComesAsTheCharacterOfItsLatinKey) {
    form->OnKeyPress = [this](TObject*, char32_t& key) {
        log += QString::fromUcs4(&key, 1).toStdString() + ";";
    };
    FocusButton();
    const struct {
        const char* what;
        Qt::Key key;
        const char* text;
        Qt::KeyboardModifiers modifiers;
        const char* seen;
    } cases[] = {
        {"Russian", Qt::Key_Z, "я", {}, "z;"},
        {"Russian with Shift", Qt::Key_Z, "Я", Qt::ShiftModifier, "Z;"},
        {"Russian with Caps Lock", Qt::Key_Z, "Я", {}, "Z;"},
        {"Russian, a punctuation key", Qt::Key_Semicolon, "ж", {}, ";;"},
        {"Russian, the same key with Shift", Qt::Key_Colon, "Ж", Qt::ShiftModifier, ":;"},
        {"Greek", Qt::Key_L, "λ", {}, "l;"},
        {"Hebrew", Qt::Key_B, "נ", {}, "b;"},
        {"Arabic, a script without case, with Shift", Qt::Key_Z, "ئ", Qt::ShiftModifier, "Z;"},
        {"Arabic, a character of every script", Qt::Key_Z, "~", Qt::ShiftModifier, "~;"},
        {"French, a Latin layout", Qt::Key_Z, "w", {}, "w;"},
        {"Czech, a Latin letter beyond ASCII", Qt::Key_2, "ě", {}, "ě;"},
        {"Russian with Ctrl", Qt::Key_Z, "я", Qt::ControlModifier, ""}, // a chord, never typed
        {"Russian with Alt", Qt::Key_Z, "я", Qt::AltModifier, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTest::sendKeyEvent(QTest::Click, window, c.key, QString::fromUtf8(c.text), c.modifiers);
        EXPECT_EQ(log, c.seen);
        log.clear();
    }
    form->SetKeyPreview(false);
    QTest::sendKeyEvent(QTest::Click, window, Qt::Key_Z, QStringLiteral("я"), {});
    EXPECT_EQ(log, "") << "without key preview";
}

TEST(Form, ShowRunsOnceBeforeTheFirstPaintAndNotOnRestore) {
    const std::unique_ptr<TForm, FreeComponent> form(new TForm(Application));
    int shows = 0;
    form->OnShow = [&](TObject* sender) {
        EXPECT_EQ(sender, form.get());
        EXPECT_FALSE(form->Handle()->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
                     form->Handle()->windowHandle()->isExposed());
        ++shows;
    };
    form->Show();
    form->Handle()->showMinimized();
    form->Handle()->showNormal();
    form->Hide();
    form->Show();
    EXPECT_EQ(shows, 1);
}

TEST(Form, CaptionIsExactlyTheTitleBarText) {
    const std::unique_ptr<TForm, FreeComponent> form(new TForm(Application));
    form->SetCaption("Quorvel - 0 You ★ × Rival 0");
    form->Show();
    EXPECT_EQ(form->Caption(), "Quorvel - 0 You ★ × Rival 0");
    EXPECT_EQ(form->Handle()->windowHandle()->title(),
              QString::fromUtf8("Quorvel - 0 You ★ × Rival 0"));
}

TEST(Form, DestroyRunsOnceWithTheWindowHiddenAndTheControlsAlive) {
    auto* form = new TForm(Application);
    auto* image = new TImage(form);
    image->SetBounds(5, 6, 7, 8);
    int destroys = 0;
    form->OnDestroy = [&](TObject*) {
        ++destroys;
        EXPECT_FALSE(form->Handle()->isVisible());
        EXPECT_EQ(image->Left(), 5);
    };
    form->Show();
    form->Free();
    EXPECT_EQ(destroys, 1);
}

TEST(Form, ClientAreaScrollsOnceSmallerThanTheControlsNeed) {
    const std::unique_ptr<TForm, FreeComponent> form(new TForm(Application));
    auto* image = new TImage(form.get());
    image->SetBounds(100, 100, 200, 150); // needs 300 x 250
    form->SetBounds(0, 0, 400, 350);
    form->Show();
    auto* area = static_cast<QScrollArea*>(form->Handle());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    form->Handle()->resize(200, 150);
    QApplication::processEvents();
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(image->Left(), 100) << "controls keep their place";
}

TEST(Errors, AnExceptionInAHandlerIsShownAndTheLoopGoesOn) {
    const std::unique_ptr<TForm, FreeComponent> form(new TForm(Application));
    auto* image = new TImage(form.get());
    image->SetBounds(0, 0, 50, 50);
    int clicks = 0;
    image->OnClick = [&](TObject*) {
        ++clicks;
        if (clicks == 1) {
            throw Exception("Out of cards");
        }
        if (clicks == 2) {
            throw 42;
        }
    };
    form->SetBounds(0, 0, 200, 200);
    form->Show();
    const ErrorBoxWatcher watcher;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(form->Handle()->windowHandle(), Qt::LeftButton, {}, QPoint(10, 10), 1000);
    }
    EXPECT_EQ(clicks, 3);
    ASSERT_EQ(watcher.Boxes().size(), 2);
    EXPECT_EQ(watcher.Boxes()[0].title, QStringLiteral("Quorvel"));
    EXPECT_EQ(watcher.Boxes()[0].text, QStringLiteral("Out of cards."));
    EXPECT_EQ(watcher.Boxes()[1].text, QString());
}

TEST(Errors, FullStopIsAddedUnlessTheMessageEndsInAFullStopOrLower) {
    const struct {
        std::string message;
        std::string shown;
    } cases[] = {
        {"", ""},           {"Out of memory", "Out of memory."},
        {"Done.", "Done."}, {"Why?", "Why?."},
        {"a,", "a,"},  // ',' is below '.'
        {"a-", "a-"},  // '-' too
        {"a/", "a/."}, // '/' is above
        {"tab\t", "tab\t"}, {"カード", "カード."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExceptionText(c.message), c.shown) << '"' << c.message << '"';
    }
}

} // namespace
