// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <memory>
#include <string_view>

#include "FreeComponent.h"
#include "ScriptedRandom.h"
#include "model/Card.h"
#include "model/Palette.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

namespace {

class CardTest : public ::testing::Test {
protected:
    CardTest() : form(new TForm(Application)), image(new TImage(form.get())) {
        image->SetBounds(80, 280, 73, 105);
    }

    ScriptedRandom random;
    std::unique_ptr<TForm, FreeComponent> form;
    TImage* image;
};

TEST_F(CardTest, ExplicitColourAndNumberAreUsedWithoutDrawing) {
    const TCard card(image, 3, 7);
    EXPECT_EQ(card.ColorIndex, 3);
    EXPECT_EQ(card.Number, 7);
    EXPECT_EQ(random.Draws(), 0);
    EXPECT_EQ(card.Image, image);
    EXPECT_EQ(card.HomeLeft, 80);
    EXPECT_EQ(card.HomeTop, 280);
    EXPECT_FALSE(card.Selected);
    EXPECT_TRUE(card.InHand);
    EXPECT_TRUE(image->Visible()) << "a new card is drawn";
}

TEST_F(CardTest, RandomCardDrawsTheColourFirstThenTheNumber) {
    random.Add({13, 29}); // 13 % 8 = 5, 29 % 10 + 1 = 10
    const TCard card(image, -1, -1);
    EXPECT_EQ(random.Draws(), 2);
    EXPECT_EQ(card.ColorIndex, 5);
    EXPECT_EQ(card.Number, 10);
}

// Dealt values stay in range whatever the generator gives, 0 and the largest draw included.
TEST_F(CardTest, DealtColoursAndNumbersStayInRange) {
    for (const std::int32_t draw : {0, 1, 7, 8, 9, 10, 19, 2147483647}) {
        random.Add({draw, draw});
        const TCard card(image, -1, -1);
        EXPECT_GE(card.ColorIndex, 0);
        EXPECT_LE(card.ColorIndex, 7);
        EXPECT_GE(card.Number, 1) << "0 is never a dealt number";
        EXPECT_LE(card.Number, 10);
    }
}

TEST_F(CardTest, RedealMakesAPlayedCardRestingAtHomeAndVisible) {
    TCard card(image, 0, 1);
    card.Selected = true;
    card.Draw();
    EXPECT_EQ(image->Top(), 248);
    card.Selected = false;
    card.InHand = false;
    card.Draw();
    EXPECT_FALSE(image->Visible());

    random.Add({6, 3});
    card.Redeal();
    EXPECT_EQ(random.Draws(), 2);
    EXPECT_EQ(card.ColorIndex, 6);
    EXPECT_EQ(card.Number, 4);
    EXPECT_TRUE(card.InHand);
    EXPECT_FALSE(card.Selected);
    EXPECT_TRUE(image->Visible());
    EXPECT_EQ(image->Left(), 80);
    EXPECT_EQ(image->Top(), 280);
}

// An image whose picture was made afresh (on a screen of another pixel density) is white until
// its card paints it again; the card answers that request while it exists.
TEST_F(CardTest, ImageAsksItsCardToPaintItAgainWhileTheCardExists) {
    {
        const TCard card(image, 4, 7);
        image->Canvas()->Brush.Color = clWhite;
        image->Canvas()->Pen.Color = clWhite;
        image->Canvas()->Rectangle(0, 0, 73, 105);
        ASSERT_TRUE(image->OnRedraw);
        image->OnRedraw(image);
        EXPECT_EQ(image->Handle()->grab().toImage().pixel(0, 0), ToQColor(clRed).rgb());
    }
    EXPECT_FALSE(image->OnRedraw) << "a freed card is never asked";
}

TEST(Palette, FaceAndTextColoursAndNamesByIndex) {
    const struct {
        int index;
        TColor face;
        TColor text;
        std::string_view name;
    } cases[] = {
        {0, 0x000000, 0xFFFFFF, "black"},  {1, 0xFF0000, 0x000000, "blue"},
        {2, 0x00FF00, 0x000000, "lime"},   {3, 0xFFFF00, 0x000000, "aqua"},
        {4, 0x0000FF, 0x000000, "red"},    {5, 0x800080, 0x000000, "purple"},
        {6, 0x00FFFF, 0x000000, "yellow"}, {7, 0xFFFFFF, 0x000000, "white"},
        {8, 0xFFFFFF, 0x000000, "white"},  {-1, 0xFFFFFF, 0x000000, "white"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CardFaceColor(c.index), c.face) << "index " << c.index;
        EXPECT_EQ(CardTextColor(c.index), c.text) << "index " << c.index;
        EXPECT_EQ(CardColorName(c.index), c.name) << "index " << c.index;
    }
}

} // namespace
