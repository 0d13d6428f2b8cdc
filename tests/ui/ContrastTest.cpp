// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <ostream>
#include <string>

#include "Table.h"
#include "model/Palette.h"

namespace {

// What the desktop's palette gives the window: a light one (the toolkit's own), a dark one as
// dark desktop themes have, and a high-contrast one, white on black.
QPalette Dark() {
    QPalette palette(QColor(53, 53, 53), QColor(53, 53, 53));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, Qt::white);
        palette.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    }
    palette.setColor(QPalette::Base, QColor(35, 35, 35));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

QPalette HighContrast() {
    QPalette palette(Qt::black, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(role, Qt::white);
        palette.setColor(QPalette::Disabled, role, QColor(0, 200, 0));
    }
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Highlight, Qt::yellow);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

struct PaletteCase {
    const char* name;
    QPalette (*palette)();
};

void PrintTo(const PaletteCase& palette, std::ostream* out) {
    *out << palette.name;
}

const PaletteCase palettes[] = {
    {"light", [] { return QApplication::palette(); }},
    {"dark", Dark},
    {"high contrast", HighContrast},
};

// Gives the application a palette for as long as it lives, as a desktop theme would.
class PaletteGuard {
public:
    explicit PaletteGuard(const QPalette& palette) : saved_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~PaletteGuard() { QApplication::setPalette(saved_); }
    PaletteGuard(const PaletteGuard&) = delete;
    PaletteGuard& operator=(const PaletteGuard&) = delete;

private:
    QPalette saved_;
};

double Contrast(QRgb a, QRgb b) {
    return ContrastRatio(QColor(a), QColor(b));
}

std::string Hex(QRgb color) {
    return QColor(color).name().toStdString();
}

class ContrastTest : public TableTest, public ::testing::WithParamInterface<PaletteCase> {
protected:
    QImage Client() const {
        return form->ClientArea()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

// One of every colour: black, blue, lime, aqua, red; purple, yellow, white, black, blue.
const Hand player{{{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}};
const Hand rival{{{5, 6}, {6, 7}, {7, 8}, {0, 9}, {1, 10}}};

// The edge of the focused OK button, read inward from a point just outside it: the ring is at
// least two pixels thick and stands at 3:1 or more against the window outside and the button's
// face inside.
testing::AssertionResult RingStandsOut(const QImage& client, QPoint outside, QPoint inward) {
    const QRgb around = client.pixel(outside);
    const QRgb ring = client.pixel(outside + inward);
    int thickness = 1;
    while (client.pixel(outside + inward * (thickness + 1)) == ring && thickness < 10) {
        ++thickness;
    }
    const QRgb face = client.pixel(outside + inward * (thickness + 1));
    if (thickness < 2 || Contrast(ring, around) < 3.0 || Contrast(ring, face) < 3.0) {
        return testing::AssertionFailure()
               << "a ring " << thickness << " pixels thick in " << Hex(ring) << ", "
               << Contrast(ring, around) << ":1 against " << Hex(around) << " outside, "
               << Contrast(ring, face) << ":1 against " << Hex(face) << " inside";
    }
    return testing::AssertionSuccess();
}

TEST_P(ContrastTest, TheFocusRingOnOKStandsOut) {
    const PaletteGuard palette(GetParam().palette());
    Open(player, rival);
    Type('z');
    QTest::keyClick(Window(), Qt::Key_Tab);
    ASSERT_TRUE(form->btnOK->Handle()->hasFocus());
    const QImage client = Client();
    const QRect button = form->btnOK->Handle()->geometry();
    EXPECT_TRUE(RingStandsOut(client, {button.left() + 30, button.top() - 1}, {0, 1})) << "top";
    EXPECT_TRUE(RingStandsOut(client, {button.left() + 30, button.bottom() + 1}, {0, -1}))
        << "bottom";
    EXPECT_TRUE(RingStandsOut(client, {button.left() - 1, button.center().y()}, {1, 0})) << "left";
    EXPECT_TRUE(RingStandsOut(client, {button.right() + 1, button.center().y()}, {-1, 0}))
        << "right";
}

// With colour marks on, every card whose face stands at less than 3:1 against the window has an
// outline at 3:1 or more against both, so that its edge shows in any palette.
TEST_P(ContrastTest, EveryCardsEdgeStandsOutWithColourMarks) {
    const PaletteGuard palette(GetParam().palette());
    Open(player, rival);
    form->SetColourMarks(true);
    const QImage client = Client();
    int outlined = 0;
    for (int slot = 0; slot < 5; ++slot) {
        for (const auto& [image, dealt] : {std::pair{PlayerImage(slot), player[slot]},
                                           std::pair{RivalImage(slot), rival[slot]}}) {
            SCOPED_TRACE(CardColorName(dealt.color));
            const QRect card = image->Handle()->geometry();
            const QRgb face = ToQColor(CardFaceColor(dealt.color)).rgb();
            for (const auto& [outside, inward] :
                 {std::pair{QPoint(card.left() - 1, card.center().y()), QPoint(1, 0)},
                  std::pair{QPoint(card.center().x(), card.bottom() + 1), QPoint(0, -1)}}) {
                const QRgb around = client.pixel(outside);
                const QRgb edge = client.pixel(outside + inward);
                ASSERT_EQ(client.pixel(outside + inward * 3), face);
                if (Contrast(face, around) >= 3.0) {
                    continue;
                }
                ++outlined;
                EXPECT_GE(Contrast(edge, around), 3.0)
                    << Hex(edge) << " edge against the window's " << Hex(around);
                EXPECT_GE(Contrast(edge, face), 3.0) << Hex(edge) << " edge against the face";
            }
        }
    }
    EXPECT_GE(outlined, 4) << "this palette leaves some faces faint against the window";
}

// The disabled OK button reads as disabled: its glyph has no green, and stands out less against
// the button than the enabled green tick does; a dark palette does not make it the brighter one.
TEST_P(ContrastTest, TheDisabledGlyphIsFainterThanTheEnabledOne) {
    const PaletteGuard palette(GetParam().palette());
    Open(player, rival);
    ASSERT_FALSE(form->btnOK->Enabled());
    const QImage disabled = form->btnOK->Handle()->grab().toImage();
    Type('z');
    ASSERT_TRUE(form->btnOK->Enabled());
    const QImage enabled = form->btnOK->Handle()->grab().toImage();
    const QPoint bare(8, enabled.height() / 2); // the face, away from the glyph and the caption
    const auto green = [](const QColor& c) {
        return c.green() > c.red() + 30 && c.green() > c.blue() + 30;
    };
    double enabledMost = 0;
    double disabledMost = 0;
    for (int y = 0; y < enabled.height(); ++y) {
        for (int x = 0; x < enabled.width(); ++x) {
            if (!green(enabled.pixelColor(x, y))) {
                continue;
            }
            EXPECT_FALSE(green(disabled.pixelColor(x, y))) << "green at " << x << "," << y;
            enabledMost = std::max(enabledMost, Contrast(enabled.pixel(x, y), enabled.pixel(bare)));
            disabledMost =
                std::max(disabledMost, Contrast(disabled.pixel(x, y), disabled.pixel(bare)));
        }
    }
    ASSERT_GT(enabledMost, 1.5) << "the enabled tick shows";
    EXPECT_GT(disabledMost, 1.2) << "the disabled tick shows too";
    EXPECT_LT(disabledMost, enabledMost);
}

INSTANTIATE_TEST_SUITE_P(Palettes, ContrastTest, ::testing::ValuesIn(palettes),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
