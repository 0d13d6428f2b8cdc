// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <optional>
#include <string>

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

// The ink of a face: the pixels that are not the face colour, and the box around them.
struct Ink {
    QImage face;
    QRgb background;
    QRect box;

    Ink(QImage image, QRgb faceColor) : face(std::move(image)), background(faceColor) {
        for (int y = 0; y < face.height(); ++y) {
            for (int x = 0; x < face.width(); ++x) {
                if (face.pixel(x, y) != background) {
                    box |= QRect(x, y, 1, 1);
                }
            }
        }
    }

    // Pixels that differ from the other ink's, the two boxes laid on each other by their top
    // left corners.
    int Difference(const Ink& other) const {
        const QRect both = box.united(QRect(box.topLeft(), other.box.size()));
        const QPoint shift = other.box.topLeft() - box.topLeft();
        int differ = 0;
        for (int y = both.top(); y <= both.bottom(); ++y) {
            for (int x = both.left(); x <= both.right(); ++x) {
                const QPoint there = QPoint(x, y) + shift;
                const QRgb mine = face.valid(x, y) ? face.pixel(x, y) : background;
                const QRgb theirs =
                    other.face.valid(there) ? other.face.pixel(there) : other.background;
                differ += mine != theirs ? 1 : 0;
            }
        }
        return differ;
    }
};

// The largest pixel size of the family whose cell, ascent plus descent, fits the height.
QFont FontFillingCell(const QString& family, int cell) {
    QFont font(family);
    for (int size = cell; size > 1; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).height() <= cell) {
            break;
        }
    }
    return font;
}

// The number drawn on its own in a font, in the face's colours, somewhere on an opaque picture
// of the face's size.
Ink Reference(const QFont& font, const std::string& number, TColor faceColor, TColor textColor) {
    QImage picture(73, 105, QImage::Format_RGB32);
    picture.fill(ToQColor(faceColor));
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(ToQColor(textColor));
    painter.drawText(QPoint(4, 4 + QFontMetrics(font).ascent()), QString::fromStdString(number));
    painter.end();
    return {picture, Rgb(faceColor)};
}

// The number stands in the middle of the face, in the cards' serif at the size whose cell is
// half the face's height (52 pixels): its ink is centred both ways, and it is exactly the ink of
// the same digits drawn in that face at that size, not that of a smaller size or another face.
TEST_F(CardFaceTest, TheNumberIsCentredInTheCardSerifFillingAHalfHeightCell) {
    const QFont serif = FontFillingCell(QStringLiteral("Liberation Serif"), 52);
    ASSERT_EQ(QFontInfo(serif).family(), QStringLiteral("Liberation Serif"));
    QFont sans = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    sans.setPixelSize(serif.pixelSize());
    ASSERT_NE(QFontInfo(sans).family(), QStringLiteral("Liberation Serif"));

    const struct {
        int slot;
        int color;
        int number;
    } cases[] = {{0, 0, 8}, {1, 7, 1}, {2, 1, 10}, {3, 6, 7}, {4, 5, 4}};
    Hand hand;
    for (const auto& c : cases) {
        hand[static_cast<std::size_t>(c.slot)] = {c.color, c.number};
    }
    Open(hand, rival);
    for (const auto& c : cases) {
        const std::string number = std::to_string(c.number);
        SCOPED_TRACE(number + " on colour " + std::to_string(c.color));
        const TColor faceColor = CardFaceColor(c.color);
        const TColor textColor = CardTextColor(c.color);
        const QImage face = Face(PlayerImage(c.slot)).convertToFormat(QImage::Format_RGB32);
        const Ink ink(face, Rgb(faceColor));
        ASSERT_FALSE(ink.box.isEmpty());
        // In doubled pixels, so that odd sizes centre exactly: up to a pixel and a half off, which
        // rounding and the digits' own shapes allow; a number 4 pixels off centre is 8 off.
        EXPECT_NEAR(ink.box.left() + ink.box.right(), face.width() - 1, 3)
            << "ink from x " << ink.box.left() << " to " << ink.box.right();
        EXPECT_NEAR(ink.box.top() + ink.box.bottom(), face.height() - 1, 3)
            << "ink from y " << ink.box.top() << " to " << ink.box.bottom();

        const Ink inSerif = Reference(serif, number, faceColor, textColor);
        EXPECT_EQ(ink.box.width(), inSerif.box.width());
        EXPECT_EQ(ink.box.height(),
                  QFontMetrics(serif).tightBoundingRect(QString::fromStdString(number)).height());
        EXPECT_EQ(ink.Difference(inSerif), 0)
            << "the digits of Liberation Serif at " << serif.pixelSize() << " px";
        const Ink inSans = Reference(sans, number, faceColor, textColor);
        EXPECT_GT(ink.Difference(inSans), ink.box.width() * ink.box.height() / 10)
            << "the digits are those of the sans";
    }
}

} // namespace
