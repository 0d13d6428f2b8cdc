// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "Graphics.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPalette>
#include <QPen>
#include <QPolygon>
#include <QRawFont>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>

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

TColor ColorToRGB(TColor color) {
    const QColor rgb = ToQColor(color);
    return static_cast<TColor>(rgb.red()) | (static_cast<TColor>(rgb.green()) << 8U) |
           (static_cast<TColor>(rgb.blue()) << 16U);
}

namespace {

// A colour's relative luminance: its channels linearised from sRGB and weighted.
double Luminance(const QColor& color) {
    const auto linear = [](int channel) {
        const double value = channel / 255.0;
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) +
           0.0722 * linear(color.blue());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double first = Luminance(a);
    const double second = Luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

double ContrastRatio(TColor a, TColor b) {
    return ContrastRatio(ToQColor(a), ToQColor(b));
}

namespace {

// The cell as QFontMetrics::height() gives it: ascent and descent are rounded apart.
int CellHeight(const QRawFont& face) {
    return qRound(face.ascent()) + qRound(face.descent());
}

int CellHeight(QFont font, int pixelSize) {
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).height();
}

// The largest pixel size whose cell fits the asked height, walking from start.
template <class Cell> int LargestFit(int asked, int start, const Cell& cell) {
    int size = std::max(1, start);
    while (size > 1 && cell(size) > asked) {
        --size;
    }
    while (cell(size + 1) <= asked) {
        ++size;
    }
    return size;
}

// Every size measured through a QFont is loaded as a font engine of its own, set up through a
// fontconfig match of its rendering settings: each costs about as much as drawing all ten cards
// of a deal. So only the guess is loaded; the sizes around it are measured on that loaded face
// scaled in place (QRawFont), which keeps its rendering settings. A Latin face's cell is about 1.1
// em, so the guess is mostly the size chosen, and the size chosen is loaded anyway, to be drawn.
// Should the scaled face disagree with the loaded one at the chosen size, every size is loaded
// instead.
int FittingPixelSize(QFont font, int asked) {
    const int guess = std::max(1, (asked * 10 + 5) / 11);
    font.setPixelSize(guess);
    QRawFont face = QRawFont::fromFont(font);
    if (face.isValid()) {
        const auto scaledCell = [&face](int pixelSize) {
            face.setPixelSize(pixelSize);
            return CellHeight(face);
        };
        const int size = LargestFit(asked, guess, scaledCell);
        if (CellHeight(font, size) == scaledCell(size)) {
            return size;
        }
    }
    return LargestFit(asked, guess, [&font](int pixelSize) { return CellHeight(font, pixelSize); });
}

// A family the desktop lacks but the application substitutes (the game's Japanese Gothic) is
// asked for by its substitutes at once. Asked for by its own name, Qt would first fail to find
// it and then sort every installed font into fontconfig's fallback list for that name before it
// tried the substitutes, which alone costs about 3 % of a start-up. The face found is the same.
QFont NamedFont(const std::string& name) {
    const QString family = QString::fromStdString(name);
    QFont font(family);
    const QStringList substitutes = QFont::substitutes(family);
    // The list of installed families, not QFontDatabase::hasFamily: that also resolves aliases
    // through fontconfig, which costs a tenth of the start-up.
    if (!substitutes.isEmpty() &&
        !QFontDatabase::families().contains(family, Qt::CaseInsensitive)) {
        font.setFamilies(substitutes);
    }
    return font;
}

} // namespace

QFont ToQFont(const TFont& font) {
    QFont result = NamedFont(font.Name);
    if (font.Height < 0) {
        result.setPixelSize(-font.Height);
    } else if (font.Height > 0) {
        result.setPixelSize(FittingPixelSize(result, font.Height));
    }
    return result;
}

TFont ZoomedFont(TFont font, double zoom) {
    if (font.Height != 0 && zoom != 1.0) {
        const int height = std::max(1, static_cast<int>(std::lround(std::abs(font.Height) * zoom)));
        font.Height = font.Height < 0 ? -height : height;
    }
    return font;
}

namespace {

// What a character asks of a face beyond its glyph. Latin, digits and punctuation are the face's
// own. Ideographs, kana and Hangul are as wide as the em in every face: any face that has them
// will do. The letters of every other script have widths of their own, which a face made for
// ideographs may not keep.
enum class Need { own, glyph, ownWidth };

Need NeedOf(char32_t character) {
    switch (QChar::script(character)) {
    case QChar::Script_Common:
    case QChar::Script_Inherited:
    case QChar::Script_Latin:
    case QChar::Script_Unknown:
        return Need::own;
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
    case QChar::Script_Yi:
        return Need::glyph;
    default:
        return Need::ownWidth;
    }
}

// Where the face falls short of what the characters of a text ask.
struct Shortfalls {
    bool letters = false;    // a letter missing, or the letters drawn as wide as ideographs
    bool ideographs = false; // an ideograph missing
};

// A full-width letter takes exactly the em, as an ideograph does. Proportional letters differ in
// width, and a wide one (Ж, Щ) may even pass the em, so only letters that all take the em are
// taken for full-width.
bool FullWidth(const QRawFont& face, char32_t letter) {
    const QList<QPointF> advances =
        face.advancesForGlyphIndexes(face.glyphIndexesForString(QString::fromUcs4(&letter, 1)));
    return !advances.isEmpty() &&
           std::abs(advances.front().x() - face.pixelSize()) < 0.01 * face.pixelSize();
}

Shortfalls ShortfallsOf(const QFont& font, const QString& text) {
    Shortfalls found;
    QRawFont face;
    bool allFullWidth = true;
    bool anyLetter = false;
    // The window's face is Japanese and draws ideographs in their Japanese forms: a Chinese reader
    // gets every ideograph from a Chinese face, so that no text mixes the two.
    const bool chinese = QLocale().language() == QLocale::Chinese;
    for (const char32_t character : text.toUcs4()) {
        const Need need = NeedOf(character);
        if (need == Need::own) {
            continue;
        }
        if (need == Need::glyph && chinese && QChar::script(character) == QChar::Script_Han) {
            found.ideographs = true;
            continue;
        }
        if (!face.isValid()) {
            face = QRawFont::fromFont(font);
            if (!face.isValid()) {
                return {};
            }
        }
        if (!face.supportsCharacter(character)) {
            (need == Need::glyph ? found.ideographs : found.letters) = true;
        } else if (need == Need::ownWidth) {
            anyLetter = true;
            allFullWidth = allFullWidth && FullWidth(face, character);
        }
    }
    found.letters = found.letters || (anyLetter && allFullWidth);
    return found;
}

} // namespace

QFont FontForText(const QFont& font, const QString& text) {
    // Below U+0370 every character is Latin, a mark or punctuation: English costs one pass.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x0370; })) {
        return font;
    }
    const Shortfalls shortfalls = ShortfallsOf(font, text);
    if (!shortfalls.letters && !shortfalls.ideographs) {
        return font;
    }
    // The letters' faces first, so that in a text of both the letters are drawn by the sans and
    // the ideographs, which it lacks, by the next.
    QStringList wanted;
    if (shortfalls.letters) {
        wanted << QStringLiteral("DejaVu Sans") << QStringLiteral("Liberation Sans");
    }
    if (shortfalls.ideographs) {
        wanted << QStringLiteral("WenQuanYi Micro Hei") << QStringLiteral("Noto Sans CJK SC");
    }
    // Only installed faces: a family the desktop lacks sends Qt to fontconfig for its aliases.
    const QStringList installed = QFontDatabase::families();
    QStringList families;
    for (const QString& family : wanted) {
        if (installed.contains(family, Qt::CaseInsensitive)) {
            families << family;
        }
    }
    if (families.isEmpty()) {
        return font;
    }
    QFont result = font;
    result.setFamilies(families + font.families());
    return result;
}

struct TTextPictures::Entry {
    QFont font;
    QString text;
    QRgb ink;
    QPoint phase; // in 64ths of a device pixel
    QImage picture;
};

struct TTextPictures::ResolvedEntry {
    std::string name;
    int height;
    QFont font;
};

TTextPictures::TTextPictures() = default;
TTextPictures::~TTextPictures() = default;

bool TTextPictures::Wanted(const QFont& font, double ratio) {
    constexpr int largestCachedGlyph = 64; // Qt's own limit
    return font.pixelSize() * ratio > largestCachedGlyph;
}

const QFont& TTextPictures::Resolved(const TFont& font) {
    for (const ResolvedEntry& entry : fonts_) {
        if (entry.height == font.Height && entry.name == font.Name) {
            return entry.font;
        }
    }
    // Enough for every zoom a session goes through; beyond that the oldest are resolved again.
    constexpr std::size_t kept = 32;
    if (fonts_.size() >= kept) {
        fonts_.erase(fonts_.begin());
    }
    fonts_.push_back({font.Name, font.Height, ToQFont(font)});
    return fonts_.back().font;
}

const QImage& TTextPictures::Picture(const QFont& font, const QString& text, const QColor& ink,
                                     double ratio, const QPointF& phase) {
    // Enough for the ten numbers in both inks of a card, and the odd other text.
    constexpr std::size_t kept = 48;
    if (ratio != ratio_ || entries_.size() >= kept) {
        entries_.clear();
        ratio_ = ratio;
    }
    const QPoint step(qRound(phase.x() * 64), qRound(phase.y() * 64));
    for (const Entry& entry : entries_) {
        if (entry.text == text && entry.ink == ink.rgb() && entry.phase == step &&
            entry.font == font) {
            return entry.picture;
        }
    }
    const QFontMetrics metrics(font);
    const QSize cell(metrics.horizontalAdvance(text), metrics.height());
    QImage picture((QSizeF(cell) * ratio).toSize() + QSize(2, 2),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(QPointF(phase.x() / ratio, phase.y() / ratio + metrics.ascent()), text);
    }
    entries_.push_back({font, text, ink.rgb(), step, std::move(picture)});
    return entries_.back().picture;
}

TCanvas::TCanvas(QImage& picture, QWidget& repaint, TTextPictures* large)
    : picture_(picture), repaint_(repaint), large_(large) {}

TCanvas::~TCanvas() = default;

QPainter& TCanvas::Painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&picture_);
        // Qt 6.4's painter scales a picture's logical pixels to its own only for a density of 1
        // or more, later ones for any: a picture of fewer pixels than its logical size (a table
        // shown below its designed size) is scaled here where the painter has not, so that all
        // is drawn where the layout places it.
        if (const qreal ratio = picture_.devicePixelRatio();
            ratio < 1.0 && !qFuzzyCompare(painter_->deviceTransform().m11(), ratio)) {
            painter_->scale(ratio, ratio);
        }
        repaint_.update();
    }
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(Qt::NoBrush);
    return *painter_;
}

void TCanvas::Flush() {
    painter_.reset();
}

const QFont& TCanvas::CurrentFont() const {
    if (!resolved_ || resolvedFor_.Name != Font.Name || resolvedFor_.Height != Font.Height) {
        resolved_ =
            std::make_unique<QFont>(large_ != nullptr ? large_->Resolved(Font) : ToQFont(Font));
        resolvedFor_ = Font;
        measuredWidth_ = -1;
    }
    return *resolved_;
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    QPainter& painter = Painter();
    const QRect area(x1, y1, x2 - x1, y2 - y1);
    painter.fillRect(area, ToQColor(Brush.Color));
    // The one-pixel outline lies inside the area, on its outermost rows and columns.
    if (Pen.Color == Brush.Color) {
        return;
    }
    const QColor pen = ToQColor(Pen.Color);
    painter.fillRect(QRect(x1, y1, area.width(), 1), pen);
    painter.fillRect(QRect(x1, y2 - 1, area.width(), 1), pen);
    painter.fillRect(QRect(x1, y1, 1, area.height()), pen);
    painter.fillRect(QRect(x2 - 1, y1, 1, area.height()), pen);
}

namespace {

// A painter for a smoothed shape in the brush, outlined in the pen only when that differs.
void SetUpShape(QPainter& painter, const TBrush& brush, const TPen& pen) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(ToQColor(brush.Color));
    if (pen.Color == brush.Color) {
        painter.setPen(Qt::NoPen);
    } else {
        painter.setPen(QPen(ToQColor(pen.Color), 1));
    }
}

} // namespace

void TCanvas::Polygon(std::span<const TPoint> points) {
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const TPoint& point : points) {
        polygon.append(QPoint(point.X, point.Y));
    }
    QPainter& painter = Painter();
    SetUpShape(painter, Brush, Pen);
    painter.drawPolygon(polygon);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    QPainter& painter = Painter();
    SetUpShape(painter, Brush, Pen);
    painter.drawEllipse(QRect(x1, y1, x2 - x1, y2 - y1));
}

int TCanvas::TextWidth(const std::string& text) const {
    const QFont& font = CurrentFont();
    if (measuredWidth_ < 0 || text != measuredText_) {
        measuredWidth_ = QFontMetrics(font).horizontalAdvance(QString::fromStdString(text));
        measuredText_ = text;
    }
    return measuredWidth_;
}

int TCanvas::TextHeight(const std::string& /*text*/) const {
    return QFontMetrics(CurrentFont()).height();
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    const int width = TextWidth(text);
    const QFont& font = CurrentFont();
    const QFontMetrics metrics(font);
    QPainter& painter = Painter();
    painter.fillRect(QRect(x, y, width, metrics.height()), ToQColor(Brush.Color));
    const double ratio = picture_.devicePixelRatio();
    if (large_ != nullptr && TTextPictures::Wanted(font, ratio)) {
        // Copied at whole device pixels, with the text drawn as far in as the cell falls between
        // them, so that it lands where it would have been drawn.
        const QPointF device(x * ratio, y * ratio);
        const QPointF whole(std::floor(device.x()), std::floor(device.y()));
        painter.drawImage(whole / ratio,
                          large_->Picture(font, QString::fromStdString(text), ToQColor(Font.Color),
                                          ratio, device - whole));
        return;
    }
    painter.setFont(font);
    painter.setPen(ToQColor(Font.Color));
    painter.drawText(QPoint(x, y + metrics.ascent()), QString::fromStdString(text));
}
