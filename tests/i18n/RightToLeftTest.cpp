// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// In a right-to-left language the table keeps its places (the slot keys and the narration count
// the slots from the left), the OK button keeps its look, and the dialogs and the menu follow the
// language's direction; the title reads right to left in a title bar of any direction.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Table.h"
#include "table/Scoreboard.h"
#include "ui/About.h"
#include "ui/HowToPlay.h"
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

// The scoreboard's pieces in the order a right-to-left reader meets them, from the right: the
// program's name, the player's games, "you", the player's rounds, the rival's rounds, "rival",
// the rival's games. Each is found in the caption after the one before; empty marks are left out.
struct Piece {
    std::string name;
    QString text;
};

std::vector<Piece> CaptionPieces(const QString& pattern, int playerWins, int playerPoints,
                                 int rivalPoints, int rivalWins) {
    const auto between = [&pattern](const char* from, const char* to) {
        const qsizetype start = pattern.indexOf(QLatin1String(from)) + 2;
        return pattern.mid(start, pattern.indexOf(QLatin1String(to)) - start).trimmed();
    };
    std::vector<Piece> pieces{{"name", QStringLiteral("Quorvel")},
                              {"player's games", QString::number(playerWins)},
                              {"you", between("%1", "%2")},
                              {"player's rounds", QString(playerPoints, QChar(0x2605))},
                              {"rival's rounds", QString(rivalPoints, QChar(0x00D7))},
                              {"rival", between("%3", "%4")},
                              {"rival's games", QString::number(rivalWins)}};
    std::erase_if(pieces, [](const Piece& piece) { return piece.text.isEmpty(); });
    return pieces;
}

// The pieces of a text from the right to the left as it is laid out in one line: each placed at
// the middle of the characters it covers, read from the line's cursor.
std::vector<std::string> FromTheRight(const QString& text, const std::vector<Piece>& pieces,
                                      Qt::LayoutDirection direction) {
    QTextLayout layout(text, QFont());
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(10000);
    layout.endLayout();
    std::vector<std::pair<qreal, std::string>> placed;
    qsizetype from = 0;
    for (const Piece& piece : pieces) {
        const qsizetype start = text.indexOf(piece.text, from);
        if (start < 0) {
            ADD_FAILURE() << piece.name << " missing from " << text.toStdString();
            return {};
        }
        from = start + piece.text.size();
        qreal left = 1e9;
        qreal right = -1e9;
        for (qsizetype i = start; i < from; ++i) {
            for (const auto edge : {QTextLine::Leading, QTextLine::Trailing}) {
                const qreal x = line.cursorToX(static_cast<int>(i), edge);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        placed.emplace_back(-(left + right) / 2, piece.name);
    }
    std::sort(placed.begin(), placed.end());
    std::vector<std::string> names;
    for (const auto& [x, name] : placed) {
        names.push_back(name);
    }
    return names;
}

// The title bar chooses the caption's direction: from its first strong letter, which is the Latin
// name's, or fixed either way. In each, every number and row of marks stands beside its own side's
// word, in the order a right-to-left reader expects.
TEST_P(RightToLeft, TheCaptionReadsRightToLeftInEveryTitleBar) {
    const TTranslations translations({GetParam()}, "quorvel", {QUORVEL_CATALOGUES});
    ASSERT_EQ(translations.Language(), GetParam());
    translations.Install();
    const QString pattern =
        QString::fromStdString(TranslateInstalled("Scoreboard", "Quorvel - %1 You %2 %3 Rival %4"));
    ASSERT_NE(pattern, QLatin1String("Quorvel - %1 You %2 %3 Rival %4"))
        << "the catalogue translates the caption";
    const struct {
        const char* name;
        Qt::LayoutDirection direction;
    } titleBars[] = {{"first strong letter", Qt::LayoutDirectionAuto},
                     {"left to right", Qt::LeftToRight},
                     {"right to left", Qt::RightToLeft}};
    for (const auto& [playerWins, rivalWins] : {std::pair{0, 1}, std::pair{12, 3}}) {
        for (int playerPoints = 0; playerPoints <= 3; ++playerPoints) {
            for (int rivalPoints = 0; rivalPoints <= 3; ++rivalPoints) {
                const QString caption = QString::fromStdString(
                    ScoreboardCaption(playerWins, playerPoints, rivalPoints, rivalWins));
                const std::vector<Piece> pieces =
                    CaptionPieces(pattern, playerWins, playerPoints, rivalPoints, rivalWins);
                std::vector<std::string> expected;
                for (const Piece& piece : pieces) {
                    expected.push_back(piece.name);
                }
                for (const auto& titleBar : titleBars) {
                    SCOPED_TRACE(caption.toStdString() + " in a title bar laid out by " +
                                 titleBar.name);
                    EXPECT_EQ(FromTheRight(caption, pieces, titleBar.direction), expected);
                }
            }
        }
    }
}

// The score line reads right to left as the title does, each side's number and marks beside its
// own word, in the direction the line lays its text out in; and it keeps its place under OK.
TEST_P(RightToLeft, TheScoreLineReadsRightToLeft) {
    Open(blues, reds);
    form->SetScoreInWindow(true);
    const QRect english = form->ScoreLine->Handle()->geometry();
    form.reset();

    const TTranslations translations({GetParam()}, "quorvel", {QUORVEL_CATALOGUES});
    translations.Install();
    Open(blues, reds);
    form->SetScoreInWindow(true);
    Type('z');
    PressEnter(); // a round judged: a mark in the score
    const QWidget& line = *form->ScoreLine->Handle();
    EXPECT_EQ(line.geometry(), english);
    const QString text = QString::fromStdString(form->ScoreLine->Caption());
    ASSERT_EQ(text.toStdString(), form->Caption());
    const QString pattern =
        QString::fromStdString(TranslateInstalled("Scoreboard", "Quorvel - %1 You %2 %3 Rival %4"));
    const std::vector<Piece> pieces = CaptionPieces(pattern, 0, Player().Points, Rival().Points, 0);
    ASSERT_EQ(Player().Points + Rival().Points, 1);
    std::vector<std::string> expected;
    for (const Piece& piece : pieces) {
        expected.push_back(piece.name);
    }
    EXPECT_EQ(FromTheRight(text, pieces, line.layoutDirection()), expected) << text.toStdString();
    form.reset();
}

// The menu and its Zoom submenu are drawn as a plain menu of the same items is drawn in the
// language's direction: check boxes on the right, the submenu's arrow on the left pointing
// left, the shortcuts on the left reading "Ctrl++", and the separator a line alone.
TEST_P(RightToLeft, TheMenusMirrorAsAPlainMenuDoes) {
    const TTranslations translations({GetParam()}, "quorvel", {QUORVEL_CATALOGUES});
    translations.Install();
    ASSERT_TRUE(QGuiApplication::isRightToLeft());
    Open(blues, reds);
    TPopupMenu& popup = *form->PopupMenu();
    QMenu* menu = popup.Handle();

    // The plain menu: the same items, the shortcut written after a tab as it should read, left
    // to right.
    QMenu plain;
    QMenu* plainZoom = nullptr;
    for (const QAction* action : menu->actions()) {
        QAction* copy = nullptr;
        if (action->isSeparator()) {
            plain.addSeparator();
            continue;
        }
        if (action->menu() != nullptr) {
            plainZoom = plain.addMenu(action->text());
            for (const QAction* item : action->menu()->actions()) {
                if (item->isSeparator()) {
                    plainZoom->addSeparator();
                    continue;
                }
                QString text = item->text();
                if (!item->shortcut().isEmpty()) {
                    text += QStringLiteral("\t\u2066%1\u2069")
                                .arg(item->shortcut().toString(QKeySequence::NativeText));
                }
                QAction* zoomItem = plainZoom->addAction(text);
                zoomItem->setCheckable(item->isCheckable());
            }
            continue;
        }
        copy = plain.addAction(action->text());
        copy->setCheckable(action->isCheckable());
        copy->setShortcut(action->shortcut());
        copy->setShortcutVisibleInContextMenu(true);
    }
    ASSERT_NE(plainZoom, nullptr);

    // Each opened as the player does, from the keyboard: the menu, then the Zoom submenu, the
    // item before the last (Quit), with Enter.
    const auto openBoth = [](QMenu& top, const std::function<void()>& popupTop) {
        popupTop();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&top));
        const QImage image = top.grab().toImage();
        QTest::keyClick(&top, Qt::Key_Up);
        QTest::keyClick(&top, Qt::Key_Up);
        QTest::keyClick(&top, Qt::Key_Return);
        auto* sub = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        EXPECT_NE(sub, nullptr);
        EXPECT_NE(sub, &top);
        const QImage subImage = sub != nullptr ? sub->grab().toImage() : QImage();
        if (sub != nullptr) {
            sub->close();
        }
        top.close();
        return std::pair{image, subImage};
    };
    const auto [ours, oursZoom] = openBoth(*menu, [&popup] { popup.Popup(200, 200, true); });
    const auto [plainImage, plainZoomImage] = openBoth(plain, [&plain] {
        plain.popup(QPoint(200, 200));
        plain.setActiveAction(plain.actions().front());
    });
    const QString grabs = QDir::tempPath() + QLatin1Char('/') + QLatin1String(GetParam());
    ours.save(grabs + QLatin1String("-menu.png"));
    oursZoom.save(grabs + QLatin1String("-zoom.png"));
    EXPECT_TRUE(menu->isRightToLeft());
    EXPECT_TRUE(ours == plainImage)
        << "the menu as a plain one; see " << grabs.toStdString() << "-menu.png";
    EXPECT_TRUE(oursZoom == plainZoomImage)
        << "the Zoom submenu as a plain one; see " << grabs.toStdString() << "-zoom.png";
    form.reset();
}

// How to play and About run every paragraph right to left, also those that open with a key's
// letter, the program's name or a Latin word, each line standing at the right; How to play
// quotes the title as the title bar shows it.
TEST_P(RightToLeft, EveryParagraphOfTheDialogsRunsRightToLeft) {
    const TTranslations translations({GetParam()}, "quorvel", {QUORVEL_CATALOGUES});
    translations.Install();
    Open(blues, reds);
    for (const bool about : {false, true}) {
        SCOPED_TRACE(about ? "About" : "How to play");
        if (about) {
            ShowAbout(*form);
        } else {
            ShowHowToPlay(*form);
        }
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        const auto* view = dialog->findChild<QTextBrowser*>();
        ASSERT_NE(view, nullptr);
        QTextDocument* document = view->document();
        if (!about) {
            EXPECT_TRUE(document->toPlainText().contains(
                QString::fromStdString(ScoreboardCaption(1, 2, 1, 0))));
        }
        const qreal right = document->textWidth() - document->documentMargin();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            if (block.text().trimmed().isEmpty()) {
                continue;
            }
            SCOPED_TRACE(block.text().toStdString());
            const QTextLayout* layout = block.layout();
            ASSERT_NE(layout, nullptr);
            EXPECT_EQ(layout->textOption().textDirection(), Qt::RightToLeft);
            const QRectF place = document->documentLayout()->blockBoundingRect(block);
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QRectF line = layout->lineAt(i).naturalTextRect();
                EXPECT_NEAR(place.left() + line.right(), right, 1.5) << "line " << i;
            }
        }
        dialog->close();
        QTest::qWait(20);
    }
    form.reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, RightToLeft, ::testing::Values("ar", "he"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
