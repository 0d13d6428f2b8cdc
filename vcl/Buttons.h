// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRgb>

#include <optional>
#include <string>

#include "Controls.h"

enum TBitBtnKind { bkCustom, bkOK };

// The caption a kind gives its button, in the player's language: "OK" for bkOK.
std::string BitBtnCaption(TBitBtnKind kind);

// A push button with a glyph. Of kind bkOK it reads "OK", shows a green check mark (grey while
// disabled) and is its form's default button, which Enter clicks. While it has the keyboard
// focus, a ring of at least two pixels in a colour that stands out against the button and the
// window shows it.
class TBitBtn : public TControl {
public:
    explicit TBitBtn(TForm* Owner);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind kind);
    // A button that is disabled while it has the keyboard focus hands the focus to its window;
    // if the player had moved the focus to it with Tab, it takes the focus back when it is
    // enabled again, unless the focus has gone elsewhere meanwhile.
    void SetEnabled(bool enabled) override;

private:
    void ApplyZoom(double zoom) override;
    // The glyph of the kind, in the button's palette and at the form's zoom.
    void MakeGlyph();

    // What a glyph is drawn from: the zoom and the palette's two colours that it reads.
    struct GlyphInputs {
        double zoom;
        QRgb face;
        QRgb text;
        bool operator==(const GlyphInputs&) const = default;
    };

    TForm& form_;
    TBitBtnKind kind_ = bkCustom;
    int glyphSize_ = 16; // the style's, at a zoom of 1
    // The inputs of the glyph the button has, none while it has none: the same glyph is not
    // drawn again (the form's first layout applies the zoom it was drawn at).
    std::optional<GlyphInputs> glyphInputs_;
    bool focusHandedBack_ = false;
};
