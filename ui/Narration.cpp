// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ui/Narration.h"

#include <algorithm>
#include <vector>

#include "model/Card.h"
#include "model/CardName.h"
#include "model/Player.h"
#include "model/Slots.h"
#include "ui/Unit2.h"

namespace {

// Sentences for the ear: each part becomes a sentence of its own.
class Sentences {
public:
    void Add(const std::string& part) {
        if (part.empty()) {
            return;
        }
        if (!text_.empty()) {
            text_ += Ends(text_) ? " " : ". ";
        }
        text_ += part;
    }

    std::string Text() const { return text_.empty() || Ends(text_) ? text_ : text_ + "."; }

private:
    static bool Ends(const std::string& text) {
        const char last = text.back();
        return last == '.' || last == '!' || last == '?';
    }

    std::string text_;
};

// "a", "a and b", "a, b and c".
std::string List(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += i + 1 == items.size() ? " and " : ", ";
        }
        text += items[i];
    }
    return text;
}

// A line break is spoken as the end of a sentence.
std::string SpokenLines(const std::string& text) {
    std::string spoken;
    for (const char c : text) {
        if (c == '\n') {
            spoken += ". ";
        } else {
            spoken += c;
        }
    }
    return spoken;
}

// The cards still in a hand; the player's with their slots, which the slot keys name.
std::string Hand(const std::array<TableView::Card, HandSize>& cards, bool withSlots) {
    std::string text;
    for (std::size_t slot = 0; slot < cards.size(); ++slot) {
        if (!cards[slot].inHand) {
            continue;
        }
        if (!text.empty()) {
            text += ", ";
        }
        if (withSlots) {
            text += std::to_string(slot + 1) + ": ";
        }
        text += cards[slot].face;
    }
    return text;
}

bool Empty(const std::array<TableView::Card, HandSize>& cards) {
    return std::none_of(cards.begin(), cards.end(),
                        [](const TableView::Card& card) { return card.inHand; });
}

std::string Score(const char* what, int yours, int rivals) {
    return std::string(what) + ": you " + std::to_string(yours) + ", rival " +
           std::to_string(rivals);
}

} // namespace

std::string Narrate(const TableView& before, const TableView& after) {
    // A new deal shows other cards, or played ones again. It is told once it is complete: a
    // complete deal opens a round, so the label changes with it. A deal that failed part-way
    // leaves the label as it was and is not told; the error box says what happened.
    const auto redealt = [](const TableView::Card& was, const TableView::Card& is) {
        return was.face != is.face || (!was.inHand && is.inHand);
    };
    bool cardsDealt = false;
    for (std::size_t slot = 0; slot < after.player.size(); ++slot) {
        cardsDealt = cardsDealt || redealt(before.player[slot], after.player[slot]) ||
                     redealt(before.rival[slot], after.rival[slot]);
    }
    const bool newText = before.label != after.label;
    const bool dealt = cardsDealt && newText;
    std::vector<std::string> raised;
    std::vector<std::string> lowered;
    std::vector<std::string> answer;
    for (std::size_t slot = 0; slot < after.player.size() && !dealt; ++slot) {
        const TableView::Card& was = before.player[slot];
        const TableView::Card& is = after.player[slot];
        if (was.inHand && is.inHand && was.raised != is.raised) {
            (is.raised ? raised : lowered).push_back(is.face);
        }
        const TableView::Card& rivalWas = before.rival[slot];
        const TableView::Card& rivalIs = after.rival[slot];
        if (rivalWas.inHand && rivalIs.inHand && !rivalWas.raised && rivalIs.raised) {
            answer.push_back(rivalIs.face);
        }
    }

    Sentences said;
    std::string moves;
    if (!raised.empty()) {
        moves = List(raised) + " raised";
    }
    if (!lowered.empty()) {
        moves += (moves.empty() ? "" : ", ") + List(lowered) + " lowered";
    }
    said.Add(moves);
    const bool judged = !answer.empty();
    if (judged) {
        said.Add("Rival plays " + List(answer));
    }
    if (dealt) {
        said.Add("New deal");
    }
    if (newText) {
        said.Add(SpokenLines(after.label)); // exactly as the window shows it
    }
    if (judged) {
        said.Add(Score("Rounds", after.playerPoints, after.rivalPoints));
    }
    const bool over = Empty(after.player) || Empty(after.rival);
    if (newText && over) {
        said.Add(Score("Games", after.playerWins, after.rivalWins));
    } else if (newText && !judged) {
        // A round opens: what each side has to play with.
        said.Add("Your cards: " + Hand(after.player, true));
        said.Add("Rival's cards: " + Hand(after.rival, false));
    }
    return said.Text();
}

TNarration::TNarration(TForm2* Owner)
    : TComponent(Owner), form_(*Owner), announcer_(new TAnnouncer(this)) {
    form_.ActionWatcher = this;
}

TNarration::~TNarration() {
    if (form_.ActionWatcher == this) {
        form_.ActionWatcher = nullptr;
    }
}

TableView TNarration::View() const {
    TableView view;
    view.label = form_.CenterLabel->Caption();
    if (form_.Player == nullptr || form_.Rival == nullptr) {
        return view; // not dealt yet
    }
    const auto read = [](const TPlayer& side, std::array<TableView::Card, HandSize>& cards) {
        for (std::size_t slot = 0; slot < cards.size(); ++slot) {
            const TCard* card = side.Card[slot];
            if (card == nullptr) {
                continue; // a first deal that failed part-way made no card here
            }
            cards[slot] = {CardSpokenName(*card), card->InHand, card->Selected};
        }
    };
    read(*form_.Player, view.player);
    read(*form_.Rival, view.rival);
    view.playerPoints = form_.Player->Points;
    view.rivalPoints = form_.Rival->Points;
    view.playerWins = form_.Player->Wins;
    view.rivalWins = form_.Rival->Wins;
    return view;
}

bool TNarration::Listening() const {
    return announcer_->Listening();
}

void TNarration::BeforeAction() {
    before_ = View();
}

void TNarration::AfterAction() {
    const std::string said = Narrate(before_, View());
    if (!said.empty()) {
        announcer_->Announce(said);
    }
}
