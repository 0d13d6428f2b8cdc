// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class QColor;
class QFont;
class QImage;
class QString;
class QWidget;

// A colour as 0x00BBGGRR (low byte red). Values with the top bit set name a colour of the
// desktop's palette instead (clBtnFace, clWindowText).
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clBtnFace = 0x8000000F;

QColor ToQColor(TColor color);
// The colour's red, green and blue as 0x00BBGGRR, a palette colour looked up in the desktop's
// palette as it is now.
TColor ColorToRGB(TColor color);

// How far apart two colours stand for the eye, as the web's accessibility guidelines measure it:
// the ratio of their relative luminances, each plus 0.05, from 1 (the same) to 21 (black on
// white). Text wants 4.5 or more, the edges of shapes and focus marks 3.
double ContrastRatio(TColor a, TColor b);
double ContrastRatio(const QColor& a, const QColor& b);

// Height > 0 asks for a character cell (ascent plus descent) of that many pixels, Height < 0 for
// characters of that many pixels without internal leading, 0 for the desktop's default size.
struct TFont {
    std::string Name;
    int Height = 0;
    TColor Color = clWindowText;
};

// The Qt font for a TFont: the largest pixel size whose cell fits a positive height.
QFont ToQFont(const TFont& font);
// The font at a zoom: its height times the zoom, rounded, and at least a pixel.
TFont ZoomedFont(TFont font, double zoom);

// The font to draw a text in: `font` itself, unless its face draws letters of the text at the full
// width of an ideograph (as a Japanese face draws Cyrillic and Greek) or lacks some of them
// (Hangul, Arabic, Hebrew, Chinese characters outside Japanese use). Then a proportional sans of
// the desktop, or a face of those ideographs, comes first in its families, at the same size, so
// that every letter stands at its own width. A text of Latin letters alone is not looked into.
QFont FontForText(const QFont& font, const QString& text);

struct TBrush {
    TColor Color = clWhite;
};

// Always one pixel wide and solid.
struct TPen {
    TColor Color = clBlack;
};

// A point of a picture, in its logical pixels.
struct TPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const TPoint&) const = default;
};

class QPainter;
class QPointF;

// Pictures of texts drawn large, shared by the canvases of one form. Qt draws a glyph of up to 64
// device pixels from its glyph cache and fills a larger one as a path, at about five times the
// cost; a card's number is that large on a zoomed form or a dense screen. Drawn once on a picture
// of its own and copied from there after, it costs about what a small one does. The pictures of
// the last pixel density asked for are kept, a few dozen at most.
// The Qt fonts of the canvases' TFonts are resolved here once for all of them as well: the ten
// cards of a table ask for the same cell height, and each resolving measures several sizes of
// the face.
class TTextPictures {
public:
    TTextPictures();
    ~TTextPictures();
    TTextPictures(const TTextPictures&) = delete;
    TTextPictures& operator=(const TTextPictures&) = delete;

    // Whether a text in the font, at the density, is large enough to be drawn from a picture.
    static bool Wanted(const QFont& font, double ratio);
    // The text in the font and ink on a transparent picture at the density, of the text cell's
    // size and a device pixel more, with the cell's origin `phase` (a fraction of a device pixel)
    // in from the picture's top-left corner.
    const QImage& Picture(const QFont& font, const QString& text, const QColor& ink, double ratio,
                          const QPointF& phase);
    // ToQFont(font), from the fonts resolved before where it is one of them (name and height:
    // the colour is the painter's), a few dozen at most. The reference holds until the next
    // call.
    const QFont& Resolved(const TFont& font);

private:
    struct Entry;
    struct ResolvedEntry;
    std::vector<Entry> entries_;
    std::vector<ResolvedEntry> fonts_;
    double ratio_ = 0;
};

// Draws on an image's picture in the picture's own (logical) pixels. The brush, pen and font
// keep their values between calls. Successive drawing calls share one painter on the picture,
// which Flush ends: opening a painter costs about as much as filling the whole picture.
class TCanvas {
public:
    // picture is owned by the control; repaint is the widget shown with it; large texts are
    // drawn from the pictures of `large`, if given (its owner outlives the canvas).
    TCanvas(QImage& picture, QWidget& repaint, TTextPictures* large = nullptr);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TBrush Brush;
    TPen Pen;
    TFont Font;

    // Filled with the brush, outlined with the pen; the right and bottom edges are exclusive.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Filled with the brush, smoothed at the edges, which run through the points; the pen draws a
    // one-pixel outline on them when its colour differs. So a polygon of integer corners covers
    // whole pixels where its edges are straight, and stays sharp on a scaled screen, where the
    // picture has more pixels than its logical size.
    void Polygon(std::span<const TPoint> points);
    // The ellipse inside the box, right and bottom edges exclusive; drawn as Polygon is.
    void Ellipse(int x1, int y1, int x2, int y2);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;
    // (x, y) is the top-left of the text cell, whose background is filled with the brush colour.
    void TextOut(int x, int y, const std::string& text);

    // Ends the drawing in progress, so that the picture holds all that was drawn; the control
    // calls it before it shows the picture or replaces it.
    void Flush();

private:
    const QFont& CurrentFont() const;
    // The painter of the drawing in progress, begun on the first call after a flush, with the
    // state every call sets for itself reset.
    QPainter& Painter();

    std::unique_ptr<QPainter> painter_;

    QImage& picture_;
    QWidget& repaint_;
    TTextPictures* large_;
    // The Qt font of the last TFont used: resolving a cell height measures several sizes.
    mutable TFont resolvedFor_;
    mutable std::unique_ptr<QFont> resolved_;
    // The last text measured in that font and its width (negative for none): text is mostly
    // measured to be placed and then drawn, and measuring shapes it as drawing does.
    mutable std::string measuredText_;
    mutable int measuredWidth_ = -1;
};
