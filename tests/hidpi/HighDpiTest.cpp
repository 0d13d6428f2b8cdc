// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

#include "FreeComponent.h"
#include "OffscreenScreens.h"
#include "Table.h"
#include "model/Card.h"
#include "model/Palette.h"
#include "vcl/ExtCtrls.h"

namespace {

// The primary screen, of ratio 2, and the one beside it, of ratio 3 (see Main.cpp).
QScreen* Scaled() {
    return ScreenNamed("First");
}
QScreen* Denser() {
    return ScreenNamed("Second");
}

// Moves a window onto a screen, as a user's drag would; the offscreen platform leaves telling
// the window of its new screen to the caller.
testing::AssertionResult MoveTo(QWidget* window, QScreen* screen) {
    window->windowHandle()->setScreen(screen);
    window->move(screen->geometry().topLeft() + QPoint(40, 40));
    if (!QTest::qWaitFor([&] { return window->screen() == screen; }, 2000)) {
        return testing::AssertionFailure()
               << "the window stayed on " << window->screen()->name().toStdString();
    }
    QTest::qWait(20); // lets the repaints of the move happen
    return testing::AssertionSuccess();
}

QImage Face(const TImage* image) {
    return image->Handle()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A picture scaled up from one of fewer pixels consists of blocks of ratio x ratio equal pixels;
// one drawn at full resolution has the soft edges of its digits inside such blocks.
testing::AssertionResult IsDrawnAtFullResolution(const QImage& face, int ratio) {
    const QSize expected = QSize(73, 105) * ratio;
    if (face.size() != expected) {
        return testing::AssertionFailure() << "face of " << face.width() << "x" << face.height();
    }
    int mixedBlocks = 0;
    QSet<QRgb> shades;
    for (int y = 0; y + ratio <= face.height(); y += ratio) {
        for (int x = 0; x + ratio <= face.width(); x += ratio) {
            bool mixed = false;
            for (int dy = 0; dy < ratio; ++dy) {
                for (int dx = 0; dx < ratio; ++dx) {
                    mixed = mixed || face.pixel(x + dx, y + dy) != face.pixel(x, y);
                    shades.insert(face.pixel(x + dx, y + dy));
                }
            }
            mixedBlocks += mixed ? 1 : 0;
        }
    }
    if (mixedBlocks < 20 || shades.size() < 5) {
        return testing::AssertionFailure()
               << mixedBlocks << " blocks of " << ratio << "x" << ratio << " pixels are mixed, "
               << shades.size() << " shades: the face was scaled up";
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult SamePicture(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return testing::AssertionFailure()
               << a.width() << "x" << a.height() << " against " << b.width() << "x" << b.height();
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return testing::AssertionFailure() << "the pictures differ at " << x << "," << y;
            }
        }
    }
    return testing::AssertionSuccess();
}

using HighDpiTable = TableTest;

const Hand player{{{4, 7}, {0, 10}, {1, 3}, {6, 8}, {7, 1}}};
const Hand rival{{{5, 4}, {3, 9}, {2, 1}, {7, 6}, {2, 5}}};

// At a scale factor of 2 a face keeps its drawing in the control's own 73 x 105 pixels and is
// drawn on 146 x 210 device pixels, centred as at scale 1.
TEST_F(HighDpiTable, FacesAreDrawnAtTheScreensFullResolution) {
    ASSERT_EQ(QGuiApplication::primaryScreen(), Scaled());
    Open(player, rival);
    ASSERT_EQ(form->Handle()->devicePixelRatioF(), 2.0);
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_TRUE(IsDrawnAtFullResolution(Face(PlayerImage(slot)), 2));
        EXPECT_TRUE(IsDrawnAtFullResolution(Face(RivalImage(slot)), 2));
    }
    const QImage ten = Face(PlayerImage(1)); // white digits on black
    int left = ten.width();
    int right = -1;
    for (int y = 0; y < ten.height(); ++y) {
        for (int x = 0; x < ten.width(); ++x) {
            if (ten.pixel(x, y) != ToQColor(clBlack).rgb()) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_NEAR(left + right, ten.width() - 1, 8) << "ink from " << left << " to " << right;
    EXPECT_EQ(ten.pixel(0, 0), ToQColor(clBlack).rgb());
    EXPECT_EQ(ten.pixel(145, 209), ToQColor(clBlack).rgb());
}

// With colour marks on at a scale factor of 2, the marks and outlines are drawn on the device
// pixels too: the heart's and the ring's slanting edges are soft within 2 x 2 blocks, which a
// mark drawn at scale 1 and scaled up would not have, and a light face's outline is one logical
// pixel, two device pixels, wide.
TEST_F(HighDpiTable, MarkedFacesAreDrawnAtTheScreensFullResolution) {
    Open(player, rival);
    form->SetColourMarks(true);
    for (const int slot : {0, 1}) { // the red heart, the black ring
        SCOPED_TRACE(slot);
        const QImage face = Face(PlayerImage(slot));
        ASSERT_EQ(face.size(), QSize(146, 210));
        int mixedBlocks = 0;
        for (int y = 0; y < 56; y += 2) {
            for (int x = 0; x < 56; x += 2) {
                const QRgb first = face.pixel(x, y);
                mixedBlocks += face.pixel(x + 1, y) != first || face.pixel(x, y + 1) != first ||
                                       face.pixel(x + 1, y + 1) != first
                                   ? 1
                                   : 0;
            }
        }
        EXPECT_GE(mixedBlocks, 8) << "the mark's edges inside 2 x 2 blocks";
    }
    const QImage yellow = Face(PlayerImage(3));
    EXPECT_EQ(yellow.pixel(0, 0), ToQColor(clBlack).rgb());
    EXPECT_EQ(yellow.pixel(1, 100), ToQColor(clBlack).rgb());
    EXPECT_EQ(yellow.pixel(2, 100), ToQColor(clYellow).rgb());
    EXPECT_EQ(yellow.pixel(144, 209), ToQColor(clBlack).rgb());
    EXPECT_EQ(yellow.pixel(143, 207), ToQColor(clYellow).rgb());
}

// The layout stays in logical pixels: every control at its designed place, twice as many
// device pixels, and a lifted card 32 logical pixels up.
TEST_F(HighDpiTable, TheWholeLayoutScalesWithTheWindow) {
    Open(player, rival);
    Type('z');
    const QImage client = form->ClientArea()->grab().toImage();
    EXPECT_EQ(client.size(), form->ClientArea()->size() * 2);
    const QRgb background = ToQColor(clBtnFace).rgb();
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        for (const auto& [image, color] : {std::pair{PlayerImage(slot), player[slot].color},
                                           std::pair{RivalImage(slot), rival[slot].color}}) {
            EXPECT_EQ(image->Width(), 73);
            const QPoint corner(image->Left(), image->Top());
            EXPECT_EQ(client.pixel(corner * 2), ToQColor(CardFaceColor(color)).rgb());
            EXPECT_EQ(client.pixel((corner + QPoint(72, 104)) * 2 + QPoint(1, 1)),
                      ToQColor(CardFaceColor(color)).rgb());
            EXPECT_EQ(client.pixel(corner * 2 - QPoint(1, 0)), background);
        }
    }
    EXPECT_EQ(PlayerImage(0)->Top(), 248);
    EXPECT_EQ(client.pixel(QPoint(80, 248) * 2), ToQColor(clRed).rgb()) << "lifted over the label";
    EXPECT_EQ(client.pixel(QPoint(80, 384) * 2 + QPoint(1, 1)), background);
}

// A window moved to a screen of another ratio shows every face redrawn at that ratio, exactly
// as a face drawn there from the start, and back again on the first screen.
TEST_F(HighDpiTable, FacesAreRedrawnSharpOnAScreenOfAnotherRatio) {
    Open(player, rival);
    Type('v'); // a lifted card is redrawn lifted
    const QImage before = Face(PlayerImage(3));

    ASSERT_TRUE(MoveTo(form->Handle(), Denser()));
    ASSERT_EQ(form->Handle()->devicePixelRatioF(), 3.0);
    const std::unique_ptr<TForm, FreeComponent> there(new TForm(Application));
    there->Handle()->move(Denser()->geometry().topLeft() + QPoint(700, 40));
    auto* image = new TImage(there.get());
    image->SetBounds(10, 50, 73, 105);
    there->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(there->Handle()->windowHandle()));
    ASSERT_EQ(there->Handle()->screen(), Denser());
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        for (const auto& [shown, dealt] : {std::pair{PlayerImage(slot), player[slot]},
                                           std::pair{RivalImage(slot), rival[slot]}}) {
            const TCard reference(image, dealt.color, dealt.number);
            const QImage face = Face(shown);
            EXPECT_TRUE(IsDrawnAtFullResolution(face, 3));
            EXPECT_TRUE(SamePicture(face, Face(image))) << "against a face drawn at ratio 3";
        }
    }
    EXPECT_EQ(PlayerImage(3)->Top(), 248);

    ASSERT_TRUE(MoveTo(form->Handle(), Scaled()));
    EXPECT_TRUE(SamePicture(Face(PlayerImage(3)), before));
}

// The image itself: it asks for a redraw once per change of ratio, not on every repaint.
TEST(HighDpiImage, AsksForARedrawOncePerChangeOfRatio) {
    const std::unique_ptr<TForm, FreeComponent> form(new TForm(Application));
    auto* image = new TImage(form.get());
    image->SetBounds(0, 0, 20, 10);
    int redraws = 0;
    image->OnRedraw = [&](TObject* sender) {
        EXPECT_EQ(sender, image);
        ++redraws;
        image->Canvas()->Brush.Color = clBlue;
        image->Canvas()->Pen.Color = clBlue;
        image->Canvas()->Rectangle(0, 0, 20, 10);
    };
    form->SetBounds(100, 100, 200, 100);
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Handle()->windowHandle()));
    image->Canvas()->Pen.Color = clWhite; // a white picture: nothing drawn yet
    image->Canvas()->Rectangle(0, 0, 20, 10);
    for (int i = 0; i < 3; ++i) {
        image->Handle()->repaint();
    }
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(Face(image).pixel(0, 0), qRgb(255, 255, 255));

    ASSERT_TRUE(MoveTo(form->Handle(), Denser()));
    image->Handle()->repaint();
    EXPECT_EQ(redraws, 1);
    const QImage face = Face(image);
    EXPECT_EQ(face.size(), QSize(60, 30));
    EXPECT_EQ(face.pixel(59, 29), ToQColor(clBlue).rgb()) << "the redrawn picture is shown";

    ASSERT_TRUE(MoveTo(form->Handle(), Scaled()));
    image->Handle()->repaint();
    EXPECT_EQ(redraws, 2);
}

} // namespace
