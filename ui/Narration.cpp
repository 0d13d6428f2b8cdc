// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ui/Narration.h"

#include "model/Card.h"
#include "model/CardName.h"
#include "model/Player.h"
#include "model/Slots.h"
#include "ui/Unit2.h"
#include "vcl/Translations.h"

#include <QChar>
#include <QLocale>
#include <QString>

#include <algorithm>
#include <vector>

namespace {

// Sentences for the ear: each part becomes a sentence of its own, beginning with a capital where
// the language's script has case. How a sentence ends and how two follow each other come from the
// catalogue, since not every language writes a full stop and a space.
class Sentences {
public:
    void Add(const std::string& part) {
        if (part.empty()) {
            return;
        }
        //: A sentence for a screen reader: %1 is its text without a full stop. Chinese and
        //: Japanese end a sentence with 。 instead.
        const std::string sentence = Capitalised(
            Ends(part) ? part : Format(TranslateInstalled("Narration", "%1.", "sentence"), {part}));
        //: Two sentences for a screen reader, one after the other. Chinese and Japanese put no
        //: space between them.
        text_ = text_.empty() ? sentence
                              : Format(TranslateInstalled("Narration", "%1 %2", "sentences"),
                                       {text_, sentence});
    }

    std::string Text() const { return text_; }

private:
    // A part that ends with its own mark ("You Win!", "Drawn Game.", Japanese "…", a question
    // in quotes) needs no sentence end: the last character that is neither a closing quote or
    // bracket nor an invisible direction mark is looked at.
    static bool Ends(const std::string& part) {
        static const QString marks = QStringLiteral(".!?…‼⁇⁈⁉。｡！？．؟۔।॥።");
        const QString text = QString::fromStdString(part);
        for (qsizetype at = text.size() - 1; at >= 0; --at) {
            const QChar c = text.at(at);
            const QChar::Category category = c.category();
            if (category == QChar::Punctuation_Close || category == QChar::Punctuation_FinalQuote ||
                category == QChar::Other_Format || c == QLatin1Char('"') ||
                c == QLatin1Char('\'') || c.isSpace()) {
                continue;
            }
            return marks.contains(c);
        }
        return false;
    }

    // The sentence with its first letter in capitals, by the case rules of the language the
    // texts are in ("i" becomes "İ" in Turkish): opening marks ("¡", "«") are passed over, and
    // a sentence that begins with a number or in a script without case stays as it is.
    static std::string Capitalised(const std::string& sentence) {
        QString text = QString::fromStdString(sentence);
        for (qsizetype at = 0; at < text.size();) {
            const bool pair = text.at(at).isHighSurrogate() && at + 1 < text.size();
            const char32_t c =
                pair ? QChar::surrogateToUcs4(text.at(at), text.at(at + 1)) : text.at(at).unicode();
            const qsizetype width = pair ? 2 : 1;
            if (QChar::isNumber(c)) {
                break;
            }
            if (QChar::isLetter(c)) {
                // A letter whose title case is not its upper case (the digraph "ǆ") takes the
                // title case: only its first half is the capital.
                const char32_t title = QChar::toTitleCase(c);
                const QString capital = title != QChar::toUpper(c)
                                            ? QString::fromUcs4(&title, 1)
                                            : QLocale().toUpper(text.mid(at, width));
                text.replace(at, width, capital);
                return text.toStdString();
            }
            at += width;
        }
        return sentence;
    }

    std::string text_;
};

// "a", "a and b", "a, b and c".
std::string List(const std::vector<std::string>& items) {
    if (items.empty()) {
        return "";
    }
    if (items.size() == 2) {
        //: A list of two cards, e.g. "red 7 and red 3".
        return Format(TranslateInstalled("Narration", "%1 and %2", "list of two"),
                      {items[0], items[1]});
    }
    std::string text = items.front();
    for (std::size_t i = 1; i + 1 < items.size(); ++i) {
        //: The start of a list of three cards or more: %1 the items so far, %2 the next one, e.g.
        //: "red 7, red 3".
        text = Format(TranslateInstalled("Narration", "%1, %2", "list of three or more"),
                      {text, items[i]});
    }
    if (items.size() > 1) {
        //: The end of a list of three cards or more: %1 the items before, %2 the last one, e.g.
        //: "red 7, red 3 and red 1".
        text =
            Format(TranslateInstalled("Narration", "%1 and %2", "end of a list of three or more"),
                   {text, items.back()});
    }
    return text;
}

// The lines of the centre label, each a sentence of its own.
void AddLines(Sentences& said, const std::string& text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        said.Add(text.substr(start, end - start));
        start = end + 1;
    }
}

// The cards still in a hand; the player's with their slots, which the slot keys name.
std::string Hand(const std::array<TableView::Card, HandSize>& cards, bool withSlots) {
    std::string text;
    for (std::size_t slot = 0; slot < cards.size(); ++slot) {
        if (!cards[slot].inHand) {
            continue;
        }
        //: One of the player's cards as a screen reader tells the hand: %1 its slot (1 to 5, as the
        //: keys name them), %2 the card, e.g. "3: blue 10".
        const std::string card =
            withSlots ? Format(TranslateInstalled("Narration", "%1: %2", "slot and card"),
                               {std::to_string(slot + 1), cards[slot].face})
                      : cards[slot].face;
        //: The cards of a hand one after the other: %1 the cards so far, %2 the next one, e.g.
        //: "3: blue 10, 4: yellow 2".
        text = text.empty() ? card
                            : Format(TranslateInstalled("Narration", "%1, %2", "cards of a hand"),
                                     {text, card});
    }
    return text;
}

std::string Count(int number) {
    return std::to_string(number);
}

} // namespace

std::string Narrate(const TableView& before, const TableView& after) {
    // What OK did is read from the phase it moved the table to, and what it shows from the table
    // as it now stands: judging names the rival's whole answer, whatever of it was already
    // raised by an OK that failed part-way. An OK that failed before its phase changed is not
    // told; the error box says what happened, and the OK that completes it is told whole.
    const bool judged = after.phase == phResult && before.phase != phResult;
    const bool opened = after.phase == phSelect && before.phase == phResult;
    const bool ended = after.phase == phGameSet && before.phase != phGameSet;
    // A new deal, after a game's end or in the middle of a game (New game).
    const bool dealt = after.deals != before.deals;
    std::vector<std::string> raised;
    std::vector<std::string> lowered;
    std::vector<std::string> answer;
    for (std::size_t slot = 0; slot < after.player.size() && !dealt; ++slot) {
        const TableView::Card& was = before.player[slot];
        const TableView::Card& is = after.player[slot];
        if (was.inHand && is.inHand && was.raised != is.raised) {
            (is.raised ? raised : lowered).push_back(is.face);
        }
        const TableView::Card& rivalIs = after.rival[slot];
        if (judged && rivalIs.inHand && rivalIs.raised) {
            answer.push_back(rivalIs.face);
        }
    }

    Sentences said;
    const int raisedCount = static_cast<int>(raised.size());
    const int loweredCount = static_cast<int>(lowered.size());
    //: The player's cards just lifted: %1 the cards, e.g. "red 7" or "red 7 and red 3".
    const std::string raisedText =
        raised.empty() ? ""
                       : Format(TranslateInstalled("Narration", "%1 raised", nullptr, raisedCount),
                                {List(raised)});
    //: The player's cards just put back: %1 the cards.
    const std::string loweredText =
        lowered.empty()
            ? ""
            : Format(TranslateInstalled("Narration", "%1 lowered", nullptr, loweredCount),
                     {List(lowered)});
    if (!raisedText.empty() && !loweredText.empty()) {
        //: One sentence of what a click changed: %1 the cards raised, %2 those lowered, e.g. "blue
        //: 10 raised, red 7 and red 3 lowered".
        said.Add(Format(TranslateInstalled("Narration", "%1, %2", "raised and lowered"),
                        {raisedText, loweredText}));
    } else {
        said.Add(raisedText + loweredText);
    }
    if (judged) {
        const int answerCount = static_cast<int>(answer.size());
        //: The rival's answer to the player's cards: %1 the cards it plays, e.g. "purple 4 and
        //: purple 1".
        said.Add(Format(TranslateInstalled("Narration", "Rival plays %1", nullptr, answerCount),
                        {List(answer)}));
    }
    if (dealt) {
        //: Said when the cards of a new game have been dealt.
        said.Add(TranslateInstalled("Narration", "New deal"));
    }
    if (judged || opened || ended || dealt) {
        AddLines(said, after.label); // exactly as the window shows it
    }
    if (judged) {
        //: The score of the current game after a round: %1 rounds won by the player, %2 by the
        //: rival.
        said.Add(Format(TranslateInstalled("Narration", "Rounds: you %1, rival %2"),
                        {Count(after.playerPoints), Count(after.rivalPoints)}));
    }
    if (ended) {
        //: The score after a game has ended: %1 games won by the player, %2 by the rival.
        said.Add(Format(TranslateInstalled("Narration", "Games: you %1, rival %2"),
                        {Count(after.playerWins), Count(after.rivalWins)}));
    } else if (opened || dealt) {
        // A round opens: what each side has to play with.
        //: The player's cards at the start of a round: %1 the cards with their slots, e.g. "3:
        //: blue 10, 4: yellow 2".
        said.Add(
            Format(TranslateInstalled("Narration", "Your cards: %1"), {Hand(after.player, true)}));
        //: The rival's cards at the start of a round: %1 the cards, e.g. "aqua 9, white 6".
        said.Add(Format(TranslateInstalled("Narration", "Rival's cards: %1"),
                        {Hand(after.rival, false)}));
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
    view.phase = form_.Phase;
    view.deals = form_.Deals;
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

void TNarration::Tell(const std::vector<std::string>& parts) {
    if (!announcer_->Listening()) {
        return;
    }
    Sentences said;
    for (const std::string& part : parts) {
        said.Add(part);
    }
    announcer_->Announce(said.Text());
}
