// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "Invariants.h"

#include <QAccessible>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <map>
#include <memory>

#include "FreeComponent.h"
#include "Table.h"
#include "model/Card.h"
#include "model/CardName.h"
#include "model/Player.h"
#include "vcl/Menus.h"

namespace {

constexpr int cardWidth = 73;
constexpr int cardHeight = 105;
constexpr int lift = 32;
constexpr int slotStep = 80;

struct Side {
    const char* name;
    const TPlayer* hand; // null until the window is first shown
    std::array<TImage*, 5> images;
    int firstLeft;
    int top;
};

// The player's side, then the rival's: the order in which the table deals them.
std::array<Side, 2> SidesOf(const TForm2& form) {
    return {{
        {"player", TableInspector::PlayerHand(form), form.PlayerImages(), 80, 280},
        {"rival", TableInspector::RivalHand(form), form.RivalImages(), 72, 56},
    }};
}

const TCard* CardIn(const Side& side, int slot) {
    return side.hand != nullptr ? side.hand->Card[slot] : nullptr;
}

std::string Repeat(const std::string& mark, int times) {
    std::string marks;
    for (int i = 0; i < times; ++i) {
        marks += mark;
    }
    return marks;
}

std::string ExpectedCaption(const TPlayer& player, const TPlayer& rival) {
    return "Quorvel - " + std::to_string(player.Wins) + " You " + Repeat("★", player.Points) + " " +
           Repeat("×", rival.Points) + " Rival " + std::to_string(rival.Wins);
}

int SelectedCount(const TPlayer& hand) {
    return static_cast<int>(std::count_if(std::begin(hand.Card), std::end(hand.Card),
                                          [](const TCard* card) { return card->Selected; }));
}

int SelectedSum(const TPlayer& hand) {
    int sum = 0;
    for (const TCard* card : hand.Card) {
        sum += card->Selected ? card->Number : 0;
    }
    return sum;
}

// The round's verdict on the lifted cards: more cards, then the larger sum, else a draw.
std::string Verdict(const TPlayer& player, const TPlayer& rival) {
    const int a = SelectedCount(player);
    const int b = SelectedCount(rival);
    if (a != b) {
        return a > b ? "Win" : "Lose";
    }
    const int sumA = SelectedSum(player);
    const int sumB = SelectedSum(rival);
    if (sumA == sumB) {
        return "Draw";
    }
    return sumA > sumB ? "Win" : "Lose";
}

std::string GameOutcome(const TPlayer& player, const TPlayer& rival) {
    if (player.Points > rival.Points) {
        return "GAME SET\nYou Win!";
    }
    if (player.Points < rival.Points) {
        return "GAME SET\nYou Lose...";
    }
    return "GAME SET\nDrawn Game.";
}

std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
    }
    return quoted + "\"";
}

// One card that exists: bound to its own image, at its own home, within the deck, shown where
// its state puts it.
testing::AssertionResult CardIsConsistent(const Side& side, int slot) {
    const TCard* card = CardIn(side, slot);
    const std::string where = std::string(side.name) + " slot " + std::to_string(slot) + ": ";
    if (card->Image != side.images[slot]) {
        return testing::AssertionFailure() << where << "not bound to its own image";
    }
    if (card->HomeLeft != side.firstLeft + slot * slotStep || card->HomeTop != side.top) {
        return testing::AssertionFailure()
               << where << "home moved to " << card->HomeLeft << "," << card->HomeTop;
    }
    if (card->ColorIndex < 0 || card->ColorIndex > 7 || card->Number < 1 || card->Number > 10) {
        return testing::AssertionFailure() << where << "dealt " << card->ColorIndex << "/"
                                           << card->Number << ", outside the deck";
    }
    const TImage& image = *card->Image;
    if (image.Width() != cardWidth || image.Height() != cardHeight) {
        return testing::AssertionFailure() << where << "image resized";
    }
    if (!card->InHand) {
        if (card->Selected) {
            return testing::AssertionFailure() << where << "played card still selected";
        }
        if (image.Visible()) {
            return testing::AssertionFailure() << where << "played card still shown";
        }
        return testing::AssertionSuccess();
    }
    const int top = card->Selected ? card->HomeTop - lift : card->HomeTop;
    if (!image.Visible() || image.Left() != card->HomeLeft || image.Top() != top) {
        return testing::AssertionFailure()
               << where << (card->Selected ? "lifted" : "resting") << " card shown "
               << (image.Visible() ? "" : "hidden ") << "at " << image.Left() << "," << image.Top()
               << " instead of " << card->HomeLeft << "," << top;
    }
    return testing::AssertionSuccess();
}

// Cards, images and counters of one dealt hand.
testing::AssertionResult HandIsConsistent(const Side& side) {
    int inHand = 0;
    for (int slot = 0; slot < 5; ++slot) {
        if (CardIn(side, slot) == nullptr) {
            return testing::AssertionFailure()
                   << side.name << " slot " << slot << ": not bound to its own image";
        }
        if (auto card = CardIsConsistent(side, slot); !card) {
            return card;
        }
        inHand += CardIn(side, slot)->InHand ? 1 : 0;
    }
    if (side.hand->CardsLeft != inHand) {
        return testing::AssertionFailure() << side.name << " CardsLeft " << side.hand->CardsLeft
                                           << " but " << inHand << " cards in hand";
    }
    if (side.hand->Points < 0 || side.hand->Wins < 0) {
        return testing::AssertionFailure() << side.name << " counters below zero";
    }
    return testing::AssertionSuccess();
}

bool IsFullyDealt(const TForm2& form) {
    for (const Side& side : SidesOf(form)) {
        for (int slot = 0; slot < 5; ++slot) {
            if (CardIn(side, slot) == nullptr) {
                return false;
            }
        }
    }
    return true;
}

// A first deal that failed part-way: the cards made before the failure, in dealing order, and
// the window as it was made.
testing::AssertionResult PartialDealIsConsistent(const TForm2& form) {
    bool ended = false;
    for (const Side& side : SidesOf(form)) {
        for (int slot = 0; slot < 5; ++slot) {
            if (CardIn(side, slot) == nullptr) {
                ended = true;
                continue;
            }
            if (ended) {
                return testing::AssertionFailure()
                       << side.name << " slot " << slot << ": dealt after an empty slot";
            }
        }
    }
    if (const int phase = TableInspector::Phase(form); phase != phIdle) {
        return testing::AssertionFailure() << "phase " << phase << " on a table not fully dealt";
    }
    if (form.CenterLabel->Caption() != "Ready" || !form.btnOK->Enabled() ||
        form.Caption() != "Form2") {
        return testing::AssertionFailure()
               << "an undealt table shows label \"" << form.CenterLabel->Caption() << "\", OK "
               << (form.btnOK->Enabled() ? "enabled" : "disabled") << ", caption {"
               << form.Caption() << "}";
    }
    return CardsAreConsistent(form);
}

// The picture of a resting card of this colour and number, as a card's own draw makes it on an
// image of a hidden form of its own; kept for the rest of the run.
const QImage& FaceOf(int color, int number) {
    static std::map<std::pair<int, int>, QImage> faces;
    auto [face, made] = faces.try_emplace({color, number});
    if (made) {
        const std::unique_ptr<TForm, FreeComponent> scratch(new TForm(Application));
        auto* image = new TImage(scratch.get());
        image->SetBounds(0, 0, cardWidth, cardHeight);
        const TCard card(image, color, number); // explicit values: no draw from the random source
        face->second = image->Handle()->grab().toImage();
    }
    return face->second;
}

// The selected cards number SelCount, share SelColor, and there is at least one.
testing::AssertionResult SelectionIsOneColour(const char* name, const TPlayer& hand) {
    const int count = SelectedCount(hand);
    if (hand.SelCount != count || count == 0) {
        return testing::AssertionFailure()
               << name << " SelCount " << hand.SelCount << " with " << count << " cards selected";
    }
    for (const TCard* card : hand.Card) {
        if (card->Selected && card->ColorIndex != hand.SelColor) {
            return testing::AssertionFailure() << name << " selection mixes colour "
                                               << card->ColorIndex << " into " << hand.SelColor;
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult PhaseIsConsistent(const TForm2& form, int phase, const TPlayer& player,
                                           const TPlayer& rival) {
    const std::string label = form.CenterLabel->Caption();
    const bool ok = form.btnOK->Enabled();
    const auto wrongLabel = [&](const std::string& expected) {
        return testing::AssertionFailure()
               << "label " << Quoted(label) << " where " << Quoted(expected) << " belongs";
    };
    switch (phase) {
    case phSelect: {
        if (label != "Ready") {
            return wrongLabel("Ready");
        }
        const int count = SelectedCount(player);
        if (count > 0) {
            if (auto one = SelectionIsOneColour("player", player); !one) {
                return one;
            }
        } else if (player.SelCount != 0) {
            return testing::AssertionFailure()
                   << "player SelCount " << player.SelCount << " with nothing selected";
        }
        if (ok != (count > 0)) {
            return testing::AssertionFailure()
                   << "OK " << (ok ? "enabled" : "disabled") << " with " << count << " selected";
        }
        if (SelectedCount(rival) != 0) {
            return testing::AssertionFailure() << "rival cards lifted while the player chooses";
        }
        if (player.CardsLeft == 0 || rival.CardsLeft == 0) {
            return testing::AssertionFailure() << "a round opened with an empty hand";
        }
        return testing::AssertionSuccess();
    }
    case phResult: {
        if (auto one = SelectionIsOneColour("player", player); !one) {
            return one;
        }
        if (auto one = SelectionIsOneColour("rival", rival); !one) {
            return one;
        }
        for (const TCard* card : rival.Card) {
            if (card->InHand && card->ColorIndex == rival.SelColor && !card->Selected) {
                return testing::AssertionFailure() << "rival left a card of its colour unplayed";
            }
        }
        if (const std::string verdict = Verdict(player, rival); label != verdict) {
            return wrongLabel(verdict);
        }
        if (!ok) {
            return testing::AssertionFailure() << "OK disabled after the round was judged";
        }
        return testing::AssertionSuccess();
    }
    case phGameSet: {
        if (const std::string outcome = GameOutcome(player, rival); label != outcome) {
            return wrongLabel(outcome);
        }
        if (!ok) {
            return testing::AssertionFailure() << "OK disabled at game over";
        }
        if (SelectedCount(player) != 0 || SelectedCount(rival) != 0 || player.SelCount != 0) {
            return testing::AssertionFailure() << "cards still selected at game over";
        }
        if (player.CardsLeft != 0 && rival.CardsLeft != 0) {
            return testing::AssertionFailure() << "game over with both hands holding cards";
        }
        return testing::AssertionSuccess();
    }
    default:
        return testing::AssertionFailure() << "phase " << phase << " on a dealt table";
    }
}

std::string HandText(const char* name, const HandSnapshot& hand) {
    std::string text = name;
    for (const CardSnapshot& card : hand.cards) {
        if (!card.dealt) {
            text += " _";
            continue;
        }
        text += " " + std::to_string(card.color) + "/" + std::to_string(card.number);
        text += !card.inHand ? "-" : card.selected ? "^" : "";
    }
    return text + " left " + std::to_string(hand.cardsLeft) + " sel " +
           std::to_string(hand.selCount) + "/" + std::to_string(hand.selColor) + " points " +
           std::to_string(hand.points) + " wins " + std::to_string(hand.wins);
}

HandSnapshot HandOf(const TPlayer* hand) {
    HandSnapshot snapshot;
    if (hand == nullptr) {
        return snapshot;
    }
    for (int slot = 0; slot < 5; ++slot) {
        if (const TCard* card = hand->Card[slot]; card != nullptr) {
            snapshot.cards[slot] = {true, card->ColorIndex, card->Number, card->Selected,
                                    card->InHand};
        }
    }
    snapshot.cardsLeft = hand->CardsLeft;
    snapshot.selCount = hand->SelCount;
    snapshot.selColor = hand->SelColor;
    snapshot.points = hand->Points;
    snapshot.wins = hand->Wins;
    return snapshot;
}

int SlotOfKey(char32_t key) {
    constexpr std::u32string_view slotKeys[] = {U"ZzHh", U"XxJj", U"CcKk", U"VvLl", U"Bb;+"};
    for (int slot = 0; slot < 5; ++slot) {
        if (slotKeys[slot].find(key) != std::u32string_view::npos) {
            return slot;
        }
    }
    return -1;
}

int Lifted(const HandSnapshot& hand) {
    return static_cast<int>(std::count_if(hand.cards.begin(), hand.cards.end(),
                                          [](const CardSnapshot& card) { return card.selected; }));
}

// The OK action from the table `before` left the table `after`.
testing::AssertionResult OKMoved(const TableSnapshot& before, const TableSnapshot& after) {
    switch (before.phase) {
    case phSelect:
        if (before.player.selCount <= 0) {
            return after == before ? testing::AssertionSuccess()
                                   : testing::AssertionFailure() << "OK without a selection acted";
        }
        if (after.phase != phResult || after.player.cards != before.player.cards) {
            return testing::AssertionFailure() << "OK did not judge the player's selection";
        }
        if (after.player.points - before.player.points != (after.label == "Win" ? 1 : 0) ||
            after.rival.points - before.rival.points != (after.label == "Lose" ? 1 : 0)) {
            return testing::AssertionFailure() << "the round's point went to the wrong side";
        }
        return testing::AssertionSuccess();
    case phResult: {
        for (const auto& [was, now] :
             {std::pair{&before.player, &after.player}, std::pair{&before.rival, &after.rival}}) {
            for (int slot = 0; slot < 5; ++slot) {
                const CardSnapshot& a = was->cards[slot];
                const CardSnapshot& b = now->cards[slot];
                if (b.color != a.color || b.number != a.number || b.selected ||
                    b.inHand != (a.inHand && !a.selected)) {
                    return testing::AssertionFailure() << "OK did not clear exactly the lifted "
                                                          "cards (slot "
                                                       << slot << ")";
                }
            }
            if (now->points != was->points) {
                return testing::AssertionFailure() << "points changed while clearing";
            }
        }
        const bool empty = after.player.cardsLeft == 0 || after.rival.cardsLeft == 0;
        if (after.phase != (empty ? phGameSet : phSelect)) {
            return testing::AssertionFailure() << "after clearing, phase " << after.phase;
        }
        const bool playerWon = empty && after.player.points > after.rival.points;
        const bool rivalWon = empty && after.player.points < after.rival.points;
        if (after.player.wins - before.player.wins != (playerWon ? 1 : 0) ||
            after.rival.wins - before.rival.wins != (rivalWon ? 1 : 0)) {
            return testing::AssertionFailure() << "the game went to the wrong side";
        }
        return testing::AssertionSuccess();
    }
    case phGameSet:
        for (const HandSnapshot* hand : {&after.player, &after.rival}) {
            if (hand->cardsLeft != 5 || hand->points != 0 || Lifted(*hand) != 0) {
                return testing::AssertionFailure() << "a new game was not dealt whole";
            }
        }
        if (after.phase != phSelect || after.player.wins != before.player.wins ||
            after.rival.wins != before.rival.wins) {
            return testing::AssertionFailure() << "a new game did not open a round with the wins";
        }
        return testing::AssertionSuccess();
    case phIdle: // a first deal that failed part-way
        return after == before ? testing::AssertionSuccess()
                               : testing::AssertionFailure() << "OK acted on an undealt table";
    default:
        return testing::AssertionFailure() << "OK on a table in phase " << before.phase;
    }
}

// A click on the player's card in `slot`, by mouse or slot key.
testing::AssertionResult CardMoved(int slot, const TableSnapshot& before,
                                   const TableSnapshot& after) {
    const CardSnapshot& card = before.player.cards[slot];
    if (before.phase != phSelect || !card.inHand) {
        return after == before ? testing::AssertionSuccess()
                               : testing::AssertionFailure() << "an idle card click acted";
    }
    if (after.phase != phSelect || after.rival != before.rival ||
        after.player.cards[slot].selected == card.selected) {
        return testing::AssertionFailure() << "the clicked card did not turn over its selection";
    }
    for (int other = 0; other < 5; ++other) {
        const CardSnapshot& a = before.player.cards[other];
        const CardSnapshot& b = after.player.cards[other];
        if (other != slot && (b.inHand != a.inHand || (b.selected && !a.selected))) {
            return testing::AssertionFailure()
                   << "a click on slot " << slot << " lifted slot " << other;
        }
    }
    return testing::AssertionSuccess();
}

} // namespace

TableSnapshot TableSnapshot::Of(const TForm2& form) {
    TableSnapshot snapshot;
    snapshot.phase = TableInspector::Phase(form);
    snapshot.label = form.CenterLabel->Caption();
    snapshot.okEnabled = form.btnOK->Enabled();
    snapshot.caption = form.Caption();
    snapshot.player = HandOf(TableInspector::PlayerHand(form));
    snapshot.rival = HandOf(TableInspector::RivalHand(form));
    return snapshot;
}

std::string TableSnapshot::Text() const {
    static const char* const phases[] = {"idle", "select", "result", "gameset"};
    const char* name = phase >= phIdle && phase <= phGameSet ? phases[phase] : "?";
    return std::string(name) + " " + Quoted(label) + " OK " + (okEnabled ? "on" : "off") + " {" +
           caption + "}\n" + HandText("P", player) + "\n" + HandText("R", rival);
}

testing::AssertionResult CardsShowTheirModel(const TForm2& form) {
    for (const Side& side : SidesOf(form)) {
        for (int slot = 0; slot < 5; ++slot) {
            const TCard* card = CardIn(side, slot);
            if (card == nullptr || !card->InHand) {
                continue;
            }
            const std::string where = std::string(side.name) + " slot " + std::to_string(slot) +
                                      ", a card " + CardSpokenName(*card) + ": ";
            const std::string name = QAccessible::queryAccessibleInterface(card->Image->Handle())
                                         ->text(QAccessible::Name)
                                         .toStdString();
            const std::string owner =
                side.hand == TableInspector::PlayerHand(form) ? "Your card " : "Rival's card ";
            if (name != owner + std::to_string(slot + 1) + ": " + CardSpokenName(*card)) {
                return testing::AssertionFailure()
                       << where << "its image is named '" << name << "'";
            }
            if (card->Image->Handle()->grab().toImage() != FaceOf(card->ColorIndex, card->Number)) {
                return testing::AssertionFailure() << where << "its picture shows another card";
            }
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult CardsAreConsistent(const TForm2& form) {
    for (const Side& side : SidesOf(form)) {
        for (int slot = 0; slot < 5; ++slot) {
            if (CardIn(side, slot) == nullptr) {
                continue;
            }
            if (auto card = CardIsConsistent(side, slot); !card) {
                return card;
            }
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult TableIsConsistent(const TForm2& form) {
    if (!IsFullyDealt(form)) {
        return PartialDealIsConsistent(form);
    }
    for (const Side& side : SidesOf(form)) {
        if (auto hand = HandIsConsistent(side); !hand) {
            return hand;
        }
    }
    const TPlayer& player = TableInspector::Player(form);
    const TPlayer& rival = TableInspector::Rival(form);
    if (auto phase = PhaseIsConsistent(form, TableInspector::Phase(form), player, rival); !phase) {
        return phase;
    }
    if (player.Points + rival.Points > 5) {
        return testing::AssertionFailure() << "more than five rounds won in one game";
    }
    if (const std::string caption = ExpectedCaption(player, rival); form.Caption() != caption) {
        return testing::AssertionFailure()
               << "caption {" << form.Caption() << "} instead of {" << caption << "}";
    }
    if (!form.btnOK->Enabled() && form.Handle()->focusWidget() == form.btnOK->Handle()) {
        return testing::AssertionFailure() << "the disabled OK button kept the focus";
    }
    return testing::AssertionSuccess();
}

TableLedger::TableLedger(TForm2& form)
    : form_(form), okClick_(form.btnOK->OnClick), keyPress_(form.OnKeyPress) {
    form.btnOK->OnClick = [this](TObject* sender) {
        const TableSnapshot before = TableSnapshot::Of(form_);
        okClick_(sender);
        Observe(Handler::OK, -1, U'\0', before);
    };
    const auto images = form.PlayerImages();
    for (int slot = 0; slot < 5; ++slot) {
        cardClick_[slot] = images[slot]->OnClick;
        images[slot]->OnClick = [this, slot](TObject* sender) {
            const TableSnapshot before = TableSnapshot::Of(form_);
            cardClick_[slot](sender);
            Observe(Handler::Card, slot, U'\0', before);
        };
    }
    form.OnKeyPress = [this](TObject* sender, char32_t& key) {
        const TableSnapshot before = TableSnapshot::Of(form_);
        const char32_t typed = key;
        keyPress_(sender, key);
        Observe(Handler::Key, -1, typed, before);
    };
    if (form.PopupMenu() != nullptr) {
        newGame_ = form.PopupMenu()->FindShortCut(TextToShortCut("Ctrl+N"));
    }
    if (newGame_ != nullptr) {
        newGameClick_ = newGame_->OnClick;
        newGame_->OnClick = [this](TObject* sender) {
            const TableSnapshot before = TableSnapshot::Of(form_);
            newGameClick_(sender);
            ObserveNewGame(before);
        };
    }
    if (auto start = TableIsConsistent(form); !start) {
        fault_ = "the dealt table: " + std::string(start.message());
    }
}

TableLedger::~TableLedger() {
    form_.btnOK->OnClick = okClick_;
    const auto images = form_.PlayerImages();
    for (int slot = 0; slot < 5; ++slot) {
        images[slot]->OnClick = cardClick_[slot];
    }
    form_.OnKeyPress = keyPress_;
    if (newGame_ != nullptr) {
        newGame_->OnClick = newGameClick_;
    }
}

void TableLedger::ObserveNewGame(const TableSnapshot& before) {
    if (fault_) {
        return;
    }
    const TableSnapshot after = TableSnapshot::Of(form_);
    testing::AssertionResult result = testing::AssertionSuccess();
    if (before.phase == phIdle) {
        if (!(after == before)) {
            result = testing::AssertionFailure() << "New game acted on an undealt table";
        }
    } else {
        for (const HandSnapshot* hand : {&after.player, &after.rival}) {
            if (hand->cardsLeft != 5 || hand->points != 0 || Lifted(*hand) != 0) {
                result = testing::AssertionFailure() << "New game did not deal a whole game";
            }
        }
        if (result && (after.phase != phSelect || after.player.wins != before.player.wins ||
                       after.rival.wins != before.rival.wins)) {
            result = testing::AssertionFailure() << "New game did not open a round with the wins";
        }
        roundsThisGame_ = 0;
        drawnRoundsThisGame_ = 0;
    }
    if (result) {
        result = TableIsConsistent(form_);
    }
    if (result) {
        result = Counted();
    }
    if (!result) {
        fault_ = "New game: " + std::string(result.message()) + "\nbefore: " + before.Text() +
                 "\nafter:  " + after.Text();
    }
}

testing::AssertionResult TableLedger::Check() const {
    if (fault_) {
        return testing::AssertionFailure() << *fault_;
    }
    if (auto now = TableIsConsistent(form_); !now) {
        return now;
    }
    return Counted();
}

void TableLedger::Observe(Handler handler, int slot, char32_t key, const TableSnapshot& before) {
    runs_.push_back({handler, form_.btnOK->Enabled()});
    if (fault_) {
        return;
    }
    const TableSnapshot after = TableSnapshot::Of(form_);
    if (before.phase == phSelect && after.phase == phResult) {
        ++roundsJudged_;
        ++roundsThisGame_;
        drawnRoundsThisGame_ += after.label == "Draw" ? 1 : 0;
    } else if (before.phase == phResult && after.phase == phGameSet) {
        ++gamesFinished_;
        drawnGames_ += after.player.points == after.rival.points ? 1 : 0;
    } else if (before.phase == phGameSet && after.phase == phSelect) {
        roundsThisGame_ = 0;
        drawnRoundsThisGame_ = 0;
    }
    testing::AssertionResult result = Moved(handler, slot, key, before, after);
    if (result) {
        result = TableIsConsistent(form_);
    }
    if (result) {
        result = Counted();
    }
    if (!result) {
        const char* const names[] = {"OK", "card click", "key press"};
        fault_ = std::string(names[static_cast<int>(handler)]) + ": " + result.message() +
                 "\nbefore: " + before.Text() + "\nafter:  " + after.Text();
    }
}

testing::AssertionResult TableLedger::Moved(Handler handler, int slot, char32_t key,
                                            const TableSnapshot& before,
                                            const TableSnapshot& after) {
    if (handler == Handler::Key) {
        if (key == U' ') {
            return OKMoved(before, after);
        }
        slot = SlotOfKey(key);
        if (slot < 0) {
            return after == before ? testing::AssertionSuccess()
                                   : testing::AssertionFailure() << "a character acted";
        }
        return CardMoved(slot, before, after);
    }
    return handler == Handler::OK ? OKMoved(before, after) : CardMoved(slot, before, after);
}

// The rounds and games seen agree with the points and wins.
testing::AssertionResult TableLedger::Counted() const {
    if (!IsFullyDealt(form_)) {
        return roundsJudged_ == 0
                   ? testing::AssertionSuccess()
                   : testing::AssertionFailure() << "rounds judged on an undealt table";
    }
    const TPlayer& player = TableInspector::Player(form_);
    const TPlayer& rival = TableInspector::Rival(form_);
    if (roundsThisGame_ > 5) {
        return testing::AssertionFailure() << "a game went on for " << roundsThisGame_ << " rounds";
    }
    if (player.Points + rival.Points + drawnRoundsThisGame_ != roundsThisGame_) {
        return testing::AssertionFailure()
               << "points " << player.Points << "+" << rival.Points << " and "
               << drawnRoundsThisGame_ << " drawn rounds after " << roundsThisGame_ << " rounds";
    }
    if (player.Wins + rival.Wins != gamesFinished_ - drawnGames_) {
        return testing::AssertionFailure()
               << "wins " << player.Wins << "+" << rival.Wins << " after " << gamesFinished_
               << " games, " << drawnGames_ << " drawn";
    }
    return testing::AssertionSuccess();
}
