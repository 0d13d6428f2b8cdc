// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "Buttons.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <functional>

#include "AccessibleFaces.h"
#include "Forms.h"
#include "Translations.h"

namespace {

// The focus ring's colour: the desktop's highlight where it stands out clearly against the button
// and the window around it, else the button's text colour, which does in every usable palette.
QColor FocusRingColor(const QPalette& palette) {
    const QColor face = palette.color(QPalette::Button);
    const QColor around = palette.color(QPalette::Window);
    // The style shades the face a little, so the ring keeps a margin over the 3:1 it needs.
    constexpr double wanted = 4.5;
    const QColor highlight = palette.color(QPalette::Highlight);
    if (ContrastRatio(highlight, face) >= wanted && ContrastRatio(highlight, around) >= wanted) {
        return highlight;
    }
    return palette.color(QPalette::ButtonText);
}

// A push button that tells assistive technology of itself through the layer's face. Its focus is
// shown by a ring of its own, thicker and of more contrast than a style's dotted or faint line.
class ButtonWidget : public QPushButton, public AccessibleWidget {
public:
    QAccessibleInterface* CreateAccessible() override { return NewButtonAccessible(this); }

    int ringWidth = 2;
    // Runs when the palette or style changed, for the glyph drawn in the palette's colours.
    std::function<void()> restyled;

protected:
    // As QPushButton paints itself, but in the button's own direction: a painter takes the
    // application's, and in a right-to-left language the style would then push the caption of
    // a left-to-right button against its right edge, away from its glyph.
    void paintEvent(QPaintEvent* /*event*/) override {
        QStylePainter painter(this);
        painter.setLayoutDirection(layoutDirection());
        QStyleOptionButton option;
        initStyleOption(&option);
        const bool focused = (option.state & QStyle::State_HasFocus) != 0;
        option.state &= ~QStyle::State_HasFocus; // the ring stands for the style's mark
        painter.drawControl(QStyle::CE_PushButton, option);
        if (focused) {
            // Over the button's outermost pixels, where the window lies outside and the face in.
            const QColor ring = FocusRingColor(palette());
            const QRect all = rect();
            const int w = std::min({ringWidth, all.width() / 2, all.height() / 2});
            painter.fillRect(QRect(all.left(), all.top(), all.width(), w), ring);
            painter.fillRect(QRect(all.left(), all.bottom() - w + 1, all.width(), w), ring);
            painter.fillRect(QRect(all.left(), all.top(), w, all.height()), ring);
            painter.fillRect(QRect(all.right() - w + 1, all.top(), w, all.height()), ring);
        }
    }

    void changeEvent(QEvent* event) override {
        QPushButton::changeEvent(event);
        if ((event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) &&
            restyled) {
            restyled();
        }
    }
};

ButtonWidget& AsButton(QWidget* widget) {
    return *static_cast<ButtonWidget*>(widget);
}

// The check mark of an OK button, drawn at twice the pixels it is shown on (times the zoom) so
// it stays sharp on scaled screens: a green tick with a dark outline, or, while the button is
// disabled, an outline in a shade of the button's face. On a light face that is the usual grey,
// with a pale core; on a dark one the same grey would shine brighter than the green tick, so the
// disabled tick is drawn between the face and its text, nearer the face, with a core of the face.
QPixmap CheckGlyph(bool enabled, qreal zoom, const QPalette& palette) {
    constexpr int size = 16;
    const qreal ratio = 2.0 * zoom;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(2.0, 8.5);
    tick.lineTo(6.0, 12.5);
    tick.lineTo(14.0, 3.5);
    QColor outlineColor(0, 80, 0);
    QColor coreColor(0, 176, 0);
    if (!enabled) {
        const QColor face = palette.color(QPalette::Button);
        if (face.lightness() >= 128) {
            outlineColor = QColor(128, 128, 128);
            coreColor = QColor(240, 240, 240);
        } else {
            const QColor text = palette.color(QPalette::ButtonText);
            const auto between = [&](int a, int b) { return a + (b - a) * 2 / 5; };
            outlineColor =
                QColor(between(face.red(), text.red()), between(face.green(), text.green()),
                       between(face.blue(), text.blue()));
            coreColor = face;
        }
    }
    painter.strokePath(tick, QPen(outlineColor, 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(tick, QPen(coreColor, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return pixmap;
}

} // namespace

std::string BitBtnCaption(TBitBtnKind kind) {
    if (kind == bkOK) {
        //: The caption of the button that plays the chosen cards and goes on; use the word the
        //: language's desktop uses for OK. How to play quotes it.
        return Translate("Buttons", "OK");
    }
    return "";
}

TBitBtn::TBitBtn(TForm* Owner) : TControl(Owner, new ButtonWidget), form_(*Owner) {
    ButtonWidget& button = AsButton(Handle());
    button.setAutoDefault(false);
    glyphSize_ = button.iconSize().height();
    QObject::connect(&button, &QPushButton::clicked, [this] { Click(); });
    button.restyled = [this] { MakeGlyph(); };
    if (Owner->Zoom() != 1.0) {
        ApplyZoom(Owner->Zoom());
    }
}

std::string TBitBtn::Caption() const {
    return AsButton(Handle()).text().toStdString();
}

void TBitBtn::SetCaption(const std::string& caption) {
    AsButton(Handle()).setText(QString::fromStdString(caption));
    FitInheritedFontTo(AsButton(Handle()).text());
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    QPushButton& button = AsButton(Handle());
    if (kind == bkOK) {
        button.setText(QString::fromStdString(BitBtnCaption(kind)));
        FitInheritedFontTo(button.text());
        form_.SetDefaultButton(this);
    } else {
        button.setIcon(QIcon());
        if (form_.DefaultButton() == this) {
            form_.SetDefaultButton(nullptr);
        }
    }
    MakeGlyph();
}

void TBitBtn::MakeGlyph() {
    if (kind_ != bkOK) {
        return;
    }
    QPushButton& button = AsButton(Handle());
    QIcon glyph;
    glyph.addPixmap(CheckGlyph(true, form_.Zoom(), button.palette()), QIcon::Normal);
    glyph.addPixmap(CheckGlyph(false, form_.Zoom(), button.palette()), QIcon::Disabled);
    button.setIcon(glyph);
}

// The caption follows the form's zoomed font; the glyph and the focus ring grow with it.
void TBitBtn::ApplyZoom(double zoom) {
    TControl::ApplyZoom(zoom);
    ButtonWidget& button = AsButton(Handle());
    const int glyph = std::max(1, static_cast<int>(std::lround(glyphSize_ * zoom)));
    button.setIconSize(QSize(glyph, glyph));
    button.ringWidth = std::max(2, static_cast<int>(std::lround(2 * zoom)));
    MakeGlyph();
}

void TBitBtn::SetEnabled(bool enabled) {
    if (!enabled && Handle()->hasFocus()) {
        Handle()->clearFocus();
    }
    TControl::SetEnabled(enabled);
}
