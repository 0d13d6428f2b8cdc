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
// Chinese face beside the Japanese Gothic), and a text of letters its font draws full-width is
// drawn in another font altogether (FontForText): the toolkit would then step the lines by that
// other font, and push them down, out of the label's box, where the label's own font keeps every
// line in its place.
class LabelWidget : public QLabel, public AccessibleWidget {
public:
    QAccessibleInterface* CreateAccessible() override { return NewLabelAccessible(this); }

    // The font the lines are stepped by: the label's own, or, without one, its form's.
    QFont LineFont() const {
        if (hasLineFont_) {
            return lineFont_;
        }
        return parentWidget() != nullptr ? parentWidget()->font() : font();
    }
    void SetLineFont(const QFont& font) {
        lineFont_ = font;
        hasLineFont_ = true;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        const QFont lineFont = LineFont();
        if (!NeedsOwnSteps(lineFont)) {
            QLabel::paintEvent(event); // every line in the label's font: the toolkit's drawing
            return;
        }
        QPainter painter(this); // in the text's font
        painter.setPen(palette().color(QPalette::WindowText));
        const QFontMetricsF metrics(lineFont);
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
    // Whether the text is drawn in another font than the lines are stepped by (another face, or
    // one shrunk to fit, whose line keeps its baseline), or a line of it is taller than a line of
    // that font. Only this yes or no is kept, for each text and pair of fonts: a text that needs
    // no steps of its own is then painted by the toolkit without a layout of the label's own,
    // while one that needs them has each line laid out again on every paint, for its ascent.
    bool NeedsOwnSteps(const QFont& lineFont) const {
        if (text() == checkedText_ && font() == checkedFont_ && lineFont == checkedLineFont_) {
            return ownSteps_;
        }
        const QFontMetricsF metrics(lineFont);
        const QStringList lines = text().split(QLatin1Char('\n'));
        ownSteps_ =
            font().families() != lineFont.families() ||
            font().pixelSize() != lineFont.pixelSize() ||
            std::any_of(lines.begin(), lines.end(), [this, &metrics](const QString& line) {
                const Extent extent = ExtentOf(line);
                return extent.ascent > metrics.ascent() || extent.descent > metrics.descent();
            });
        checkedText_ = text();
        checkedFont_ = font();
        checkedLineFont_ = lineFont;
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

    QFont lineFont_;
    bool hasLineFont_ = false;
    mutable QString checkedText_;
    mutable QFont checkedFont_;
    mutable QFont checkedLineFont_;
    mutable bool ownSteps_ = false;
};

LabelWidget& AsLabelWidget(QWidget* widget) {
    return *static_cast<LabelWidget*>(widget);
}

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

// The font, smaller where the widest line of the text, fallback fonts included, would not fit the
// width. Fallback faces do not shrink in step with the font, so the size is tried again.
QFont FontThatFits(QFont font, const QString& text, int width) {
    for (int attempt = 0; attempt < 4 && font.pixelSize() > 1; ++attempt) {
        qreal widest = 0;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            QTextLayout layout(line, font);
            layout.beginLayout();
            const QTextLine laid = layout.createLine();
            layout.endLayout();
            widest = std::max(widest, laid.naturalTextWidth());
        }
        // A pixel to spare at each side for the ink that overhangs a glyph's advance.
        if (widest + 2 <= width) {
            break;
        }
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * (width - 2) / widest)));
    }
    return font;
}

} // namespace

TLabel::TLabel(TForm* Owner) : TControl(Owner, NewLabel()) {}

std::string TLabel::Caption() const {
    return AsLabel(Handle()).text().toStdString();
}

void TLabel::SetCaption(const std::string& caption) {
    AsLabel(Handle()).setText(QString::fromStdString(caption));
    FitFontToCaption();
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
    LabelWidget& label = AsLabelWidget(Handle());
    label.SetLineFont(ToQFont(ZoomedFont(font, Form().Zoom())));
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    label.setPalette(palette);
    FitFontToCaption();
    FitText();
}

void TLabel::SetShrinkToFit(bool shrink) {
    shrinkToFit_ = shrink;
    FitFontToCaption();
}

void TLabel::ApplyZoom(double zoom) {
    TControl::ApplyZoom(zoom);
    if (hasFont_) {
        AsLabelWidget(Handle()).SetLineFont(ToQFont(ZoomedFont(font_, zoom)));
    }
    FitFontToCaption();
    FitText();
}

// The label's own font, unless its caption wants another face (FontForText) or, shrinking to fit,
// a smaller size; without a font of its own, the form's.
void TLabel::FitFontToCaption() {
    if (!hasFont_) {
        FitInheritedFontTo(AsLabel(Handle()).text());
        return;
    }
    LabelWidget& label = AsLabelWidget(Handle());
    QFont wanted = FontForText(label.LineFont(), label.text());
    if (shrinkToFit_ && wanted.pixelSize() > 0) {
        wanted = FontThatFits(wanted, label.text(), label.contentsRect().width());
    }
    if (label.font() != wanted) {
        label.setFont(wanted);
    }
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
