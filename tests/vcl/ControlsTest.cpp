// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>

#include "FreeComponent.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

// Two images side by side on a shown form; clicks go through the window, as a user's would.
class ClickTest : public ::testing::Test {
protected:
    ClickTest() : form(new TForm(Application)) {
        left = new TImage(form.get());
        left->SetBounds(10, 10, 50, 50);
        right = new TImage(form.get());
        right->SetBounds(70, 10, 50, 50);
        left->OnClick = [this](TObject* sender) { clicks.push_back(sender); };
        right->OnClick = [this](TObject* sender) { clicks.push_back(sender); };
        form->SetBounds(0, 0, 300, 200);
        form->Show();
        window = form->Handle()->windowHandle();
    }

    std::unique_ptr<TForm, FreeComponent> form;
    TImage* left;
    TImage* right;
    QWindow* window;
    std::vector<TObject*> clicks;
};

TEST_F(ClickTest, ReleaseOverThePressedImageClicksIt) {
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(30, 30));
    ASSERT_EQ(clicks.size(), 1U);
    EXPECT_EQ(clicks[0], left);
}

TEST_F(ClickTest, OtherButtonsDoNotClick) {
    QTest::mouseClick(window, Qt::RightButton, {}, QPoint(30, 30));
    QTest::mouseClick(window, Qt::MiddleButton, {}, QPoint(30, 30));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ClickTest, PressOnOneImageAndReleaseOnAnotherClicksNeither) {
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(90, 30));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ClickTest, HiddenImageGetsNoClick) {
    left->SetVisible(false);
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_TRUE(clicks.empty());
    left->SetVisible(true);
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(30, 30), 1000);
    EXPECT_EQ(clicks.size(), 1U);
}

TEST_F(ClickTest, DoubleClickClicksOnce) {
    QTest::mouseDClick(window, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(clicks.size(), 1U);
}

TEST_F(ClickTest, LaterControlLiesOnTop) {
    right->SetLeft(40); // now overlaps the left image from x 40 to 59
    QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(50, 30));
    ASSERT_EQ(clicks.size(), 1U);
    EXPECT_EQ(clicks[0], right);
}

TEST(Label, CentresEachLineAtTheTopWithoutWrapping) {
    const std::unique_ptr<TForm, FreeComponent> form(new TForm(Application));
    auto* label = new TLabel(form.get());
    label->SetAlignment(taCenter);
    label->SetAutoSize(false);
    label->SetBounds(0, 0, 393, 97);
    label->SetCaption("GAME SET\nYou Win!");
    EXPECT_EQ(label->Caption(), "GAME SET\nYou Win!");
    EXPECT_EQ(label->Width(), 393) << "a label without AutoSize keeps its box";
    const auto& widget = *static_cast<QLabel*>(label->Handle());
    EXPECT_EQ(widget.alignment(), Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_FALSE(widget.wordWrap());
    EXPECT_EQ(widget.textFormat(), Qt::PlainText);
    label->SetCaption("<b>x</b>");
    EXPECT_EQ(widget.text(), QStringLiteral("<b>x</b>"));
}

TEST(BitBtn, KindOkReadsOkHasAGlyphAndIsTheDefaultButton) {
    const std::unique_ptr<TForm, FreeComponent> form(new TForm(Application));
    auto* button = new TBitBtn(form.get());
    button->SetKind(bkOK);
    EXPECT_EQ(button->Caption(), "OK");
    const auto& widget = *static_cast<QPushButton*>(button->Handle());
    EXPECT_FALSE(widget.icon().isNull());
    const QImage normal = widget.icon().pixmap(16, QIcon::Normal).toImage();
    const QImage disabled = widget.icon().pixmap(16, QIcon::Disabled).toImage();
    EXPECT_NE(normal, disabled) << "a disabled OK button shows a grey glyph";
    EXPECT_EQ(form->DefaultButton(), button);
}

} // namespace
