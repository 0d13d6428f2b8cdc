#include "Graphics.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <algorithm>

QColor ToQColor(TColor color) {
    if (color == clBtnFace) {
        return QApplication::palette().color(QPalette::Button);
    }
    if (color == clWindowText) {
        return QApplication::palette().color(QPalette::WindowText);
    }
    return {static_cast<int>(color & 0xFFU), static_cast<int>((color >> 8U) & 0xFFU),
            static_cast<int>((color >> 16U) & 0xFFU)};
}

namespace {

int CellHeight(QFont font, int pixelSize) {
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).height();
}

} // namespace

QFont ToQFont(const TFont& font) {
    QFont result(QString::fromStdString(font.Name));
    if (font.Height < 0) {
        result.setPixelSize(-font.Height);
    } else if (font.Height > 0) {
        // A cell is taller than the em, so start from the em that would give a cell of the
        // asked height at the proportions of the em equal to it, then walk to the largest fit.
        const int asked = font.Height;
        const int cellAtAsked = CellHeight(result, asked);
        int size = std::max(1, asked * asked / std::max(1, cellAtAsked));
        while (size > 1 && CellHeight(result, size) > asked) {
            --size;
        }
        while (CellHeight(result, size + 1) <= asked) {
            ++size;
        }
        result.setPixelSize(size);
    }
    return result;
}

TCanvas::TCanvas(QImage& picture, QWidget& repaint) : picture_(picture), repaint_(repaint) {}

TCanvas::~TCanvas() = default;

const QFont& TCanvas::CurrentFont() const {
    if (!resolved_ || resolvedFor_.Name != Font.Name || resolvedFor_.Height != Font.Height) {
        resolved_ = std::make_unique<QFont>(ToQFont(Font));
        resolvedFor_ = Font;
    }
    return *resolved_;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    QPainter painter(&picture_);
    const QRect area(x1, y1, x2 - x1, y2 - y1);
    painter.fillRect(area, ToQColor(Brush.Color));
    // The one-pixel outline lies inside the area, on its outermost rows and columns.
    const QColor pen = ToQColor(Pen.Color);
    if (Pen.Color == Brush.Color) {
        painter.end();
        repaint_.update();
        return;
    }
    painter.fillRect(QRect(x1, y1, area.width(), 1), pen);
    painter.fillRect(QRect(x1, y2 - 1, area.width(), 1), pen);
    painter.fillRect(QRect(x1, y1, 1, area.height()), pen);
    painter.fillRect(QRect(x2 - 1, y1, 1, area.height()), pen);
    painter.end();
    repaint_.update();
}

int TCanvas::TextWidth(const std::string& text) const {
    return QFontMetrics(CurrentFont()).horizontalAdvance(QString::fromStdString(text));
}

int TCanvas::TextHeight(const std::string& /*text*/) const {
    return QFontMetrics(CurrentFont()).height();
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    const QString s = QString::fromStdString(text);
    const QFont& font = CurrentFont();
    const QFontMetrics metrics(font);
    QPainter painter(&picture_);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(s), metrics.height()),
                     ToQColor(Brush.Color));
    painter.setFont(font);
    painter.setPen(ToQColor(Font.Color));
    painter.drawText(QPoint(x, y + metrics.ascent()), s);
    painter.end();
    repaint_.update();
}
