// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "Table.h"
#include "ui/Narration.h"

namespace {

// What a screen reader is told as the game is played, heard through the window's announcer.
class NarrationTest : public TableTest {
protected:
    void Listen() {
        auto* narration = dynamic_cast<TNarration*>(form->ActionWatcher);
        ASSERT_NE(narration, nullptr);
        narration->Announcer().OnAnnounce = [this](const std::string& said) {
            heard.push_back(said);
        };
    }

    static QAccessibleInterface* Accessible(const TControl* control) {
        return QAccessible::queryAccessibleInterface(control->Handle());
    }

    static void Press(const TControl* control) {
        Accessible(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    std::vector<std::string> heard;
};

const Hand player{{{4, 7}, {4, 3}, {1, 10}, {6, 2}, {0, 8}}}; // red red blue yellow black
const Hand rival{{{5, 4}, {3, 9}, {5, 1}, {7, 6}, {2, 5}}};   // purple aqua purple white lime

// A whole game and the next deal, by keys, clicks, OK, Enter, space and presses: each step is
// told once, in one message of sentences that each begin with a capital, and a step that changes
// nothing is not told at all. The rival's
// draws are 0: it answers with its first card in hand and the rest of that colour.
TEST_F(NarrationTest, EachStepOfAGameIsToldOnce) {
    Open(player, rival);
    Listen();
    const struct {
        const char* step;
        std::function<void()> act;
        const char* told; // nullptr: nothing
    } steps[] = {
        {"slot key", [this] { Type('z'); }, "Red 7 raised."},
        {"click, same colour", [this] { ClickPlayerCard(1); }, "Red 3 raised."},
        {"another colour", [this] { Type('C'); }, "Blue 10 raised, red 7 and red 3 lowered."},
        {"taken back", [this] { Press(PlayerImage(2)); }, "Blue 10 lowered."},
        {"OK with nothing raised", [this] { Type(' '); }, nullptr},
        {"no slot key", [this] { Type('q'); }, nullptr},
        {"rival's card", [this] { ClickCard(RivalImage(0)); }, nullptr},
        {"first", [this] { Type('h'); }, "Red 7 raised."},
        {"second", [this] { Type('j'); }, "Red 3 raised."},
        {"Enter judges", [this] { PressEnter(); },
         "Rival plays purple 4 and purple 1. Win. Rounds: you 1, rival 0."},
        {"key while the result shows", [this] { Type('c'); }, nullptr},
        {"press while the result shows", [this] { Press(PlayerImage(2)); }, nullptr},
        {"space clears", [this] { Type(' '); },
         "Ready. Your cards: 3: blue 10, 4: yellow 2, 5: black 8. "
         "Rival's cards: aqua 9, white 6, lime 5."},
        {"played card's key", [this] { Type('z'); }, nullptr},
        {"pressed", [this] { Press(PlayerImage(2)); }, "Blue 10 raised."},
        {"OK judges", [this] { ClickOK(); }, "Rival plays aqua 9. Win. Rounds: you 2, rival 0."},
        {"OK clears", [this] { ClickOK(); },
         "Ready. Your cards: 4: yellow 2, 5: black 8. Rival's cards: white 6, lime 5."},
        {"yellow", [this] { Type('v'); }, "Yellow 2 raised."},
        {"a lost round", [this] { Type(' '); },
         "Rival plays white 6. Lose. Rounds: you 2, rival 1."},
        {"cleared", [this] { Type(' '); }, "Ready. Your cards: 5: black 8. Rival's cards: lime 5."},
        {"last card", [this] { Type('+'); }, "Black 8 raised."},
        {"last round", [this] { Type(' '); }, "Rival plays lime 5. Win. Rounds: you 3, rival 1."},
        {"the game ends", [this] { Type(' '); }, "GAME SET. You Win! Games: you 1, rival 0."},
        {"key after the game", [this] { Type('b'); }, nullptr},
        {"new deal",
         [this] {
             QueueDeal(random, player, rival);
             Type(' ');
         },
         "New deal. Ready. Your cards: 1: red 7, 2: red 3, 3: blue 10, 4: yellow 2, 5: black 8. "
         "Rival's cards: purple 4, aqua 9, purple 1, white 6, lime 5."},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        heard.clear();
        step.act();
        EXPECT_EQ(heard, step.told == nullptr ? std::vector<std::string>{}
                                              : std::vector<std::string>{step.told});
    }
}

// The outcome is told as the label shows it, a line break as a sentence's end, and the games
// even when neither side won one.
TEST_F(NarrationTest, AGameEndIsToldAsTheLabelShowsIt) {
    const Hand blues{{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}};
    const Hand reds{{{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}};
    Open(blues, reds);
    for (const char key : std::string("zxcvb")) {
        Type(key);
    }
    Listen();
    Type(' ');
    Type(' ');
    EXPECT_EQ(heard,
              (std::vector<std::string>{"Rival plays red 1, red 2, red 3, red 4 and red 5. Draw. "
                                        "Rounds: you 0, rival 0.",
                                        "GAME SET. Drawn Game. Games: you 0, rival 0."}));
    EXPECT_EQ(form->CenterLabel->Caption(), "GAME SET\nDrawn Game.");
}

// The same moves made by presses and by clicks leave the same table at every step, in every
// phase: a press is a click. The rival's cards offer no press, and a press takes no focus.
TEST_F(NarrationTest, APressDoesWhatAClickDoesInEveryPhase) {
    // Slots 0..4 are the player's cards, 5..9 the rival's, -1 is OK.
    // The game ends with move 32; the rest are made after it and after the next deal.
    const std::vector<int> moves{0,  2, 2,  5, 0, 1, 3,  -1, 3,  2, 7, -1, 0,  2, -1, -1, 3,  -1, 3,
                                 -1, 4, -1, 4, 1, 9, -1, 4,  -1, 0, 1, -1, -1, 0, 5,  2,  -1, 0};
    const auto play = [&](const std::function<void(TImage*)>& hit) {
        Open(player, rival);
        std::vector<std::string> states;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            if (moves[i] < 0) {
                ClickOK();
            } else {
                hit(moves[i] < 5 ? PlayerImage(moves[i]) : RivalImage(moves[i] - 5));
            }
            states.push_back(State());
            if (i == 31) {
                EXPECT_EQ(Phase(), phGameSet);
            }
        }
        return states;
    };
    const std::vector<std::string> clicked = play([this](TImage* image) { ClickCard(image); });
    const std::vector<std::string> pressed = play([this](TImage* image) {
        const QStringList actions = Accessible(image)->actionInterface()->actionNames();
        const bool rivals = image->Tag >= 5;
        EXPECT_EQ(actions.isEmpty(), rivals || !image->Visible()) << image->Tag;
        QWidget* const focus = QApplication::focusWidget();
        Press(image); // offered or not: a press where none is offered does nothing
        EXPECT_EQ(QApplication::focusWidget(), focus);
    });
    for (std::size_t i = 0; i < moves.size(); ++i) {
        EXPECT_EQ(pressed[i], clicked[i]) << "after move " << i << " (" << moves[i] << ")";
    }
}

// The window is a frame named by the scoreboard, whatever the round did to it.
TEST_F(NarrationTest, TheFrameIsNamedByTheScoreboard) {
    Open(player, rival);
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(form->Handle());
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name).toStdString(), "Quorvel - 0 You   Rival 0");
    Type('z');
    Type(' ');
    EXPECT_EQ(frame->text(QAccessible::Name).toStdString(), "Quorvel - 0 You  × Rival 0");
    EXPECT_EQ(frame->text(QAccessible::Name).toStdString(), form->Caption());
}

} // namespace
