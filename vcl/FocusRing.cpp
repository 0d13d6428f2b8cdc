// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "FocusRing.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

#include "Graphics.h"

QColor FocusRingColor(const QPalette& palette, QPalette::ColorRole face, QPalette::ColorRole around,
                      QPalette::ColorRole ink) {
    // The style shades a face a little, so the ring keeps a margin over the 3:1 it needs.
    constexpr double wanted = 4.5;
    const QColor highlight = palette.color(QPalette::Highlight);
    if (ContrastRatio(highlight, palette.color(face)) >= wanted &&
        ContrastRatio(highlight, palette.color(around)) >= wanted) {
        return highlight;
    }
    return palette.color(ink);
}

void PaintFocusRing(QPainter& painter, const QRect& area, int width, const QColor& color) {
    const int w = std::min({width, area.width() / 2, area.height() / 2});
    painter.fillRect(QRect(area.left(), area.top(), area.width(), w), color);
    painter.fillRect(QRect(area.left(), area.bottom() - w + 1, area.width(), w), color);
    painter.fillRect(QRect(area.left(), area.top(), w, area.height()), color);
    painter.fillRect(QRect(area.right() - w + 1, area.top(), w, area.height()), color);
}

void FocusRingButton::SetRingWidth(int width) {
    ringWidth_ = width;
    if (ringOutside_) {
        updateGeometry();
    }
    update();
}

void FocusRingButton::SetRingOutside(bool outside) {
    ringOutside_ = outside;
    updateGeometry();
    update();
}

QSize FocusRingButton::sizeHint() const {
    return QPushButton::sizeHint() + QSize(2 * Margin(), 2 * Margin());
}

QSize FocusRingButton::minimumSizeHint() const {
    return QPushButton::minimumSizeHint() + QSize(2 * Margin(), 2 * Margin());
}

// As QPushButton paints itself, but in the button's own direction: a painter takes the
// application's, and in a right-to-left language the style would then push the caption of a
// left-to-right button against its right edge, away from its glyph.
void FocusRingButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    QStyleOptionButton option;
    initStyleOption(&option);
    const int margin = Margin();
    option.rect = rect().adjusted(margin, margin, -margin, -margin);
    const bool focused = (option.state & QStyle::State_HasFocus) != 0;
    option.state &= ~QStyle::State_HasFocus; // the ring stands for the style's mark
    painter.drawControl(QStyle::CE_PushButton, option);
    if (focused) {
        // Inside, over the button's outermost pixels, where the window lies outside and the face
        // in; outside, over the window alone.
        PaintFocusRing(painter, rect(), ringWidth_, FocusRingColor(palette()));
    }
}
