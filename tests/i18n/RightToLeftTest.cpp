// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// In a right-to-left language the table keeps its places (the slot keys and the narration count
// the slots from the left), the OK button keeps its look, and the dialogs and the menu follow the
// language's direction.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <map>
#include <string>

#include "Table.h"
#include "vcl/Buttons.h"
#include "vcl/Menus.h"
#include "vcl/Translations.h"

namespace {

const Hand blues{{{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}};
const Hand reds{{{4, 1}, {6, 1}, {7, 1}, {0, 1}, {2, 1}}};

std::map<std::string, QRect> Geometry(const TForm2& form) {
    std::map<std::string, QRect> places;
    const auto add = [&places](const char* name, const TControl* control) {
        places[name] = control->Handle()->geometry();
    };
    add("label", form.CenterLabel);
    add("OK", form.btnOK);
    for (std::size_t slot = 0; slot < 5; ++slot) {
        add(("rival " + std::to_string(slot)).c_str(), form.RivalImages().at(slot));
        add(("player " + std::to_string(slot)).c_str(), form.PlayerImages().at(slot));
    }
    return places;
}

// Where the OK button's caption and glyph are drawn: the columns of dark (caption) and green
// (glyph) pixels, inside its frame.
struct Ink {
    int left = -1;
    int right = -1;
    double glyphCentre = 0;
    double captionCentre = 0;
};

Ink InkOf(const QImage& image) {
    Ink ink;
    double glyphSum = 0;
    double captionSum = 0;
    int glyphCount = 0;
    int captionCount = 0;
    for (int y = 4; y < image.height() - 4; ++y) {
        for (int x = 4; x < image.width() - 4; ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool glyph = c.green() > c.red() + 60 && c.green() > c.blue() + 60;
            const bool caption = c.lightness() < 90;
            if (!glyph && !caption) {
                continue;
            }
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            (glyph ? glyphSum : captionSum) += x;
            ++(glyph ? glyphCount : captionCount);
        }
    }
    ink.glyphCentre = glyphCount > 0 ? glyphSum / glyphCount : -1;
    ink.captionCentre = captionCount > 0 ? captionSum / captionCount : -1;
    return ink;
}

class RightToLeft : public TableTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RightToLeft, TableKeepsItsPlacesAndDialogsMirror) {
    Open(blues, reds);
    const std::map<std::string, QRect> english = Geometry(*form);
    Type('z');
    const Ink englishInk = InkOf(form->btnOK->Handle()->grab().toImage());
    form.reset();

    const TTranslations translations({GetParam()}, "quorvel", {QUORVEL_CATALOGUES});
    ASSERT_EQ(translations.Language(), GetParam());
    translations.Install();
    ASSERT_TRUE(QGuiApplication::isRightToLeft());
    Open(blues, reds);
    EXPECT_EQ(Geometry(*form), english);

    // Enabled, with its glyph beside the caption on the left, the two centred as in English.
    Type('z');
    ASSERT_TRUE(form->btnOK->Enabled());
    const Ink ink = InkOf(form->btnOK->Handle()->grab().toImage());
    const int width = form->btnOK->Width();
    ASSERT_GE(ink.left, 0);
    // Centred as the style centres it, by the caption's advance, not its ink.
    EXPECT_LE(std::abs(ink.left - (width - 1 - ink.right)), width / 20)
        << "ink from " << ink.left << " to " << ink.right << " of " << width;
    EXPECT_LT(ink.glyphCentre, ink.captionCentre);
    EXPECT_NEAR(ink.glyphCentre, englishInk.glyphCentre, (ink.right - ink.left) / 2.0);

    // The scoreboard's pieces each keep their direction.
    EXPECT_NE(form->Caption().find("\u2068"), std::string::npos) << form->Caption();

    QTest::keyClick(Window(), Qt::Key_F1);
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isRightToLeft());
    const auto* buttons = dialog->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    for (const QAbstractButton* button : buttons->buttons()) {
        EXPECT_LT(button->mapTo(dialog, button->rect().center()).x(), dialog->width() / 2)
            << button->text().toStdString() << ": the buttons stand on the left";
    }
    dialog->close();
    QTest::qWait(20);
    EXPECT_TRUE(form->PopupMenu()->Handle()->isRightToLeft()) << "the menu follows the language";
    form.reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, RightToLeft, ::testing::Values("ar", "he"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
