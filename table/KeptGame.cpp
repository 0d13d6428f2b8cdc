// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// A game kept for the next start is a short text of key=value lines, which the player may come
// across in their state folder: it opens with its format, then the phase, each side's counters
// and each card by side and slot, and ends with the random source's state. Reading it trusts
// nothing: every field must be there once, hold a value in its range, and the whole must be a
// table the rules can reach, so that a file changed by hand, cut short or written by another
// program starts a new deal rather than a game that cannot be played.

#include "table/KeptGame.h"

#include "model/Random.h"
#include "ui/Unit2.h"

#include <algorithm>

namespace {

constexpr std::string_view formatKey = "Format";
constexpr std::string_view formatVersion = "1";
constexpr int colorCount = 8;
constexpr int highestNumber = 10;
// The caption's counters grow by one a game; far more than anyone plays.
constexpr int mostWins = 999999999;

constexpr const char* PhaseName(int phase) {
    return phase == phResult ? "result" : "select";
}

std::string Flag(bool on) {
    return on ? "true" : "false";
}

struct THandKeys {
    std::string_view side;
    TKeptHand TKeptGame::*hand;
};
constexpr THandKeys hands[] = {{"Player", &TKeptGame::Player}, {"Rival", &TKeptGame::Rival}};

std::string Key(std::string_view side, std::string_view field) {
    return std::string(side) + "." + std::string(field);
}

std::string CardKey(std::string_view side, int slot, std::string_view field) {
    return std::string(side) + std::to_string(slot + 1) + "." + std::string(field);
}

// Reads the fields, each once; what is left over afterwards is a field this format lacks.
class TFieldReader {
public:
    explicit TFieldReader(const TKeptFieldMap& fields) : fields_(fields) {}

    std::optional<std::string_view> Text(const std::string& key) {
        const auto found = fields_.find(key);
        if (found == fields_.end()) {
            return std::nullopt;
        }
        ++used_;
        return found->second;
    }

    // A whole number in decimal, as the game writes it: no sign, no leading zero, no blank.
    std::optional<int> Number(const std::string& key, int lowest, int highest) {
        const auto text = Text(key);
        if (!text || text->empty() || text->size() > 9 ||
            text->find_first_not_of("0123456789") != std::string_view::npos ||
            (text->size() > 1 && text->front() == '0')) {
            return std::nullopt;
        }
        const int value = std::stoi(std::string(*text));
        if (value < lowest || value > highest) {
            return std::nullopt;
        }
        return value;
    }

    std::optional<bool> Flag(const std::string& key) {
        const auto text = Text(key);
        if (text == "true") {
            return true;
        }
        if (text == "false") {
            return false;
        }
        return std::nullopt;
    }

    bool AllUsed() const { return used_ == fields_.size(); }

private:
    const TKeptFieldMap& fields_;
    std::size_t used_ = 0;
};

std::optional<TKeptHand> ReadHand(TFieldReader& reader, std::string_view side) {
    TKeptHand hand;
    for (int slot = 0; slot < HandSize; ++slot) {
        const auto color = reader.Number(CardKey(side, slot, "Colour"), 0, colorCount - 1);
        const auto number = reader.Number(CardKey(side, slot, "Number"), 1, highestNumber);
        const auto inHand = reader.Flag(CardKey(side, slot, "InHand"));
        const auto selected = reader.Flag(CardKey(side, slot, "Selected"));
        if (!color || !number || !inHand || !selected) {
            return std::nullopt;
        }
        hand.Cards.at(static_cast<std::size_t>(slot)) = {*color, *number, *inHand, *selected};
    }
    const auto cardsLeft = reader.Number(Key(side, "CardsLeft"), 1, HandSize);
    const auto selCount = reader.Number(Key(side, "SelCount"), 0, HandSize);
    const auto selColor = reader.Number(Key(side, "SelColor"), 0, colorCount - 1);
    const auto points = reader.Number(Key(side, "Points"), 0, HandSize);
    const auto wins = reader.Number(Key(side, "Wins"), 0, mostWins);
    if (!cardsLeft || !selCount || !selColor || !points || !wins) {
        return std::nullopt;
    }
    hand.CardsLeft = *cardsLeft;
    hand.SelCount = *selCount;
    hand.SelColor = *selColor;
    hand.Points = *points;
    hand.Wins = *wins;
    return hand;
}

int InHandCount(const TKeptHand& hand) {
    return static_cast<int>(std::ranges::count_if(hand.Cards, &TKeptCard::InHand));
}

// Played cards are never lifted, the count of cards left is the cards in hand, and a lifted
// group, where there is one, is SelCount cards of SelColor.
bool HandHolds(const TKeptHand& hand) {
    int lifted = 0;
    for (const TKeptCard& card : hand.Cards) {
        if (card.Selected && (!card.InHand || card.ColorIndex != hand.SelColor)) {
            return false;
        }
        lifted += card.Selected ? 1 : 0;
    }
    return hand.CardsLeft == InHandCount(hand) && hand.SelCount == lifted;
}

// The rival answers with one card and every other card of its colour in its hand.
bool WholeColourLifted(const TKeptHand& hand) {
    return std::ranges::all_of(hand.Cards, [&hand](const TKeptCard& card) {
        return !card.InHand || card.Selected == (card.ColorIndex == hand.SelColor);
    });
}

// While the player chooses, the rival has nothing lifted; its counters still hold its last
// answer, which the next answer replaces. After a judgement both sides show their groups.
bool ReachableTable(const TKeptGame& game) {
    const TKeptHand& player = game.Player;
    const TKeptHand& rival = game.Rival;
    if (!HandHolds(player)) {
        return false;
    }
    const bool rivalLifted = std::ranges::any_of(rival.Cards, &TKeptCard::Selected);
    if (game.Phase == phSelect) {
        if (rivalLifted || rival.CardsLeft != InHandCount(rival)) {
            return false;
        }
    } else if (!HandHolds(rival) || player.SelCount == 0 || rival.SelCount == 0 ||
               !WholeColourLifted(rival)) {
        return false;
    }
    // Every round takes at least one card from each hand and is counted once, as a point to one
    // side or as drawn; the round being shown is counted while its cards are still in the hands.
    const int playedPlayer = HandSize - player.CardsLeft;
    const int playedRival = HandSize - rival.CardsLeft;
    if ((playedPlayer == 0) != (playedRival == 0)) {
        return false;
    }
    const int shown = game.Phase == phResult ? 1 : 0;
    const int rounds = player.Points + rival.Points + game.DrawnRounds;
    return rounds <= std::min(playedPlayer, playedRival) + shown &&
           (rounds > 0) == (playedPlayer > 0 || shown > 0);
}

} // namespace

std::vector<std::pair<std::string, std::string>> KeptGameFields(const TKeptGame& game) {
    std::vector<std::pair<std::string, std::string>> fields;
    fields.emplace_back(formatKey, formatVersion);
    fields.emplace_back("Phase", PhaseName(game.Phase));
    fields.emplace_back("DrawnRounds", std::to_string(game.DrawnRounds));
    for (const THandKeys& keys : hands) {
        const TKeptHand& hand = game.*keys.hand;
        fields.emplace_back(Key(keys.side, "Wins"), std::to_string(hand.Wins));
        fields.emplace_back(Key(keys.side, "Points"), std::to_string(hand.Points));
        fields.emplace_back(Key(keys.side, "CardsLeft"), std::to_string(hand.CardsLeft));
        fields.emplace_back(Key(keys.side, "SelCount"), std::to_string(hand.SelCount));
        fields.emplace_back(Key(keys.side, "SelColor"), std::to_string(hand.SelColor));
        for (int slot = 0; slot < HandSize; ++slot) {
            const TKeptCard& card = hand.Cards.at(static_cast<std::size_t>(slot));
            fields.emplace_back(CardKey(keys.side, slot, "Colour"),
                                std::to_string(card.ColorIndex));
            fields.emplace_back(CardKey(keys.side, slot, "Number"), std::to_string(card.Number));
            fields.emplace_back(CardKey(keys.side, slot, "InHand"), Flag(card.InHand));
            fields.emplace_back(CardKey(keys.side, slot, "Selected"), Flag(card.Selected));
        }
    }
    fields.emplace_back("Random", game.Random);
    return fields;
}

std::optional<TKeptGame> KeptGameFromFields(const TKeptFieldMap& fields) {
    TFieldReader reader(fields);
    if (reader.Text(std::string(formatKey)) != formatVersion) {
        return std::nullopt;
    }
    TKeptGame game;
    const auto phase = reader.Text("Phase");
    if (phase == PhaseName(phSelect)) {
        game.Phase = phSelect;
    } else if (phase == PhaseName(phResult)) {
        game.Phase = phResult;
    } else {
        return std::nullopt;
    }
    const auto drawn = reader.Number("DrawnRounds", 0, HandSize);
    if (!drawn) {
        return std::nullopt;
    }
    game.DrawnRounds = *drawn;
    for (const THandKeys& keys : hands) {
        auto hand = ReadHand(reader, keys.side);
        if (!hand) {
            return std::nullopt;
        }
        game.*keys.hand = *hand;
    }
    const auto random = reader.Text("Random");
    if (!random || !IsRandomState(*random) || !reader.AllUsed() || !ReachableTable(game)) {
        return std::nullopt;
    }
    game.Random = *random;
    return game;
}
