// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "Table.h"
#include "model/Card.h"

namespace {

using MainWindowTest = TableTest;

TEST(MainWindowLayout, ControlsStandWhereTheWindowPutsThem) {
    const std::unique_ptr<TForm2, FreeComponent> form(new TForm2(Application));
    const struct {
        TControl* control;
        int left, top, width, height, tag;
    } controls[] = {
        {form->imgCardE0, 72, 56, 73, 105, 5},   {form->imgCardE1, 152, 56, 73, 105, 6},
        {form->imgCardE2, 232, 56, 73, 105, 7},  {form->imgCardE3, 312, 56, 73, 105, 8},
        {form->imgCardE4, 392, 56, 73, 105, 9},  {form->imgCardP0, 80, 280, 73, 105, 0},
        {form->imgCardP1, 160, 280, 73, 105, 1}, {form->imgCardP2, 240, 280, 73, 105, 2},
        {form->imgCardP3, 320, 280, 73, 105, 3}, {form->imgCardP4, 400, 280, 73, 105, 4},
        {form->btnOK, 80, 396, 393, 33, 0},      {form->CenterLabel, 72, 176, 393, 97, 0},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.left);
        EXPECT_EQ(c.control->Left(), c.left);
        EXPECT_EQ(c.control->Top(), c.top);
        EXPECT_EQ(c.control->Width(), c.width);
        EXPECT_EQ(c.control->Height(), c.height);
        EXPECT_EQ(c.control->Tag, c.tag);
    }
    // Before the first show: the designed caption and label, and an enabled OK button.
    EXPECT_EQ(form->Caption(), "Form2");
    EXPECT_EQ(form->CenterLabel->Caption(), "Ready");
    EXPECT_TRUE(form->btnOK->Enabled());
    EXPECT_EQ(form->btnOK->Caption(), "OK");
    EXPECT_EQ(form->DefaultButton(), form->btnOK);
    EXPECT_EQ(QFontInfo(form->CenterLabel->Handle()->font()).pixelSize(), 43);
    EXPECT_EQ(QFontInfo(form->Handle()->font()).pixelSize(), 12);
    EXPECT_EQ(form->Handle()->size(), QSize(designedClientWidth, designedClientHeight));
}

TEST(MainWindowLayout, AWindowClosedBeforeItWasShownHasNoHandsToFree) {
    auto* form = new TForm2(Application);
    form->Free();
}

// Each slot key toggles its card, in both cases; every other character does nothing.
TEST_F(MainWindowTest, KeyMapSelectsSlotsFromBothKeyGroups) {
    const Hand blues{{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}};
    const Hand reds{{{4, 1}, {4, 1}, {4, 1}, {4, 1}, {4, 1}}};
    Open(blues, reds);
    const struct {
        const char* keys;
        int slot;
    } groups[] = {{"ZzHh", 0}, {"XxJj", 1}, {"CcKk", 2}, {"VvLl", 3}, {"Bb;+", 4}};
    for (const auto& group : groups) {
        for (const char* key = group.keys; *key != '\0'; ++key) {
            SCOPED_TRACE(*key);
            Type(*key);
            EXPECT_TRUE(Player().Card[group.slot]->Selected);
            EXPECT_EQ(Player().SelCount, 1);
            Type(*key);
            EXPECT_EQ(Player().SelCount, 0);
        }
    }
    const std::string before = State();
    for (const char key : std::string("0123456789AaDdEeGgMmNnQqYy:-*/.,<>[]")) {
        Type(key);
    }
    EXPECT_EQ(State(), before);
}

TEST_F(MainWindowTest, EnterRunsOKOnlyWhileTheButtonIsEnabled) {
    const Hand blues{{{1, 9}, {1, 2}, {2, 3}, {3, 4}, {5, 5}}};
    const Hand reds{{{4, 1}, {6, 1}, {7, 1}, {0, 1}, {2, 1}}};
    Open(blues, reds);
    PressEnter();
    EXPECT_EQ(Phase(), phSelect);
    Type('z');
    PressEnter();
    EXPECT_EQ(State(), "result [Win] OK on {Quorvel - 0 You ★  Rival 0}\n"
                       "P 1/9^ 1/2 2/3 3/4 5/5\n"
                       "R 4/1^ 6/1 7/1 0/1 2/1");
    QTest::keyClick(Window(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Phase(), phSelect) << "keypad Enter is Enter too";
}

// One space press runs the OK action once, even while the OK button has the focus.
TEST_F(MainWindowTest, SpaceRunsOKOnceWhileTheButtonHasTheFocus) {
    const Hand blues{{{1, 9}, {1, 2}, {2, 3}, {3, 4}, {5, 5}}};
    const Hand reds{{{4, 1}, {6, 1}, {7, 1}, {0, 1}, {2, 1}}};
    Open(blues, reds);
    Type('z');
    form->btnOK->Handle()->setFocus();
    ASSERT_TRUE(form->btnOK->Handle()->hasFocus());
    Type(' ');
    EXPECT_EQ(Phase(), phResult);
    EXPECT_EQ(form->CenterLabel->Caption(), "Win");
    Type(' ');
    EXPECT_EQ(Phase(), phSelect);
    EXPECT_EQ(form->Handle()->focusWidget(), nullptr)
        << "the disabled button gave the focus back to the window";
    Type('x');
    EXPECT_TRUE(Player().Card[1]->Selected) << "slot keys still reach the table";
}

TEST_F(MainWindowTest, DoubleClicksToggleACardOnceAndPressOKTwice) {
    const Hand blues{{{1, 9}, {1, 2}, {2, 3}, {3, 4}, {5, 5}}};
    const Hand reds{{{4, 1}, {6, 1}, {7, 1}, {0, 1}, {2, 1}}};
    Open(blues, reds);
    TImage* card = PlayerImage(1);
    QTest::mouseDClick(Window(), Qt::LeftButton, {}, QPoint(card->Left() + 30, card->Top() + 50));
    EXPECT_TRUE(Player().Card[1]->Selected);
    QTest::mouseDClick(Window(), Qt::LeftButton, {},
                       QPoint(form->btnOK->Left() + 30, form->btnOK->Top() + 10), 600);
    EXPECT_EQ(Phase(), phSelect) << "judged and cleared";
    EXPECT_FALSE(card->Visible());
}

TEST_F(MainWindowTest, MinimisingAndRestoringDoesNotDealAgain) {
    const Hand blues{{{1, 9}, {1, 2}, {2, 3}, {3, 4}, {5, 5}}};
    Open(blues, blues);
    Type('c');
    const std::string before = State();
    form->Handle()->showMinimized();
    QTest::qWait(10);
    form->Handle()->showNormal();
    QTest::qWait(10);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(random.Draws(), 20);
}

// The window scrolls exactly once its client area is smaller than the controls need: the OK
// button's right and bottom edges and the player's rightmost card make that 473 x 429.
TEST_F(MainWindowTest, ScrollBarsAppearOnlyBelowTheAreaTheControlsNeed) {
    const Hand blues{{{1, 9}, {1, 2}, {2, 3}, {3, 4}, {5, 5}}};
    Open(blues, blues);
    auto* area = static_cast<QScrollArea*>(form->Handle());
    const struct {
        int width, height;
        bool horizontal, vertical;
    } sizes[] = {
        {473, 429, false, false}, {472, 429, true, false},  {473, 428, false, true},
        {472, 428, true, true},   {600, 500, false, false},
    };
    for (const auto& size : sizes) {
        SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height);
        form->Handle()->resize(size.width, size.height);
        QApplication::processEvents();
        const bool horizontal = area->horizontalScrollBar()->isVisible();
        const bool vertical = area->verticalScrollBar()->isVisible();
        // A scroll bar takes room from the other direction, so one bar may bring the other.
        EXPECT_EQ(horizontal || vertical, size.horizontal || size.vertical);
        EXPECT_TRUE(horizontal || !size.horizontal);
        EXPECT_TRUE(vertical || !size.vertical);
    }
}

// While OK is disabled it shows the disabled glyph: where the enabled button draws the green
// core of its tick, the disabled one has a light grey core inside a darker grey outline, and
// nothing of it is green.
TEST_F(MainWindowTest, TheDisabledOKButtonShowsTheGreyGlyph) {
    const Hand blues{{{1, 9}, {1, 2}, {2, 3}, {3, 4}, {5, 5}}};
    Open(blues, blues);
    ASSERT_FALSE(form->btnOK->Enabled());
    const QImage disabled = form->btnOK->Handle()->grab().toImage();
    Type('z');
    ASSERT_TRUE(form->btnOK->Enabled());
    const QImage enabled = form->btnOK->Handle()->grab().toImage();
    ASSERT_EQ(enabled.size(), disabled.size());

    const auto green = [](const QColor& c) {
        return c.green() > c.red() + 30 && c.green() > c.blue() + 30;
    };
    int core = 0;
    int coreLight = 0;
    int outline = 0;
    int outlineLight = 0;
    for (int y = 0; y < enabled.height(); ++y) {
        for (int x = 0; x < enabled.width(); ++x) {
            const QColor on = enabled.pixelColor(x, y);
            const QColor off = disabled.pixelColor(x, y);
            ASSERT_FALSE(green(off)) << "a green pixel at " << x << "," << y;
            if (!green(on)) {
                continue;
            }
            if (on.green() > 120) {
                ++core;
                coreLight += off.lightness();
            } else {
                ++outline;
                outlineLight += off.lightness();
            }
        }
    }
    ASSERT_GT(core, 20) << "the enabled button shows the green tick";
    ASSERT_GT(outline, 10);
    EXPECT_GE(coreLight / core, 190) << "the disabled tick's core is light";
    EXPECT_GE(coreLight / core - outlineLight / outline, 40) << "inside a darker outline";
}

} // namespace
