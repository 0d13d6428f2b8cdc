// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QSet>
#include <QWidget>

#include <memory>

#include "FreeComponent.h"
#include "vcl/Forms.h"

namespace {

// The icon the program is built with: one square picture per size, the 32 x 32 one in at most
// 16 colours with its corners see-through.
TEST(MainIcon, HoldsEverySizeAndThe32PixelPictureHasSixteenColours) {
    for (const int size : {32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage picture(QStringLiteral(":/icons/MAINICON/%1.png").arg(size));
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(picture.pixel(0, size - 1)), 0) << "a corner outside the cards";
        EXPECT_EQ(qAlpha(picture.pixel(size / 2, size / 2)), 255) << "the cards are opaque";
    }
    const QImage small(QStringLiteral(":/icons/MAINICON/32.png"));
    QSet<QRgb> colours;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            colours.insert(small.pixel(x, y));
        }
    }
    EXPECT_LE(colours.size(), 16);
    EXPECT_GE(colours.size(), 4) << "the cards' colours, their outline and the background";
}

// Every window shows the application's icon, also one made before the icon was set.
TEST(MainIcon, IsTheIconOfEveryWindow) {
    const std::unique_ptr<TForm, FreeComponent> before(new TForm(Application));
    Application->SetIcon("MAINICON");
    const std::unique_ptr<TForm, FreeComponent> after(new TForm(Application));
    for (const TForm* form : {before.get(), after.get()}) {
        const QIcon icon = form->Handle()->windowIcon();
        EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
        constexpr auto format = QImage::Format_ARGB32_Premultiplied;
        EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(format),
                  QImage(QStringLiteral(":/icons/MAINICON/32.png")).convertToFormat(format));
    }
    Application->SetIcon("NOSUCHICON");
    EXPECT_FALSE(QApplication::windowIcon().isNull()) << "an unknown name keeps the icon";
}

} // namespace
