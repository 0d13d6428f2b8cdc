// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "Controls.h"

enum TBitBtnKind { bkCustom, bkOK };

// The caption a kind gives its button, in the player's language: "OK" for bkOK.
std::string BitBtnCaption(TBitBtnKind kind);

// A push button with a glyph. Of kind bkOK it reads "OK", shows a green check mark (grey while
// disabled) and is its form's default button, which Enter clicks.
class TBitBtn : public TControl {
public:
    explicit TBitBtn(TForm* Owner);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind kind);
    // A button that is disabled while it has the keyboard focus hands the focus to its window.
    void SetEnabled(bool enabled) override;

private:
    TForm& form_;
    TBitBtnKind kind_ = bkCustom;
};
