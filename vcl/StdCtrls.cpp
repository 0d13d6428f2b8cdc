// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "StdCtrls.h"

#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "AccessibleFaces.h"
#include "Forms.h"

namespace {

// A label that tells assistive technology its text, and steps its lines by its own font. A
// character its font lacks comes from another font, often one with a taller line (an Arabic or a
// Chinese face beside the Japanese Gothic): the toolkit would then push that line and the ones
// after it down, out of the label's box, where the label's own font keeps every line in its place.
class LabelWidget : public QLabel, public AccessibleWidget {
public:
    QAccessibleInterface* CreateAccessible() override { return NewLabelAccessible(this); }

protected:
    void paintEvent(QPaintEvent* event) override {
        if (!NeedsOwnSteps()) {
            QLabel::paintEvent(event); // every line in the label's font: the toolkit's drawing
            return;
        }
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const QFontMetricsF metrics(font());
        const QRectF box = contentsRect();
        qreal top = box.top();
        for (const QString& line : text().split(QLatin1Char('\n'))) {
            // Each line's baseline where a line of the label's own font would have it.
            painter.drawText(QRectF(box.left(), top + metrics.ascent() - Ascent(line), box.width(),
                                    box.bottom() - top),
                             alignment() | Qt::TextSingleLine, line);
            top += metrics.lineSpacing();
        }
    }

private:
    // Whether a line of the text is taller than a line of the label's own font. Found once for
    // each text and font, not on every paint.
    bool NeedsOwnSteps() const {
        if (text() == checkedText_ && font() == checkedFont_) {
            return ownSteps_;
        }
        const QFontMetricsF metrics(font());
        const QStringList lines = text().split(QLatin1Char('\n'));
        ownSteps_ = std::any_of(lines.begin(), lines.end(), [this, &metrics](const QString& line) {
            const Extent extent = ExtentOf(line);
            return extent.ascent > metrics.ascent() || extent.descent > metrics.descent();
        });
        checkedText_ = text();
        checkedFont_ = font();
        return ownSteps_;
    }

    struct Extent {
        qreal ascent;
        qreal descent;
    };

    // How far a line of the text reaches above and below its baseline, fallback fonts included:
    // one layout of the line tells both.
    Extent ExtentOf(const QString& line) const {
        QTextLayout layout(line, font());
        layout.beginLayout();
        const QTextLine laid = layout.createLine();
        layout.endLayout();
        return {laid.ascent(), laid.descent()};
    }

    qreal Ascent(const QString& line) const { return ExtentOf(line).ascent; }

    mutable QString checkedText_;
    mutable QFont checkedFont_;
    mutable bool ownSteps_ = false;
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
