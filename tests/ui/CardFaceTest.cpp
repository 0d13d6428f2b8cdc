// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "Table.h"
#include "model/Palette.h"

namespace {

using CardFaceTest = TableTest;

const Hand player{{{0, 8}, {7, 8}, {1, 10}, {4, 1}, {2, 5}}}; // black, white, blue, red, lime
const Hand rival{{{5, 4}, {6, 3}, {7, 2}, {0, 9}, {3, 7}}};

QImage Face(TImage* image) {
    return image->Handle()->grab().toImage();
}

QRgb Rgb(TColor color) {
    return ToQColor(color).rgb();
}

// Every pixel lies between the face colour and the text colour, and enough of them are ink.
testing::AssertionResult IsFace(const QImage& face, TColor faceColor, TColor textColor) {
    if (face.size() != QSize(73, 105)) {
        return testing::AssertionFailure() << "face is " << face.width() << "x" << face.height();
    }
    for (const QPoint corner : {QPoint(0, 0), QPoint(72, 0), QPoint(0, 104), QPoint(72, 104)}) {
        if (face.pixel(corner) != Rgb(faceColor)) {
            return testing::AssertionFailure()
                   << "corner " << corner.x() << "," << corner.y() << " is not the face colour";
        }
    }
    const QColor a = ToQColor(faceColor);
    const QColor b = ToQColor(textColor);
    const auto between = [](int value, int x, int y) {
        return value >= std::min(x, y) && value <= std::max(x, y);
    };
    int ink = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const QColor pixel = face.pixelColor(x, y);
            if (!between(pixel.red(), a.red(), b.red()) ||
                !between(pixel.green(), a.green(), b.green()) ||
                !between(pixel.blue(), a.blue(), b.blue())) {
                return testing::AssertionFailure()
                       << "pixel " << x << "," << y << " is " << pixel.name().toStdString()
                       << ", neither face nor number";
            }
            ink += pixel.rgb() == b.rgb() ? 1 : 0;
        }
    }
    if (ink < 50) {
        return testing::AssertionFailure() << "only " << ink << " pixels of the number";
    }
    return testing::AssertionSuccess();
}

TEST_F(CardFaceTest, BlackCardShowsAWhiteNumberAndWhiteCardABlackOne) {
    Open(player, rival);
    EXPECT_TRUE(IsFace(Face(PlayerImage(0)), clBlack, clWhite));
    EXPECT_TRUE(IsFace(Face(PlayerImage(1)), clWhite, clBlack));
    // The box behind the digits is the face colour, so only blue and black mix on a blue card.
    EXPECT_TRUE(IsFace(Face(PlayerImage(2)), clBlue, clBlack));
    EXPECT_TRUE(IsFace(Face(RivalImage(0)), clPurple, clBlack)) << "the rival's cards face up";
}

TEST_F(CardFaceTest, TheTwoDigitsOfTenAreCentredTogether) {
    Open(player, rival);
    const QImage face = Face(PlayerImage(2));
    int left = face.width();
    int right = -1;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            if (face.pixel(x, y) != Rgb(clBlue)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    ASSERT_GE(right, 0);
    EXPECT_GT(right - left, 25) << "both digits are drawn";
    EXPECT_NEAR(left + right, face.width() - 1, 4) << "ink from " << left << " to " << right;
}

TEST_F(CardFaceTest, LiftedCardStandsHigherAndAPlayedOneIsGone) {
    Open(player, rival);
    TImage* card = PlayerImage(3);
    ClickCard(card);
    EXPECT_EQ(card->Top(), 248);
    QImage window = form->ClientArea()->grab().toImage();
    EXPECT_EQ(window.pixel(100 + 240, 250), Rgb(clRed)) << "the lifted card covers the label";
    EXPECT_EQ(window.pixel(100 + 240, 380), ToQColor(clBtnFace).rgb());

    ClickCard(card);
    EXPECT_EQ(card->Top(), 280);
    ClickCard(card);
    Type(' ');
    Type(' ');
    EXPECT_FALSE(card->Visible());
    window = form->ClientArea()->grab().toImage();
    EXPECT_EQ(window.pixel(100 + 240, 300), ToQColor(clBtnFace).rgb());
}

} // namespace
