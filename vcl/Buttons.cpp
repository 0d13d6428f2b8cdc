// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "Buttons.h"

#include <QEvent>
#include <QFocusEvent>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <functional>

#include "AccessibleFaces.h"
#include "FocusRing.h"
#include "Forms.h"
#include "Translations.h"

namespace {

// A push button that tells assistive technology of itself through the layer's face, and shows
// its focus by the layer's ring over its outermost pixels.
class ButtonWidget : public FocusRingButton, public AccessibleWidget {
public:
    QAccessibleInterface* CreateAccessible() override { return NewButtonAccessible(this); }

    // Runs when the palette or style changed, for the glyph drawn in the palette's colours.
    std::function<void()> restyled;
    // Whether the player moved the focus here with Tab (a click or the program's own moves do
    // not count).
    bool tabbedTo = false;

protected:
    void focusInEvent(QFocusEvent* event) override {
        FocusRingButton::focusInEvent(event);
        if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
            tabbedTo = true;
        } else if (event->reason() == Qt::MouseFocusReason) {
            tabbedTo = false;
        }
    }

    void changeEvent(QEvent* event) override {
        FocusRingButton::changeEvent(event);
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
// it stays sharp on scaled screens: a green tick with a dark outline, or, on a face against which
// neither its core nor its outline stands out clearly, with an outline in black or white, which
// stands out more. While the button is disabled, the tick is an outline in a shade of the
// button's face. On a light face that is the usual grey, with a pale core; on a dark one the same
// grey would shine brighter than the green tick, so the disabled tick is drawn between the face
// and its text, nearer the face, with a core of the face.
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
    if (enabled) {
        // The style shades the face a little, so the tick keeps a margin over the 3:1 it needs.
        constexpr double wanted = 4.5;
        const QColor face = palette.color(QPalette::Button);
        if (ContrastRatio(outlineColor, face) < wanted && ContrastRatio(coreColor, face) < wanted) {
            const QColor black(Qt::black);
            const QColor white(Qt::white);
            outlineColor = ContrastRatio(black, face) >= ContrastRatio(white, face) ? black : white;
        }
    } else {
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
        return TranslateInstalled("Buttons", "OK");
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
        glyphInputs_.reset();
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
    const QPalette& palette = button.palette();
    const GlyphInputs inputs{form_.Zoom(), palette.color(QPalette::Button).rgba(),
                             palette.color(QPalette::ButtonText).rgba()};
    if (glyphInputs_ == inputs) {
        return;
    }
    glyphInputs_ = inputs;
    QIcon glyph;
    glyph.addPixmap(CheckGlyph(true, form_.Zoom(), palette), QIcon::Normal);
    glyph.addPixmap(CheckGlyph(false, form_.Zoom(), palette), QIcon::Disabled);
    button.setIcon(glyph);
}

// The caption follows the form's zoomed font; the glyph and the focus ring grow with it.
void TBitBtn::ApplyZoom(double zoom) {
    TControl::ApplyZoom(zoom);
    ButtonWidget& button = AsButton(Handle());
    const int glyph = std::max(1, static_cast<int>(std::lround(glyphSize_ * zoom)));
    button.setIconSize(QSize(glyph, glyph));
    button.SetRingWidth(std::max(2, static_cast<int>(std::lround(2 * zoom))));
    MakeGlyph();
}

// The player who moved the focus to the button with Tab keeps it there for every time the button
// can be used: a disabled button cannot hold it, so it lends it to the window for as long as
// nothing else takes it.
void TBitBtn::SetEnabled(bool enabled) {
    ButtonWidget& button = AsButton(Handle());
    if (!enabled && button.hasFocus()) {
        button.clearFocus();
        focusHandedBack_ = button.tabbedTo;
    }
    TControl::SetEnabled(enabled);
    if (enabled && focusHandedBack_) {
        focusHandedBack_ = false;
        if (button.window()->focusWidget() == nullptr) {
            button.setFocus(Qt::OtherFocusReason);
        }
    }
}
