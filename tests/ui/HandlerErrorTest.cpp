// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include <utility>

#include "ErrorBox.h"
#include "Invariants.h"
#include "Table.h"

namespace {

using HandlerErrorTest = TableTest;

// Five blue cards against five red: all five blue win the only round.
const Hand blues{{{1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}}};
const Hand reds{{{4, 1}, {4, 1}, {4, 1}, {4, 1}, {4, 2}}};
const Hand fresh{{{3, 7}, {5, 9}, {2, 4}, {0, 1}, {6, 10}}};
const Hand mixed{{{5, 4}, {6, 3}, {7, 2}, {0, 9}, {2, 7}}}; // the rival plays its first card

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

    // The new deal gets the first card and the second card's colour; its number fails.
    ASSERT_EQ(random.Draws(), 21);
    random.Add({3, 6, 5});
    random.FailAt(25);
    const ErrorBoxWatcher watcher;
    Type(' ');
    ASSERT_EQ(watcher.Boxes().size(), 1);
    EXPECT_EQ(watcher.Boxes()[0].title, QStringLiteral("Quorvel"));
    EXPECT_EQ(watcher.Boxes()[0].text, QString());
    EXPECT_EQ(State(), "gameset [GAME SET|You Win!] OK on {Quorvel - 1 You ★  Rival 0}\n"
                       "P 3/7 5/2- 1/2- 1/2- 1/2-\n"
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

} // namespace
