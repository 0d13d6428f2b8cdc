// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "Buttons.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "AccessibleFaces.h"
#include "Forms.h"
#include "Translations.h"

namespace {

// A push button that tells assistive technology of itself through the layer's face.
class ButtonWidget : public QPushButton, public AccessibleWidget {
public:
    QAccessibleInterface* CreateAccessible() override { return NewButtonAccessible(this); }

protected:
    // As QPushButton paints itself, but in the button's own direction: a painter takes the
    // application's, and in a right-to-left language the style would then push the caption of
    // a left-to-right button against its right edge, away from its glyph.
    void paintEvent(QPaintEvent* /*event*/) override {
        QStylePainter painter(this);
        painter.setLayoutDirection(layoutDirection());
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.drawControl(QStyle::CE_PushButton, option);
    }
};

QPushButton& AsButton(QWidget* widget) {
    return *static_cast<QPushButton*>(widget);
}

// The check mark of an OK button, drawn at 2x so it stays sharp on scaled screens: a green tick
// with a dark outline, or only a grey outline while the button is disabled.
QPixmap CheckGlyph(bool enabled) {
    constexpr int size = 16;
    constexpr qreal ratio = 2.0;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(2.0, 8.5);
    tick.lineTo(6.0, 12.5);
    tick.lineTo(14.0, 3.5);
    const QPen outline(enabled ? QColor(0, 80, 0) : QColor(128, 128, 128), 4.0, Qt::SolidLine,
                       Qt::RoundCap, Qt::RoundJoin);
    painter.strokePath(tick, outline);
    const QPen inner(enabled ? QColor(0, 176, 0) : QColor(240, 240, 240), 2.0, Qt::SolidLine,
                     Qt::RoundCap, Qt::RoundJoin);
    painter.strokePath(tick, inner);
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
    QPushButton& button = AsButton(Handle());
    button.setAutoDefault(false);
    QObject::connect(&button, &QPushButton::clicked, [this] { Click(); });
}

std::string TBitBtn::Caption() const {
    return AsButton(Handle()).text().toStdString();
}

void TBitBtn::SetCaption(const std::string& caption) {
    AsButton(Handle()).setText(QString::fromStdString(caption));
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    QPushButton& button = AsButton(Handle());
    if (kind == bkOK) {
        button.setText(QString::fromStdString(BitBtnCaption(kind)));
        QIcon glyph;
        glyph.addPixmap(CheckGlyph(true), QIcon::Normal);
        glyph.addPixmap(CheckGlyph(false), QIcon::Disabled);
        button.setIcon(glyph);
        form_.SetDefaultButton(this);
    } else {
        button.setIcon(QIcon());
        if (form_.DefaultButton() == this) {
            form_.SetDefaultButton(nullptr);
        }
    }
}

void TBitBtn::SetEnabled(bool enabled) {
    if (!enabled && Handle()->hasFocus()) {
        Handle()->clearFocus();
    }
    TControl::SetEnabled(enabled);
}
