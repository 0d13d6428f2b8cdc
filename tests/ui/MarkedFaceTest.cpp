// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "Table.h"
#include "model/Card.h"
#include "model/Palette.h"
#include "vcl/ExtCtrls.h"

namespace {

using MarkedFaceTest = TableTest;

QImage Face(const TImage* image) {
    return image->Handle()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// WCAG's relative luminance of an sRGB colour, and the contrast ratio of two colours.
double Luminance(QRgb rgb) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QRgb Rgb(TColor color) {
    return ToQColor(color).rgb();
}

// A plain face, drawn straight onto a picture with Qt alone, a painter for each step: the picture
// made white, the face colour filled, then the number's cell filled and the number written in it,
// centred, in the cards' serif at half the face's height.
QImage PlainFace(int color, int number) {
    QImage picture(73, 105, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QColor face = ToQColor(CardFaceColor(color));
    QPainter(&picture).fillRect(picture.rect(), face);
    const QFont font = ToQFont({"Times New Roman", 105 / 2, clBlack});
    const QFontMetrics metrics(font);
    const QString text = QString::number(number);
    const int x = (73 - metrics.horizontalAdvance(text)) / 2;
    const int y = (105 - metrics.height()) / 2;
    QPainter painter(&picture);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), face);
    painter.setFont(font);
    painter.setPen(ToQColor(CardTextColor(color)));
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
    return picture;
}

testing::AssertionResult SamePicture(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return testing::AssertionFailure() << "sizes differ";
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return testing::AssertionFailure() << "the faces differ at " << x << "," << y;
            }
        }
    }
    return testing::AssertionSuccess();
}

// With the marks off, every face of every colour and number is pixel for pixel the plain face
// drawn with Qt alone, resting and lifted, and again after the marks were on for a while.
TEST_F(MarkedFaceTest, WithTheMarksOffEveryFaceIsThePlainFace) {
    for (int color = 0; color < 8; ++color) {
        SCOPED_TRACE("colour " + std::to_string(color));
        Hand mine;
        Hand theirs;
        for (int slot = 0; slot < 5; ++slot) {
            mine[slot] = {color, slot + 1};
            theirs[slot] = {color, slot + 6};
        }
        Open(mine, theirs);
        ASSERT_FALSE(form->ColourMarks());
        const auto expectPlainFaces = [&](const char* when) {
            SCOPED_TRACE(when);
            for (int slot = 0; slot < 5; ++slot) {
                EXPECT_TRUE(
                    SamePicture(Face(PlayerImage(slot)), PlainFace(color, mine[slot].number)));
                EXPECT_TRUE(
                    SamePicture(Face(RivalImage(slot)), PlainFace(color, theirs[slot].number)));
            }
        };
        expectPlainFaces("dealt");
        ClickPlayerCard(2);
        ASSERT_TRUE(Player().Card[2]->Selected);
        expectPlainFaces("one lifted");
        form->SetColourMarks(true);
        EXPECT_FALSE(SamePicture(Face(PlayerImage(2)), PlainFace(color, 3)));
        form->SetColourMarks(false);
        expectPlainFaces("marks on and off again");
    }
}

// A marked face read from its pixels.
struct MarkedFace {
    QImage picture;
    QRgb face = 0; // the face's own colour, inside, away from mark and number
    QRgb ink = 0;  // the number's colour: the pixel that stands out most from the face

    explicit MarkedFace(QImage image) : picture(std::move(image)) {
        face = picture.pixel(36, 95);
        double best = 0;
        for (int y = 30; y < 80; ++y) {
            for (int x = 2; x < 71; ++x) {
                const double c = Contrast(picture.pixel(x, y), face);
                if (c > best) {
                    best = c;
                    ink = picture.pixel(x, y);
                }
            }
        }
    }

    // How far a pixel lies from the face towards the ink, by luminance alone: 0 face, 1 ink.
    double Inked(int x, int y) const {
        const double from = Luminance(face);
        return (Luminance(picture.pixel(x, y)) - from) / (Luminance(ink) - from);
    }

    // The mark's shape as the pixels of the corner that are more ink than face.
    std::array<bool, 28 * 28> Mark() const {
        std::array<bool, 28 * 28> mask{};
        for (int y = 0; y < 28; ++y) {
            for (int x = 0; x < 28; ++x) {
                mask[y * 28 + x] = Inked(x + 2, y + 2) >= 0.5;
            }
        }
        return mask;
    }

    // The rows inside the outline that hold ink.
    std::array<bool, 105> InkedRows() const {
        std::array<bool, 105> rows{};
        for (int y = 2; y < 103; ++y) {
            for (int x = 2; x < 71 && !rows[y]; ++x) {
                rows[y] = Inked(x, y) >= 0.5;
            }
        }
        return rows;
    }
};

const struct {
    int color;
    const char* name;
} colours[] = {{0, "black"}, {1, "blue"},   {2, "lime"},   {3, "aqua"},
               {4, "red"},   {5, "purple"}, {6, "yellow"}, {7, "white"}};

// With the marks on, each of the eight faces, read from its pixels: the number stands at 4.5:1
// or more against the face, the face's edge at 3:1 or more against the window, and the mark, in
// the number's colour, stands in the top-left corner with blank rows between it and the number.
TEST_F(MarkedFaceTest, EveryMarkedFaceReadsAtTheContrastsAsked) {
    const QRgb window = Rgb(clBtnFace);
    for (const auto& c : colours) {
        SCOPED_TRACE(c.name);
        Open({{{c.color, 10}, {c.color, 8}, {c.color, 1}, {c.color, 4}, {c.color, 7}}},
             {{{c.color, 2}, {c.color, 3}, {c.color, 5}, {c.color, 6}, {c.color, 9}}});
        form->SetColourMarks(true);
        for (int slot = 0; slot < 5; ++slot) {
            const MarkedFace face(Face(PlayerImage(slot)));
            EXPECT_EQ(face.face, Rgb(CardFaceColor(c.color)));
            EXPECT_GE(Contrast(face.ink, face.face), 4.5)
                << "number " << qRed(face.ink) << "," << qGreen(face.ink) << "," << qBlue(face.ink);
            for (const QPoint edge :
                 {QPoint(0, 0), QPoint(36, 0), QPoint(72, 50), QPoint(72, 104), QPoint(0, 60)}) {
                EXPECT_GE(Contrast(face.picture.pixel(edge), window), 3.0)
                    << "edge at " << edge.x() << "," << edge.y();
            }
            const QPoint solid = c.color == 0 ? QPoint(7, 14) : QPoint(14, 14); // the ring's side
            EXPECT_EQ(face.picture.pixel(solid), face.ink) << "the mark's ink";
            const std::array<bool, 105> rows = face.InkedRows();
            const auto first = std::find(rows.begin(), rows.end(), true);
            const auto gap = std::find(first, rows.end(), false);
            const auto number = std::find(gap, rows.end(), true);
            ASSERT_NE(number, rows.end()) << "mark and number apart";
            EXPECT_LE(first - rows.begin(), 8) << "the mark stands in the corner";
            EXPECT_GE(number - gap, 4) << "blank rows between mark and number";
            EXPECT_GE(number - rows.begin(), 30) << "the number keeps its place";
        }
    }
}

// The eight marks, one for each colour, differ from one another in their shape alone: taken by
// the luminance of their pixels, any two differ in at least a fifth of the pixels either covers.
TEST_F(MarkedFaceTest, TheEightMarksDifferInShapeAlone) {
    Open({{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}}}, {{{5, 5}, {6, 5}, {7, 5}, {7, 6}, {0, 6}}});
    form->SetColourMarks(true);
    std::array<std::array<bool, 28 * 28>, 8> marks;
    for (int slot = 0; slot < 5; ++slot) {
        marks[slot] = MarkedFace(Face(PlayerImage(slot))).Mark();
    }
    for (int slot = 0; slot < 3; ++slot) {
        marks[5 + slot] = MarkedFace(Face(RivalImage(slot))).Mark();
    }
    for (int a = 0; a < 8; ++a) {
        const long covered = std::count(marks[a].begin(), marks[a].end(), true);
        EXPECT_GE(covered, 60) << colours[a].name << "'s mark";
        for (int b = a + 1; b < 8; ++b) {
            int differ = 0;
            int either = 0;
            for (std::size_t i = 0; i < marks[a].size(); ++i) {
                differ += marks[a][i] != marks[b][i] ? 1 : 0;
                either += marks[a][i] || marks[b][i] ? 1 : 0;
            }
            EXPECT_GE(differ * 5, either)
                << colours[a].name << " and " << colours[b].name << " differ in " << differ
                << " of " << either << " pixels";
        }
    }
}

// The marks are part of the face: a lifted card, a played one and every card of a new deal show
// them, and turning them off takes them from every face at once.
TEST_F(MarkedFaceTest, EveryRedrawKeepsTheMarks) {
    const Hand reds{{{4, 1}, {4, 2}, {2, 3}, {2, 4}, {6, 5}}};
    const Hand blues{{{1, 1}, {1, 1}, {1, 1}, {1, 1}, {1, 1}}};
    Open(reds, blues);
    form->SetColourMarks(true);
    const auto marked = [this](TImage* image) {
        const MarkedFace face(Face(image));
        return face.Inked(7, 14) > 0.9 || face.Inked(14, 14) > 0.9;
    };
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_TRUE(marked(PlayerImage(slot)));
        EXPECT_TRUE(marked(RivalImage(slot)));
    }
    Type('z');
    EXPECT_TRUE(marked(PlayerImage(0))) << "lifted";
    Type(' ');
    EXPECT_TRUE(marked(RivalImage(0))) << "the rival's answer, lifted";
    Type(' '); // the rival played its whole hand: the game is over
    ASSERT_EQ(Phase(), phGameSet) << State();
    EXPECT_FALSE(PlayerImage(0)->Visible());
    EXPECT_TRUE(marked(PlayerImage(1))) << "resting beside a played card";
    QueueDeal(random, blues, reds);
    Type(' ');
    ASSERT_EQ(Player().Card[0]->ColorIndex, 1) << State();
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_TRUE(marked(PlayerImage(slot))) << "new deal, slot " << slot;
        EXPECT_TRUE(marked(RivalImage(slot))) << "new deal, slot " << slot;
    }
    form->SetColourMarks(false);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_FALSE(marked(PlayerImage(slot)));
    }
}

} // namespace
