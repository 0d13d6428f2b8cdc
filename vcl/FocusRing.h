// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPalette>
#include <QPushButton>
#include <QRect>

class QPainter;

// The focus of the layer's controls is shown by a ring of its own, thicker and of more contrast
// than a style's dotted or faint line: a band at least two pixels wide that stands out against
// what it covers.

// The ring's colour over a control of colour `face` on `around`: the palette's highlight where it
// stands out clearly against both, else `ink`, the control's text colour, which does in every
// usable palette.
QColor FocusRingColor(const QPalette& palette, QPalette::ColorRole face = QPalette::Button,
                      QPalette::ColorRole around = QPalette::Window,
                      QPalette::ColorRole ink = QPalette::ButtonText);

// Fills the outermost `width` pixels of `area` with the ring.
void PaintFocusRing(QPainter& painter, const QRect& area, int width, const QColor& color);

// A push button that shows its focus by the ring in place of the style's mark, drawn in the
// button's own direction. Its ring lies over the button's outermost pixels, or, with a margin,
// around the button in the margin it keeps clear for it, so that it leaves the button's look,
// the default button's frame among it, as the style draws it.
class FocusRingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    void SetRingWidth(int width);
    void SetRingOutside(bool outside);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int Margin() const { return ringOutside_ ? ringWidth_ : 0; }

    int ringWidth_ = 2;
    bool ringOutside_ = false;
};
