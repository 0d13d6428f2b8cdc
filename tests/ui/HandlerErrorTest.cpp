// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ErrorBox.h"
#include "Invariants.h"
#include "Table.h"
#include "ui/Narration.h"

namespace {

using HandlerErrorTest = TableTest;

// Five blue cards against five red: all five blue win the only round.
const Hand blues{{{1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}}};
const Hand reds{{{4, 1}, {4, 1}, {4, 1}, {4, 1}, {4, 2}}};
const Hand fresh{{{3, 7}, {5, 9}, {2, 4}, {0, 1}, {6, 10}}};
const Hand mixed{{{5, 4}, {6, 3}, {7, 2}, {0, 9}, {2, 7}}}; // the rival plays its first card

// The first `count` draws of a deal of these hands.
void QueueDraws(ScriptedRandom& random, const Hand& player, const Hand& rival, int count) {
    std::vector<std::int32_t> draws;
    for (const Hand* hand : {&player, &rival}) {
        for (const Dealt& card : *hand) {
            draws.insert(draws.end(), {card.color, card.number - 1});
        }
    }
    for (int i = 0; i < count; ++i) {
        random.Add({draws[static_cast<std::size_t>(i)]});
    }
}

// Every character a keyboard types, then Tab, Enter and keypad Enter.
void TypeEveryKey(QWindow* window, const std::function<void(const std::string&)>& after) {
    for (char key = ' '; key <= '~'; ++key) {
        QTest::keyClick(window, key);
        after(std::string("typed '") + key + "'");
    }
    QTest::keyClick(window, Qt::Key_Tab);
    after("Tab");
    QTest::keyClick(window, Qt::Key_Return);
    after("Enter");
    QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
    after("keypad Enter");
}

// An allocation that fails while a new game is dealt is shown in the standard box; the table
// stays as far as the deal got, even with the OK button focused, and the next OK deals afresh.
TEST_F(HandlerErrorTest, AFailedAllocationIsShownAndTheTableStaysAsFarAsItGot) {
    Open(blues, reds);
    for (const char key : {'z', 'x', 'c', 'v', 'b', ' ', ' '}) {
        Type(key);
    }
    ASSERT_EQ(Phase(), phGameSet);
    QTest::keyClick(Window(), Qt::Key_Tab);
    ASSERT_TRUE(form->btnOK->Handle()->hasFocus());

    // The new deal deals the first card; the second card's number fails, which leaves that card
    // as it was, played.
    ASSERT_EQ(random.Draws(), 21);
    random.Add({3, 6, 5});
    random.FailAt(25);
    const ErrorBoxWatcher watcher;
    Type(' ');
    ASSERT_EQ(watcher.Boxes().size(), 1);
    EXPECT_EQ(watcher.Boxes()[0].title, QStringLiteral("Quorvel"));
    EXPECT_EQ(watcher.Boxes()[0].text, QString());
    EXPECT_EQ(State(), "gameset [GAME SET|You Win!] OK on {Quorvel - 1 You ★  Rival 0}\n"
                       "P 3/7 1/2- 1/2- 1/2- 1/2-\n"
                       "R 4/1- 4/1- 4/1- 4/1- 4/2-");
    EXPECT_EQ(random.Draws(), 25) << "the space went no further than its own handler";

    QueueDeal(random, fresh, blues);
    Type(' ');
    EXPECT_EQ(State(), "select [Ready] OK off {Quorvel - 1 You   Rival 0}\n"
                       "P 3/7 5/9 2/4 0/1 6/10\n"
                       "R 1/2 1/2 1/2 1/2 1/2");
    EXPECT_TRUE(TableIsConsistent(*form));
    EXPECT_EQ(watcher.Boxes().size(), 1);
}

// A handler that throws something other than an Exception, after the OK action has judged the
// round, shows the standard box with no message; the judged round stays and play goes on.
TEST_F(HandlerErrorTest, AForeignThrowIsShownAndPlayGoesOn) {
    Open(fresh, mixed);
    const TNotifyEvent ok = form->btnOK->OnClick;
    bool thrown = false;
    form->btnOK->OnClick = [&](TObject* sender) {
        ok(sender);
        if (!std::exchange(thrown, true)) {
            throw 42;
        }
    };
    const ErrorBoxWatcher watcher;
    ClickPlayerCard(4);
    ClickOK();
    ASSERT_EQ(watcher.Boxes().size(), 1);
    EXPECT_EQ(watcher.Boxes()[0].title, QStringLiteral("Quorvel"));
    EXPECT_EQ(watcher.Boxes()[0].text, QString());
    EXPECT_EQ(State(), "result [Win] OK on {Quorvel - 0 You ★  Rival 0}\n"
                       "P 3/7 5/9 2/4 0/1 6/10^\n"
                       "R 5/4^ 6/3 7/2 0/9 2/7");
    EXPECT_TRUE(TableIsConsistent(*form));

    ClickOK();
    EXPECT_EQ(State(), "select [Ready] OK off {Quorvel - 0 You ★  Rival 0}\n"
                       "P 3/7 5/9 2/4 0/1 6/10-\n"
                       "R 5/4- 6/3 7/2 0/9 2/7");
    EXPECT_TRUE(TableIsConsistent(*form));
    EXPECT_EQ(watcher.Boxes().size(), 1);
}

// A first deal that fails at any of its twenty draws is shown in the standard box and leaves
// the cards dealt so far; the table stays idle, so no key, click or OK acts on it, and none may
// reach for a card that was never made.
TEST_F(HandlerErrorTest, AFirstDealThatFailsAtAnyDrawLeavesAnIdleTableThatNoInputBreaks) {
    const ErrorBoxWatcher watcher;
    for (int failing = 1; failing <= 20; ++failing) {
        SCOPED_TRACE("the first deal fails at draw " + std::to_string(failing));
        form.reset(new TForm2(Application));
        QueueDraws(random, fresh, mixed, failing - 1);
        random.FailAt(random.Draws() + failing);
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
        ASSERT_EQ(watcher.Boxes().size(), static_cast<qsizetype>(failing));
        EXPECT_EQ(random.Left(), 0U) << "every draw before the failure was made";

        TableLedger ledger(*form);
        ASSERT_TRUE(ledger.Check());
        const TableSnapshot dealt = TableSnapshot::Of(*form);
        const auto unchanged = [&](const std::string& what) {
            ASSERT_TRUE(ledger.Check()) << what;
            ASSERT_EQ(TableSnapshot::Of(*form), dealt) << what;
        };
        TypeEveryKey(Window(), unchanged);
        for (int tag = 0; tag < 10; ++tag) {
            ClickCard(tag < 5 ? PlayerImage(tag) : RivalImage(tag - 5));
            unchanged("a click on the image of tag " + std::to_string(tag));
        }
        for (int i = 0; i < 3; ++i) {
            ClickOK();
            unchanged("OK");
        }
        EXPECT_EQ(watcher.Boxes().size(), static_cast<qsizetype>(failing));
        // Every input reached its handler: the characters and Tab the key preview, both Enters
        // and the clicks on the enabled OK button the OK action, the player's images theirs.
        int runs[3] = {};
        for (const TableLedger::Run& run : ledger.TakeRuns()) {
            ++runs[static_cast<int>(run.handler)];
        }
        EXPECT_EQ(runs[static_cast<int>(TableLedger::Handler::Key)], 96);
        EXPECT_EQ(runs[static_cast<int>(TableLedger::Handler::OK)], 2 + 3);
        EXPECT_EQ(runs[static_cast<int>(TableLedger::Handler::Card)], 5);
    }
    // The last case had dealt the player's hand and four of the rival's cards.
    EXPECT_EQ(TableSnapshot::Of(*form).Text(),
              "idle \"Ready\" OK on {Form2}\n"
              "P 3/7 5/9 2/4 0/1 6/10 left 5 sel 0/0 points 0 wins 0\n"
              "R 5/4 6/3 7/2 0/9 _ left 5 sel 0/0 points 0 wins 0");
}

// A new deal that fails at any of its draws leaves the table at game over, as far as the deal
// got, card by card: every card shows what it holds, in its picture and to a screen reader, and
// nothing is told of the deal, since it did not complete. Cards and keys change nothing there;
// the next OK deals afresh, and that deal is told.
TEST_F(HandlerErrorTest, ANewDealThatFailsAtAnyDrawIsMendedByTheNextOK) {
    Open(blues, reds);
    std::vector<std::string> heard;
    auto* narration = dynamic_cast<TNarration*>(form->ActionWatcher);
    ASSERT_NE(narration, nullptr);
    narration->Announcer().OnAnnounce = [&heard](const std::string& said) {
        heard.push_back(said);
    };
    const ErrorBoxWatcher watcher;
    for (int failing = 1; failing <= 20; ++failing) {
        SCOPED_TRACE("the new deal fails at draw " + std::to_string(failing));
        for (const char key : {'z', 'x', 'c', 'v', 'b', ' ', ' '}) {
            Type(key);
        }
        ASSERT_EQ(Phase(), phGameSet);
        ASSERT_TRUE(TableIsConsistent(*form));
        heard.clear();

        QueueDraws(random, fresh, mixed, failing - 1);
        random.FailAt(random.Draws() + failing);
        ClickOK();
        ASSERT_EQ(watcher.Boxes().size(), static_cast<qsizetype>(failing));
        ASSERT_EQ(Phase(), phGameSet);
        const TableSnapshot failed = TableSnapshot::Of(*form);
        // The cards dealt before the failing draw hold their new values, the rest their old.
        for (int card = 0; card < 10; ++card) {
            const CardSnapshot& now = (card < 5 ? failed.player : failed.rival).cards[card % 5];
            const Dealt& dealt = card < 5 ? fresh[card] : mixed[card - 5];
            const Dealt& old = card < 5 ? blues[card] : reds[card - 5];
            const Dealt& expected = 2 * card + 2 < failing ? dealt : old;
            ASSERT_EQ(std::make_pair(now.color, now.number),
                      std::make_pair(expected.color, expected.number))
                << "card " << card;
        }
        const auto unchanged = [&](const std::string& what) {
            ASSERT_TRUE(CardsAreConsistent(*form)) << what;
            ASSERT_TRUE(CardsShowTheirModel(*form)) << what;
            ASSERT_EQ(TableSnapshot::Of(*form), failed) << what;
            ASSERT_EQ(heard, std::vector<std::string>{}) << what;
        };
        unchanged("the failed deal");
        for (char key = '!'; key <= '~'; ++key) { // space is OK
            Type(key);
            unchanged(std::string("typed '") + key + "'");
        }
        for (int tag = 0; tag < 10; ++tag) {
            ClickCard(tag < 5 ? PlayerImage(tag) : RivalImage(tag - 5));
            unchanged("a click on the image of tag " + std::to_string(tag));
        }

        QueueDeal(random, blues, reds);
        ClickOK();
        ASSERT_EQ(TableSnapshot::Of(*form).Text(),
                  "select \"Ready\" OK off {Quorvel - " + std::to_string(failing) +
                      " You   Rival 0}\n"
                      "P 1/2 1/2 1/2 1/2 1/2 left 5 sel 0/1 points 0 wins " +
                      std::to_string(failing) +
                      "\n"
                      "R 4/1 4/1 4/1 4/1 4/2 left 5 sel 5/4 points 0 wins 0");
        ASSERT_TRUE(TableIsConsistent(*form));
        ASSERT_TRUE(CardsShowTheirModel(*form));
        ASSERT_EQ(heard, std::vector<std::string>{
                             "New deal. Ready. Your cards: 1: blue 2, 2: blue 2, 3: blue 2, "
                             "4: blue 2, 5: blue 2. Rival's cards: red 1, red 1, red 1, red 1, "
                             "red 2."});
        heard.clear();
        const TableSnapshot mended = TableSnapshot::Of(*form);
        ClickOK();
        Type(' ');
        PressEnter();
        ASSERT_EQ(TableSnapshot::Of(*form), mended) << "OK without a selection";
        ASSERT_EQ(heard, std::vector<std::string>{}) << "OK without a selection";
    }
    EXPECT_EQ(watcher.Boxes().size(), 20);
}

} // namespace
