// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "Controls.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// A text on the form: each line aligned by Alignment, the block at the top, a line feed starts
// a new line, no word wrap. Its box is filled with the form colour.
class TLabel : public TControl {
public:
    explicit TLabel(TForm* Owner);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetAlignment(TAlignment alignment);
    // With AutoSize the label takes the size of its text; without it keeps its bounds.
    void SetAutoSize(bool autoSize);
    void SetFont(const TFont& font);
    // For a label with a font of its own and no AutoSize: with ShrinkToFit, a line wider than the
    // label's box is drawn in a font just small enough for it, so that none of it is cut off; a
    // line that fits keeps the font set.
    void SetShrinkToFit(bool shrink);

private:
    void ApplyZoom(double zoom) override;
    void FitFontToCaption();
    void FitText();

    TFont font_;
    bool hasFont_ = false;
    bool autoSize_ = true;
    bool shrinkToFit_ = false;
};
