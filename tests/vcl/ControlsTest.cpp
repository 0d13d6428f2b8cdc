// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <functional>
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

// A control's widget stands where the control does from the moment it is made, at every zoom:
// it is never sized to its contents on the way, which would lay its text out for nothing.
TEST(Control, StandsAtItsOwnBoundsFromItsCreation) {
    const struct {
        const char* kind;
        std::function<TControl*(TForm*)> make;
    } kinds[] = {
        {"label", [](TForm* form) { return new TLabel(form); }},
        {"button", [](TForm* form) { return new TBitBtn(form); }},
        {"image", [](TForm* form) { return new TImage(form); }},
    };
    for (const double zoom : {1.0, 1.5}) {
        for (const auto& kind : kinds) {
            SCOPED_TRACE(std::string(kind.kind) + " at zoom " + std::to_string(zoom));
            const std::unique_ptr<TForm, FreeComponent> form(new TForm(Application));
            form->SetBounds(0, 0, 300, 200);
            form->SetZoom(zoom);
            const TControl* control = kind.make(form.get());
            EXPECT_EQ(control->Handle()->geometry(),
                      form->ZoomedRect(control->Left(), control->Top(), control->Width(),
                                       control->Height()));
        }
    }
}

// OK's glyph follows the zoom and the button's palette, and is not made again where neither
// changed (the form's first layout applies the zoom the glyph was made at).
TEST(BitBtn, GlyphIsMadeAgainOnlyForANewZoomOrPalette) {
    const auto picture = [](const QIcon& icon, QIcon::Mode mode) {
        return icon.pixmap(QSize(16, 16), 2.0, mode).toImage();
    };
    const struct {
        const char* change;
        std::function<void(TForm&, QPushButton&)> apply;
        bool madeAgain;
        QSize shown; // the glyph's size on the button: 16 pixels times the zoom
        // Drawn at another size, or against a dark face, where the disabled tick takes a shade
        // between the face and its text.
        bool disabledTickDiffers;
    } cases[] = {
        {"first shown", [](TForm& form, QPushButton&) { form.Show(); }, false, {16, 16}, false},
        {"zoomed", [](TForm& form, QPushButton&) { form.SetZoom(1.5); }, true, {24, 24}, true},
        {"a dark face",
         [](TForm&, QPushButton& button) {
             QPalette palette = button.palette();
             palette.setColor(QPalette::Button, Qt::black);
             button.setPalette(palette);
         },
         true,
         {16, 16},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        const std::unique_ptr<TForm, FreeComponent> form(new TForm(Application));
        form->SetBounds(0, 0, 300, 200);
        auto* button = new TBitBtn(form.get());
        button->SetBounds(10, 10, 120, 33);
        button->SetKind(bkOK);
        auto& widget = *static_cast<QPushButton*>(button->Handle());
        const QIcon before = widget.icon();
        c.apply(*form, widget);
        const QIcon after = widget.icon();
        EXPECT_EQ(after.cacheKey() != before.cacheKey(), c.madeAgain);
        EXPECT_EQ(widget.iconSize(), c.shown);
        EXPECT_EQ(picture(after, QIcon::Disabled) != picture(before, QIcon::Disabled),
                  c.disabledTickDiffers);
    }
}

} // namespace
