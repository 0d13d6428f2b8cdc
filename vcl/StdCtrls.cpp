// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "StdCtrls.h"

#include <QLabel>
#include <QPalette>

#include <cmath>

#include "AccessibleFaces.h"
#include "Forms.h"

namespace {

// A label that tells assistive technology its text.
class LabelWidget : public QLabel, public AccessibleWidget {
public:
    QAccessibleInterface* CreateAccessible() override { return NewLabelAccessible(this); }
};

QLabel& AsLabel(QWidget* widget) {
    return *static_cast<QLabel*>(widget);
}

QLabel* NewLabel() {
    auto* label = new LabelWidget;
    label->setTextFormat(Qt::PlainText); // a caption is never markup
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, ToQColor(clBtnFace));
    label->setPalette(palette);
    return label;
}

} // namespace

TLabel::TLabel(TForm* Owner) : TControl(Owner, NewLabel()) {}

std::string TLabel::Caption() const {
    return AsLabel(Handle()).text().toStdString();
}

void TLabel::SetCaption(const std::string& caption) {
    AsLabel(Handle()).setText(QString::fromStdString(caption));
    FitText();
}

void TLabel::SetAlignment(TAlignment alignment) {
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (alignment == taCenter) {
        horizontal = Qt::AlignHCenter;
    } else if (alignment == taRightJustify) {
        horizontal = Qt::AlignRight;
    }
    AsLabel(Handle()).setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FitText();
}

void TLabel::SetFont(const TFont& font) {
    font_ = font;
    hasFont_ = true;
    QLabel& label = AsLabel(Handle());
    label.setFont(ToQFont(ZoomedFont(font, Form().Zoom())));
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    label.setPalette(palette);
    FitText();
}

void TLabel::ApplyZoom(double zoom) {
    TControl::ApplyZoom(zoom);
    if (hasFont_) {
        AsLabel(Handle()).setFont(ToQFont(ZoomedFont(font_, zoom)));
    }
    FitText();
}

// The text's size in designed pixels: the zoomed text's, shrunk back by the zoom.
void TLabel::FitText() {
    if (!autoSize_) {
        return;
    }
    const QSize text = Handle()->sizeHint();
    const double zoom = Form().Zoom();
    if (zoom == 1.0) {
        SetBounds(Left(), Top(), text.width(), text.height());
        return;
    }
    SetBounds(Left(), Top(), static_cast<int>(std::ceil(text.width() / zoom)),
              static_cast<int>(std::ceil(text.height() / zoom)));
}
