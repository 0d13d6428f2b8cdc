// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// The score inside the window: a line that reads as the title does at every step of a game, lies
// where no control ever comes, is read by a screen reader as a label, and leaves no trace on the
// window once it is turned off again.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Table.h"
#include "model/Card.h"
#include "vcl/Buttons.h"

namespace {

// Each of the player's colours once, so that every round plays one card; the rival holds two of
// the player's first colour, so that the rounds go both ways.
const Hand player{{{0, 9}, {1, 2}, {2, 7}, {3, 4}, {4, 10}}};
const Hand rival{{{0, 3}, {0, 5}, {5, 6}, {6, 1}, {7, 8}}};

// The line's box, as the window designs it: below OK, centred under it.
const QRect designedLine(33, 433, 487, 32);

using ScoreLineTest = TableTest;

// Every control of the window but the line, as it is placed now.
std::vector<QRect> OtherControls(const TForm2& form) {
    std::vector<QRect> places;
    for (const TImage* image : form.PlayerImages()) {
        places.push_back(image->Handle()->geometry());
    }
    for (const TImage* image : form.RivalImages()) {
        places.push_back(image->Handle()->geometry());
    }
    places.push_back(form.btnOK->Handle()->geometry());
    places.push_back(form.CenterLabel->Handle()->geometry());
    return places;
}

// The line reads as the title, and no shown control overlaps it.
testing::AssertionResult LineShowsTheCaptionInItsOwnRoom(const TForm2& form) {
    if (form.ScoreLine == nullptr || form.ScoreLine->Handle()->isHidden()) {
        return testing::AssertionFailure() << "no line shown";
    }
    if (form.ScoreLine->Caption() != form.Caption()) {
        return testing::AssertionFailure() << "the line reads \"" << form.ScoreLine->Caption()
                                           << "\", the title \"" << form.Caption() << "\"";
    }
    const QRect line = form.ScoreLine->Handle()->geometry();
    if (!form.ClientArea()->rect().contains(line)) {
        return testing::AssertionFailure() << "the line leaves the window";
    }
    for (const QRect& place : OtherControls(form)) {
        if (place.intersects(line)) {
            return testing::AssertionFailure() << "a control lies over the line";
        }
    }
    return testing::AssertionSuccess();
}

// From the first deal through a whole game and the next deal, every change of the score shows in
// the line as in the title, whether the line was on from the start or turned on in mid-game; the
// lifted cards never reach it.
TEST_F(ScoreLineTest, TheLineFollowsTheCaptionThroughAGame) {
    for (const bool fromTheStart : {true, false}) {
        SCOPED_TRACE(fromTheStart ? "on from the start" : "turned on after a round");
        form.reset(new TForm2(Application));
        QueueDeal(random, player, rival); // then every draw is 0: the rival answers from the left
        if (fromTheStart) {
            form->SetScoreInWindow(true);
        }
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
        if (fromTheStart) {
            EXPECT_TRUE(LineShowsTheCaptionInItsOwnRoom(*form)) << "first deal";
        }
        std::vector<std::string> captions{form->Caption()};
        for (int round = 0; Phase() != phGameSet; ++round) {
            ASSERT_LT(round, 5);
            const int slot = [this] {
                for (int at = 0; at < 5; ++at) {
                    if (Player().Card[at]->InHand) {
                        return at;
                    }
                }
                return -1;
            }();
            Type("zxcvb"[slot]);
            PressEnter(); // judged: both groups lifted
            if (!fromTheStart && round == 0) {
                form->SetScoreInWindow(true);
            }
            SCOPED_TRACE(State());
            EXPECT_TRUE(LineShowsTheCaptionInItsOwnRoom(*form)) << "round judged";
            captions.push_back(form->Caption());
            PressEnter(); // cleared, or the game's end
            EXPECT_TRUE(LineShowsTheCaptionInItsOwnRoom(*form)) << "round cleared";
            captions.push_back(form->Caption());
        }
        QueueDeal(random, rival, player);
        PressEnter(); // the next deal
        EXPECT_TRUE(LineShowsTheCaptionInItsOwnRoom(*form)) << "new deal";
        captions.push_back(form->Caption());
        EXPECT_NE(captions.front(), captions.back()) << "a game won or lost counts";
        EXPECT_NE(std::find_if(captions.begin(), captions.end(),
                               [](const std::string& caption) {
                                   return caption.find("★") != std::string::npos &&
                                          caption.find("×") != std::string::npos;
                               }),
                  captions.end())
            << "rounds to both sides, shown as they came";
    }
}

// The line's text is twice the window's size and centred under OK; a score too long for the
// line at that size, five-digit games with five marks, is drawn smaller, wholly inside the box.
TEST_F(ScoreLineTest, TheLineIsLargeAndItsTextFitsItsBox) {
    Open(player, rival);
    form->SetScoreInWindow(true);
    ASSERT_NE(form->ScoreLine, nullptr);
    EXPECT_EQ(form->ScoreLine->Handle()->geometry(), designedLine);
    const int windowSize = QFontInfo(form->Handle()->font()).pixelSize();
    const struct {
        std::string caption;
        bool shrunk;
    } cases[] = {
        {form->Caption(), false},
        {"Quorvel - 12 You ★★★  Rival 7", false},
        {"Quorvel - 99999 You ★★★★★  Rival 99999", true},
        {"Quorvel - 999999 You  ××××× Rival 999999", true},
    };
    auto& label = *static_cast<QLabel*>(form->ScoreLine->Handle());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        form->ScoreLine->SetCaption(c.caption);
        const int size = QFontInfo(label.font()).pixelSize();
        if (c.shrunk) {
            EXPECT_LT(size, 2 * windowSize);
            EXPECT_GT(size, windowSize) << "still larger than the window's text";
        } else {
            EXPECT_EQ(size, 2 * windowSize);
        }
        const QImage picture = label.grab().toImage();
        const QRgb background = picture.pixel(0, 0);
        QRect ink;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixel(x, y) != background) {
                    ink |= QRect(x, y, 1, 1);
                }
            }
        }
        ASSERT_TRUE(ink.isValid());
        EXPECT_GT(ink.left(), 0) << "cut at the left";
        EXPECT_LT(ink.right(), picture.width() - 1) << "cut at the right";
        EXPECT_GT(ink.top(), 0);
        EXPECT_LT(ink.bottom(), picture.height() - 1) << "cut at the bottom";
        EXPECT_NEAR(designedLine.left() + (ink.left() + ink.right()) / 2.0,
                    form->btnOK->Left() + form->btnOK->Width() / 2.0, 3.0)
            << "centred under OK";
    }
}

// A screen reader finds the line in the window's tree as static text named by the score, which
// it also offers for reading, and hears of each new score; off, the tree has no such object.
TEST_F(ScoreLineTest, AScreenReaderReadsTheLineAsALabel) {
    Open(player, rival);
    const std::function<int(QAccessibleInterface*)> labelsIn = [&](QAccessibleInterface* node) {
        int labels = node->role() == QAccessible::StaticText ? 1 : 0;
        for (int i = 0; i < node->childCount(); ++i) {
            labels += labelsIn(node->child(i));
        }
        return labels;
    };
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form->Handle());
    ASSERT_NE(window, nullptr);
    const int without = labelsIn(window);

    form->SetScoreInWindow(true);
    EXPECT_EQ(labelsIn(window), without + 1);
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(form->ScoreLine->Handle());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->role(), QAccessible::StaticText);
    EXPECT_FALSE(line->state().invisible);
    Type('z');
    PressEnter();
    const QString score = QString::fromStdString(form->Caption());
    EXPECT_EQ(line->text(QAccessible::Name), score);
    ASSERT_NE(line->textInterface(), nullptr);
    EXPECT_EQ(line->textInterface()->text(0, -1), score);

    form->SetScoreInWindow(false);
    EXPECT_EQ(labelsIn(window), without) << "off, the line is gone from the tree";
}

} // namespace
