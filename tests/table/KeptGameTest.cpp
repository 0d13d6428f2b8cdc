// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Random.h"
#include "table/KeptGame.h"
#include "ui/Unit2.h"

namespace {

// The second round of a game, the first won by the player: each side has played one card, and
// the player has lifted its two cards of colour 4.
TKeptGame SecondRound() {
    RandomSeed(5);
    TKeptGame game;
    game.Phase = phSelect;
    game.Player.Cards = {{{1, 5, false, false},
                          {4, 3, true, true},
                          {2, 10, true, false},
                          {4, 1, true, true},
                          {0, 9, true, false}}};
    game.Player.CardsLeft = 4;
    game.Player.SelCount = 2;
    game.Player.SelColor = 4;
    game.Player.Points = 1;
    game.Player.Wins = 12;
    game.Rival.Cards = {{{5, 4, true, false},
                         {6, 3, true, false},
                         {7, 2, false, false},
                         {6, 9, true, false},
                         {2, 7, true, false}}};
    game.Rival.CardsLeft = 4;
    game.Rival.SelCount = 1; // its last answer
    game.Rival.SelColor = 7;
    game.Rival.Wins = 3;
    game.Random = RandomState();
    return game;
}

// The same round judged: the rival has answered with both its cards of colour 6.
TKeptGame SecondRoundJudged() {
    TKeptGame game = SecondRound();
    game.Phase = phResult;
    game.Rival.Cards[1].Selected = true;
    game.Rival.Cards[3].Selected = true;
    game.Rival.SelCount = 2;
    game.Rival.SelColor = 6;
    game.Rival.Points = 1;
    return game;
}

TKeptFieldMap Fields(const TKeptGame& game) {
    TKeptFieldMap fields;
    for (const auto& [key, value] : KeptGameFields(game)) {
        fields.emplace(key, value);
    }
    return fields;
}

// The fields with one value changed, or the field left out when the value is null.
TKeptFieldMap WithField(const TKeptGame& game, const std::string& key, const char* value) {
    TKeptFieldMap fields = Fields(game);
    const auto found = fields.find(key);
    EXPECT_NE(found, fields.end()) << key;
    if (found != fields.end() && value == nullptr) {
        fields.erase(found);
    } else if (found != fields.end()) {
        found->second = value;
    }
    return fields;
}

template <class Change> TKeptFieldMap Changed(TKeptGame game, Change change) {
    change(game);
    return Fields(game);
}

// The first fields as written, as a file cut short holds them.
TKeptFieldMap FirstFields(const TKeptGame& game, std::size_t count) {
    TKeptFieldMap fields;
    for (const auto& [key, value] : KeptGameFields(game)) {
        if (fields.size() == count) {
            break;
        }
        fields.emplace(key, value);
    }
    return fields;
}

TEST(KeptGame, TheFieldsGiveBackTheGameTheyKept) {
    for (const TKeptGame& game : {SecondRound(), SecondRoundJudged()}) {
        SCOPED_TRACE(game.Phase);
        const auto read = KeptGameFromFields(Fields(game));
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(*read, game);
    }
    // The format comes first, so that a reader can tell the file's kind at its first line.
    const auto fields = KeptGameFields(SecondRound());
    ASSERT_GE(fields.size(), 2U);
    EXPECT_EQ(fields[0], std::make_pair(std::string("Format"), std::string("1")));
    EXPECT_EQ(fields[1], std::make_pair(std::string("Phase"), std::string("select")));
}

// Every value is checked on its own, and the whole against the rules: fields changed by hand, cut
// short, of another format or of another program give no game to continue.
TEST(KeptGame, AFileThatIsNotATableTheRulesCanReachGivesNoGame) {
    const TKeptGame select = SecondRound();
    const TKeptGame result = SecondRoundJudged();
    const std::string random = select.Random;
    const struct {
        const char* name;
        TKeptFieldMap fields;
    } cases[] = {
        {"empty", {}},
        {"foreign fields", {{"ColourMarks", "true"}}},
        {"a format to come", WithField(select, "Format", "2")},
        {"no format", WithField(select, "Format", nullptr)},
        {"cut short", FirstFields(select, KeptGameFields(select).size() / 2)},
        {"cut short in the random state",
         WithField(select, "Random", random.substr(0, random.size() - 100).c_str())},
        {"a field missing", WithField(select, "Rival3.Number", nullptr)},
        {"a field unknown",
         [&select] {
             TKeptFieldMap fields = Fields(select);
             fields.emplace("Player.Streak", "2");
             return fields;
         }()},
        {"the game over", WithField(select, "Phase", "gameset")},
        {"a colour past the eight", WithField(select, "Player3.Colour", "8")},
        {"number 0", WithField(select, "Rival1.Number", "0")},
        {"number 11", WithField(select, "Rival1.Number", "11")},
        {"a flag not true or false", WithField(select, "Player1.InHand", "yes")},
        {"a negative win count", WithField(select, "Player.Wins", "-1")},
        {"a leading zero", WithField(select, "Player.Wins", "012")},
        {"a blank in a number", WithField(select, "Player.Wins", "12 ")},
        {"a number beyond int", WithField(select, "Player.Wins", "99999999999")},
        {"CardsLeft not the cards in hand", WithField(select, "Player.CardsLeft", "5")},
        {"the rival's CardsLeft not its cards in hand", WithField(select, "Rival.CardsLeft", "3")},
        {"SelCount not the lifted cards", WithField(select, "Player.SelCount", "1")},
        {"a lifted card of another colour", Changed(select,
                                                    [](TKeptGame& game) {
                                                        game.Player.Cards[2].Selected = true;
                                                        game.Player.SelCount = 3;
                                                    })},
        {"a played card lifted", Changed(select,
                                         [](TKeptGame& game) {
                                             game.Player.Cards[0] = {4, 5, false, true};
                                             game.Player.SelCount = 3;
                                         })},
        {"the rival lifted while the player chooses", WithField(select, "Rival1.Selected", "true")},
        {"a result with nothing lifted by the player", Changed(result,
                                                               [](TKeptGame& game) {
                                                                   game.Player.Cards[1].Selected =
                                                                       false;
                                                                   game.Player.Cards[3].Selected =
                                                                       false;
                                                                   game.Player.SelCount = 0;
                                                               })},
        {"a result where the rival kept a card of its colour",
         Changed(result,
                 [](TKeptGame& game) {
                     game.Rival.Cards[3].Selected = false;
                     game.Rival.SelCount = 1;
                 })},
        {"a result where the rival answered nothing", Changed(result,
                                                              [](TKeptGame& game) {
                                                                  game.Rival.Cards[1].Selected =
                                                                      false;
                                                                  game.Rival.Cards[3].Selected =
                                                                      false;
                                                                  game.Rival.SelCount = 0;
                                                                  game.Rival.SelColor = 7;
                                                              })},
        {"a result where the rival's count is off", WithField(result, "Rival.SelCount", "1")},
        {"more rounds scored than played", WithField(select, "Rival.Points", "1")},
        {"more rounds drawn than played", WithField(select, "DrawnRounds", "1")},
        {"cards played in no round counted", WithField(select, "Player.Points", "0")},
        {"a result shown but not counted", Changed(result,
                                                   [](TKeptGame& game) {
                                                       game.Player.Points = 0;
                                                       game.Rival.Points = 0;
                                                   })},
        {"one side played, the other not", Changed(select,
                                                   [](TKeptGame& game) {
                                                       game.Rival.Cards[2].InHand = true;
                                                       game.Rival.CardsLeft = 5;
                                                       game.Player.Points = 0;
                                                   })},
        {"a random state changed by hand", WithField(select, "Random", "1 2 3")},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        EXPECT_FALSE(KeptGameFromFields(bad.fields).has_value());
    }
    // The edges hold: a result counts the round it shows as scored, and the wins go high.
    EXPECT_TRUE(KeptGameFromFields(Fields(result)).has_value());
    EXPECT_TRUE(KeptGameFromFields(Changed(select, [](TKeptGame& game) {
                    game.Player.Points = 0;
                    game.DrawnRounds = 1;
                })).has_value());
    EXPECT_FALSE(KeptGameFromFields(WithField(result, "Player.Points", "2")).has_value());
    EXPECT_FALSE(KeptGameFromFields(WithField(select, "Player.Points", "2")).has_value());
    EXPECT_TRUE(KeptGameFromFields(WithField(select, "Player.Wins", "999999999")).has_value());
}

} // namespace
