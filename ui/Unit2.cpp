// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ui/Unit2.h"

#include <ctime>
#include <string_view>
#include <utility>

#include "model/Card.h"
#include "model/Player.h"
#include "model/Random.h"
#include "model/Slots.h"
#include "table/TableTexts.h"
#include "ui/ContextMenu.h"
#include "ui/HowToPlay.h"
#include "ui/Narration.h"
#include "ui/RecordBook.h"
#include "ui/Zoom.h"

TForm2* Form2 = nullptr;

namespace {

// The window's fonts: a Japanese proportional Gothic, 12 pixels for the window, 43 for the label.
const char* const windowFace = "ＭＳ Ｐゴシック";

struct CardImageSlot {
    TImage* TForm2::*image;
    int left;
    int top;
    int tag;
};

// Created in this order: the rival's row on top, then the player's row, shifted 8 pixels right.
constexpr CardImageSlot cardImageSlots[] = {
    {&TForm2::imgCardE0, 72, 56, RivalTag(0)},    {&TForm2::imgCardE1, 152, 56, RivalTag(1)},
    {&TForm2::imgCardE2, 232, 56, RivalTag(2)},   {&TForm2::imgCardE3, 312, 56, RivalTag(3)},
    {&TForm2::imgCardE4, 392, 56, RivalTag(4)},   {&TForm2::imgCardP0, 80, 280, PlayerTag(0)},
    {&TForm2::imgCardP1, 160, 280, PlayerTag(1)}, {&TForm2::imgCardP2, 240, 280, PlayerTag(2)},
    {&TForm2::imgCardP3, 320, 280, PlayerTag(3)}, {&TForm2::imgCardP4, 400, 280, PlayerTag(4)},
};
constexpr int cardWidth = 73;
constexpr int cardHeight = 105;

// The score line fills the band that the window leaves free below OK (which ends at 429) down to
// its bottom edge, where no lifted card reaches, centred under OK and nearly as wide as the
// window, in letters twice the window's. A score too long for it at that size (many games won,
// long words with many marks) is drawn just small enough to fit.
constexpr int scoreLineLeft = 33;
constexpr int scoreLineTop = 433;
constexpr int scoreLineWidth = 487;
constexpr int scoreLineHeight = 32;
constexpr int scoreLineFontHeight = -24;

// The characters of each slot: the bottom letter row Z X C V B for the left hand, the home row
// H J K L ; for the right ('+' shares the ';' key on Japanese keyboards).
constexpr std::u32string_view slotKeys[HandSize] = {U"ZzHh", U"XxJj", U"CcKk", U"VvLl", U"Bb;+"};

int SlotOfKey(char32_t key) {
    for (int slot = 0; slot < HandSize; ++slot) {
        if (slotKeys[slot].find(key) != std::u32string_view::npos) {
            return slot;
        }
    }
    return -1;
}

} // namespace

TForm2::TForm2(TComponent* Owner) : TForm(Owner) {
    SetBounds(233, 154, designedClientWidth + designedFrameWidth,
              designedClientHeight + designedFrameHeight);
    SetZoomBeyondWindow(zoomBeyondWindow / 100.0);
    SetCaption("Form2");
    SetColor(clBtnFace);
    SetFont({windowFace, -12, clWindowText});
    SetKeyPreview(true);
    OnShow = [this](TObject* sender) { FormShow(sender); };
    OnDestroy = [this](TObject* sender) { FormDestroy(sender); };
    OnKeyPress = [this](TObject* sender, char32_t& key) { FormKeyPress(sender, key); };
    OnKeyDown = [this](TObject* sender, unsigned short& key, TShiftState shift) {
        FormKeyDown(sender, key, shift);
    };

    CenterLabel = new TLabel(this);
    CenterLabel->SetAlignment(taCenter);
    CenterLabel->SetAutoSize(false);
    CenterLabel->SetBounds(72, 176, 393, 97);
    CenterLabel->SetFont({windowFace, -43, clWindowText});
    CenterLabel->SetCaption(ReadyText());

    for (const CardImageSlot& slot : cardImageSlots) {
        auto* image = new TImage(this);
        image->SetBounds(slot.left, slot.top, cardWidth, cardHeight);
        image->Tag = slot.tag;
        if (IsPlayerTag(slot.tag)) {
            image->OnClick = [this](TObject* sender) { imgCardClick(sender); };
        }
        this->*slot.image = image;
    }

    btnOK = new TBitBtn(this);
    btnOK->SetBounds(80, 396, 393, 33);
    btnOK->SetKind(bkOK);
    btnOK->OnClick = [this](TObject* sender) {
        btnOKClick(sender);
        KeepPlayInView();
    };
    SetPopupMenu(NewContextMenu(*this)); // owned by the form
    new TNarration(this);                // owned by the form
    Record = new TRecordBook(this);
    OnGameCounted = [this](TGameEnd end, const TGameRounds& rounds) { Record->Add(end, rounds); };

    RandomSeed(static_cast<std::uint32_t>(std::time(nullptr)));
}

// A space runs the OK action whatever the phase and whatever has the focus; it is consumed so
// that a focused OK button does not click a second time. Slot keys act like a click on the
// player's card of that slot and go on to the focused control. A slot has no card before the
// table is dealt, nor after a first deal that failed part-way: its key then does nothing, as a
// click does on a table that is not dealt.
void TForm2::FormKeyPress(TObject* /*Sender*/, char32_t& Key) {
    if (Key == U' ') {
        btnOKClick(btnOK);
        KeepPlayInView();
        Key = 0;
        return;
    }
    const int slot = SlotOfKey(Key);
    if (slot >= 0 && Player != nullptr && Player->Card[slot] != nullptr) {
        imgCardClick(Player->Card[slot]->Image);
        KeepPlayInView(Player->Card[slot]->Image);
    }
}

// The rows of the table, in designed pixels, from the rival's lifted cards to OK: a window too
// small for the zoomed table scrolls to what the phase asks the player to see, and, where it is
// too narrow for a row, to the card that counts.
void TForm2::KeepPlayInView(const TImage* touched) {
    constexpr int left = 72;
    constexpr int width = 473 - left;
    const auto show = [this](const TImage& image) {
        ScrollInView(image.Left(), image.Top(), image.Width(), image.Height());
    };
    switch (Phase) {
    case phSelect:
        // Both hands, then the lifted cards with OK below them, then the card just touched.
        ScrollInView(left, 56, width, 385 - 56);
        if (Player != nullptr && Player->SelCount > 0) {
            ScrollInView(left, 248, width, 429 - 248);
        }
        if (touched != nullptr) {
            show(*touched);
        }
        break;
    case phResult: // the rival's answer and the centre's word on the round
        ScrollInView(left, 24, width, 273 - 24);
        for (const TCard* card : Rival->Card) {
            if (card != nullptr && card->Selected) {
                show(*card->Image);
            }
        }
        break;
    case phGameSet: // the centre's word on the game, and OK, which deals the next
        ScrollInView(left, 176, width, 429 - 176);
        break;
    default:
        break;
    }
}

// F1 opens How to play, as in desktop programs; it types no character, so the keyboard map is
// untouched. The dialog keeps every key and click from the table while it is open.
void TForm2::FormKeyDown(TObject* /*Sender*/, unsigned short& Key, TShiftState Shift) {
    if (Key == VK_F1 && Shift == 0) {
        Key = 0;
        ShowHowToPlay(*this);
    }
}

void TForm2::SetScoreInWindow(bool on) {
    if (on == ScoreInWindow()) {
        return;
    }
    if (on) {
        ScoreLine = new TLabel(this);
        ScoreLine->SetAlignment(taCenter);
        ScoreLine->SetAutoSize(false);
        ScoreLine->SetBounds(scoreLineLeft, scoreLineTop, scoreLineWidth, scoreLineHeight);
        ScoreLine->SetFont({windowFace, scoreLineFontHeight, clWindowText});
        ScoreLine->SetShrinkToFit(true);
        ScoreLine->SetCaption(Caption()); // ShowScore keeps it in step from here on
    } else {
        std::exchange(ScoreLine, nullptr)->Free();
    }
    UpdateExtent();
}

void TForm2::SetColourMarks(bool on) {
    if (on == ColourMarks()) {
        return;
    }
    StoreColourMarks(on);
    for (const TPlayer* hand : {Player, Rival}) {
        if (hand == nullptr) {
            continue;
        }
        for (TCard* card : hand->Card) {
            if (card != nullptr) {
                card->Draw();
            }
        }
    }
}
