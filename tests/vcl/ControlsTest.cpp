// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "FreeComponent.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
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

// A label that shrinks to fit draws a line too wide for its box in a smaller font, wholly inside
// the box, and a line that fits in the font set; one that does not shrink keeps its font whatever
// the line, and its box cuts the line off.
TEST(Label, ShrinksALineTooWideForItsBoxOnlyWhenAskedTo) {
    const std::unique_ptr<TForm, FreeComponent> form(new TForm(Application));
    const struct {
        const char* text;
        bool shrink;
        bool smaller;
    } cases[] = {
        {"Short", true, false},
        {"A line far too wide for the box", true, true},
        {"A line far too wide for the box", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.shrink ? ", shrinking" : ""));
        auto* label = new TLabel(form.get());
        label->SetAlignment(taCenter);
        label->SetAutoSize(false);
        label->SetBounds(0, 0, 200, 40);
        label->SetFont({"Liberation Serif", -30, clBlack});
        label->SetShrinkToFit(c.shrink);
        label->SetCaption(c.text);
        auto& widget = *static_cast<QLabel*>(label->Handle());
        const int size = QFontInfo(widget.font()).pixelSize();
        EXPECT_EQ(size < 30, c.smaller) << size;
        const QImage picture = widget.grab().toImage();
        int leftmost = picture.width();
        int rightmost = -1;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qGray(picture.pixel(x, y)) < 128) {
                    leftmost = std::min(leftmost, x);
                    rightmost = std::max(rightmost, x);
                }
            }
        }
        ASSERT_GE(rightmost, 0);
        const bool cut = leftmost == 0 || rightmost == picture.width() - 1;
        EXPECT_EQ(cut, !c.shrink && std::string(c.text) != "Short");
        label->Free();
    }
}

// A label draws a text the same whatever it showed before: what it found out about one text, as
// whether its lines need steps of their own, is not taken for the next. A place-of-interest sign
// (U+2318), which the label's font lacks, comes from a fallback font with a taller line: its text
// needs them, in the label's own font; a text of letters alone does not.
TEST(Label, DrawsATextTheSameWhateverItShowedBefore) {
    const std::unique_ptr<TForm, FreeComponent> form(new TForm(Application));
    const TFont font{"Liberation Serif", -24, clBlack};
    const QString tall = QStringLiteral("Plain \u2318 words");
    {
        QTextLayout layout(tall, ToQFont(font));
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const QFontMetricsF metrics(ToQFont(font));
        if (line.ascent() <= metrics.ascent() && line.descent() <= metrics.descent()) {
            GTEST_SKIP() << "no fallback font here draws U+2318 with a taller line than "
                         << font.Name << "'s, so both texts are drawn alike";
        }
    }
    const auto drawn = [&form, &font](const std::vector<QString>& captions) {
        auto* label = new TLabel(form.get());
        label->SetAutoSize(false);
        label->SetBounds(0, 0, 240, 60);
        label->SetFont(font);
        QImage picture;
        for (const QString& caption : captions) {
            label->SetCaption(caption.toStdString());
            picture = label->Handle()->grab().toImage();
        }
        label->Free();
        return picture;
    };
    const QString plain = QStringLiteral("Plain words");
    for (const auto& [before, text] : {std::pair{plain, tall}, std::pair{tall, plain}}) {
        SCOPED_TRACE((text == tall ? "the sign's text after letters alone"
                                   : "letters alone after the sign's text"));
        EXPECT_TRUE(drawn({before, text}) == drawn({text})) << "drawn otherwise than on its own";
    }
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
