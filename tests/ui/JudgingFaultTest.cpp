// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// The toolkit failing at each step of OK's judging: the error box shows, the round is scored
// once, and what a screen reader hears says what each OK did. This program stands in for two of
// the toolkit's calls, a label's setText and a window's setWindowTitle, so that either can be made
// to fail once; every other call reaches the toolkit's own.

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include <dlfcn.h>

#include <functional>
#include <new>
#include <string>
#include <vector>

#include "ErrorBox.h"
#include "Invariants.h"
#include "Table.h"
#include "ui/Narration.h"

namespace {

// How many more calls succeed before one fails; -1: none fails.
int labelCallsLeft = -1;
int titleCallsLeft = -1;

bool FailsNow(int& callsLeft) {
    if (callsLeft < 0) {
        return false;
    }
    return callsLeft-- == 0;
}

template <typename Function> Function Toolkits(const char* symbol) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, symbol));
}

} // namespace

void QLabel::setText(const QString& text) {
    static const auto toolkits =
        Toolkits<void (*)(QLabel*, const QString&)>("_ZN6QLabel7setTextERK7QString");
    if (FailsNow(labelCallsLeft)) {
        throw std::bad_alloc();
    }
    toolkits(this, text);
}

void QWidget::setWindowTitle(const QString& title) {
    static const auto toolkits =
        Toolkits<void (*)(QWidget*, const QString&)>("_ZN7QWidget14setWindowTitleERK7QString");
    if (FailsNow(titleCallsLeft)) {
        throw std::bad_alloc();
    }
    toolkits(this, title);
}

namespace {

class JudgingFault : public TableTest {
protected:
    std::vector<std::string> heard;
};

const Hand player{{{4, 7}, {4, 3}, {1, 10}, {6, 2}, {0, 8}}}; // red red blue yellow black
const Hand rival{{{6, 7}, {3, 9}, {6, 6}, {7, 6}, {2, 5}}};   // yellow aqua yellow white lime

// The rival answers with its first card, yellow 7, and yellow 6 beside it: two cards against the
// player's one, a lost round, whichever step failed and however often OK was pressed.
TEST_F(JudgingFault, EachStepThatFailsIsShownAndTheRoundIsToldAndScoredOnce) {
    const struct {
        const char* step;
        std::function<void(ScriptedRandom&)> arm;
        // What the OK that failed is heard to say, and the OK after it.
        const char* failed;
        const char* next;
    } steps[] = {
        {"the rival's draw", [](ScriptedRandom& random) { random.FailAt(random.Draws() + 1); },
         nullptr, "Rival plays yellow 7 and yellow 6. Lose. Rounds: you 0, rival 1."},
        {"the result in the label", [](ScriptedRandom&) { labelCallsLeft = 0; }, nullptr,
         "Rival plays yellow 7 and yellow 6. Lose. Rounds: you 0, rival 1."},
        {"the score in the title", [](ScriptedRandom&) { titleCallsLeft = 0; },
         "Rival plays yellow 7 and yellow 6. Lose. Rounds: you 0, rival 1.",
         "Ready. Your cards: 2: red 3, 3: blue 10, 4: yellow 2, 5: black 8. Rival's cards: aqua "
         "9, white 6, lime 5."},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        Open(player, rival);
        ListenToNarration(heard);
        Type('z');
        heard.clear();
        step.arm(random);
        const ErrorBoxWatcher watcher;
        Type(' ');
        labelCallsLeft = -1;
        titleCallsLeft = -1;
        EXPECT_EQ(watcher.Boxes().size(), 1U);
        EXPECT_EQ(heard, step.failed == nullptr ? std::vector<std::string>{}
                                                : std::vector<std::string>{step.failed});
        heard.clear(); // the table stays as far as the OK got, the rival's answer maybe raised
        Type(' ');
        EXPECT_EQ(heard, std::vector<std::string>{step.next});
        EXPECT_EQ(Rival().Points + Player().Points, 1) << "the round is scored once";
        EXPECT_TRUE(TableIsConsistent(*form));
        form.reset();
    }
}

// A game's end whose label or title fails is counted once: the next OK deals the new game.
TEST_F(JudgingFault, AGameEndThatFailsIsCountedOnce) {
    const Hand blues{{{1, 2}, {1, 2}, {1, 2}, {1, 2}, {1, 2}}};
    const Hand reds{{{4, 1}, {4, 1}, {4, 1}, {4, 1}, {4, 2}}};
    for (int* callsLeft : {&labelCallsLeft, &titleCallsLeft}) {
        SCOPED_TRACE(callsLeft == &labelCallsLeft ? "the label" : "the title");
        Open(blues, reds);
        for (const char key : {'z', 'x', 'c', 'v', 'b', ' '}) {
            Type(key);
        }
        QueueDeal(random, blues, reds);
        *callsLeft = 0;
        const ErrorBoxWatcher watcher;
        Type(' ');
        *callsLeft = -1;
        EXPECT_EQ(watcher.Boxes().size(), 1U);
        EXPECT_EQ(Player().Wins, 1);
        Type(' ');
        EXPECT_EQ(Phase(), phSelect) << "a new deal";
        EXPECT_EQ(Player().Wins, 1);
        EXPECT_TRUE(TableIsConsistent(*form));
        form.reset();
    }
}

} // namespace
