// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QLocale>
#include <QRawFont>
#include <QTextLayout>
#include <QWidget>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "FreeComponent.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"

namespace {

// Draws on an image's canvas, grabs the result as a picture and compares single pixels, then
// checks how font heights and colour values turn into Qt's own. Each canvas test gets a new 73 by
// 105 image on a form that is not shown. The order within a test matters: brush, pen and font are
// set before the call that draws or measures with them, and the picture is taken last because it
// is a copy. The font height and colour tests need no form and call the conversions directly.
class CanvasTest : public ::testing::Test {
protected:
    CanvasTest() : form(new TForm(Application)), image(new TImage(form.get())) {
        image->SetBounds(10, 20, 73, 105);
    }

    // Renders the widget without it being on screen. Pixel (0, 0) is the image's own corner, so
    // its position of (10, 20) on the form plays no part. Later drawing needs another call to be
    // seen.
    QImage Picture() const { return image->Handle()->grab().toImage(); }

    // Must stay declared before the image: members are initialised in this order, and the image is
    // constructed from form.get().
    std::unique_ptr<TForm, FreeComponent> form;
    TImage* image;
};

// QColor::rgb() gives an opaque value, so it compares directly with what pixel() returns for a
// fully painted pixel.
QRgb Rgb(TColor color) {
    return ToQColor(color).rgb();
}

TEST_F(CanvasTest, PictureIsMadeWhiteAtTheControlSizeOnFirstUse) {
    TCanvas* canvas = image->Canvas();
    EXPECT_EQ(canvas, image->Canvas());
    const QImage picture = Picture();
    ASSERT_EQ(picture.size(), QSize(73, 105));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(72, 104), qRgb(255, 255, 255));
}

TEST_F(CanvasTest, RectangleFillsWithTheBrushOutlinesWithThePenAndExcludesRightAndBottom) {
    TCanvas* canvas = image->Canvas();
    canvas->Brush.Color = clBlue;
    canvas->Pen.Color = clRed;
    // Covers columns 2 to 11 and rows 3 to 8, the outline included.
    canvas->Rectangle(2, 3, 12, 9);
    const QImage picture = Picture();
    EXPECT_EQ(picture.pixel(2, 3), Rgb(clRed));           // outline, top-left corner
    EXPECT_EQ(picture.pixel(11, 8), Rgb(clRed));          // outline, last pixel inside
    EXPECT_EQ(picture.pixel(5, 5), Rgb(clBlue));          // fill
    EXPECT_EQ(picture.pixel(12, 5), qRgb(255, 255, 255)); // right edge excluded
    EXPECT_EQ(picture.pixel(5, 9), qRgb(255, 255, 255));  // bottom edge excluded
    EXPECT_EQ(picture.pixel(1, 3), qRgb(255, 255, 255));
}

// A polygon with integer corners covers whole pixels along its straight edges, right and bottom
// exclusive as a rectangle's, and smooths its slanting ones; an ellipse stays inside its box.
TEST_F(CanvasTest, PolygonAndEllipseFillWithTheBrushInsideTheirOutlines) {
    TCanvas* canvas = image->Canvas();
    canvas->Brush.Color = clBlack;
    canvas->Pen.Color = clBlack;
    const TPoint square[] = {{2, 2}, {10, 2}, {10, 10}, {2, 10}};
    canvas->Polygon(square);
    // The slant runs from (20, 2) to (36, 18), where y is x - 18. So (21, 16) lies below it and is
    // filled, (34, 4) lies above it and stays white, and (28, 10) is on it.
    const TPoint triangle[] = {{20, 2}, {36, 18}, {20, 18}};
    canvas->Polygon(triangle);
    canvas->Ellipse(40, 2, 60, 22);
    const QImage picture = Picture();
    EXPECT_EQ(picture.pixel(2, 2), Rgb(clBlack));
    EXPECT_EQ(picture.pixel(9, 9), Rgb(clBlack));
    EXPECT_EQ(picture.pixel(10, 5), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(5, 10), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(1, 5), qRgb(255, 255, 255));
    EXPECT_EQ(picture.pixel(21, 16), Rgb(clBlack));
    EXPECT_EQ(picture.pixel(34, 4), qRgb(255, 255, 255));
    const int diagonal = qGray(picture.pixel(28, 10)); // on the slant: half covered
    // Black is 0 and white 255. The wide limits accept different smoothing but fail a pixel that
    // is left wholly black or white.
    EXPECT_GT(diagonal, 40);
    EXPECT_LT(diagonal, 215);
    EXPECT_EQ(picture.pixel(50, 12), Rgb(clBlack));
    EXPECT_EQ(picture.pixel(40, 2), qRgb(255, 255, 255)) << "a corner of the box";
    EXPECT_EQ(picture.pixel(60, 12), qRgb(255, 255, 255));
    EXPECT_NE(picture.pixel(40, 12), qRgb(255, 255, 255)) << "the ellipse reaches its box's side";
}

TEST_F(CanvasTest, RectangleOverTheWholePictureCoversEveryPixel) {
    TCanvas* canvas = image->Canvas();
    canvas->Brush.Color = clPurple;
    canvas->Pen.Color = clPurple;
    // With right and bottom excluded, the full width and height are needed to reach the last
    // pixel, (72, 104).
    canvas->Rectangle(0, 0, image->Width(), image->Height());
    const QImage picture = Picture();
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ASSERT_EQ(picture.pixel(x, y), Rgb(clPurple)) << x << "," << y;
        }
    }
}

TEST_F(CanvasTest, TextOutPutsTheCellAtXYOnTheBrushColourInTheFontColour) {
    TCanvas* canvas = image->Canvas();
    canvas->Brush.Color = clYellow;
    canvas->Font.Name = "Times New Roman";
    canvas->Font.Height = 52;
    canvas->Font.Color = clBlack;
    // Measured after the font is set, since these sizes bound the cell that the pixel loop checks.
    const int width = canvas->TextWidth("10");
    const int height = canvas->TextHeight("10");
    ASSERT_GT(width, 0);
    ASSERT_LE(height, 52);
    ASSERT_GE(height, 51);
    canvas->TextOut(5, 7, "10");

    const QImage picture = Picture();
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool inCell = x >= 5 && x < 5 + width && y >= 7 && y < 7 + height;
            const QRgb pixel = picture.pixel(x, y);
            if (!inCell) {
                ASSERT_EQ(pixel, qRgb(255, 255, 255)) << "outside the cell at " << x << "," << y;
            } else if (pixel != Rgb(clYellow)) {
                ++ink;
            }
        }
    }
    // Without this count, a yellow cell with no digits in it would pass.
    EXPECT_GT(ink, 100) << "the digits were drawn inside their cell";
}

TEST_F(CanvasTest, TextWidthMeasuresExactlyTheString) {
    TCanvas* canvas = image->Canvas();
    canvas->Font.Name = "Times New Roman";
    canvas->Font.Height = 52;
    EXPECT_EQ(canvas->TextWidth(""), 0);
    EXPECT_GT(canvas->TextWidth("10"), canvas->TextWidth("1"));
}

// The canvas keeps the last width it measured; a new font or text must be measured afresh.
TEST_F(CanvasTest, TextWidthFollowsTheFontAndTheText) {
    TCanvas* canvas = image->Canvas();
    canvas->Font.Name = "Times New Roman";
    canvas->Font.Height = 52;
    const int large = canvas->TextWidth("10");
    // Only the height changes while the text stays "10", so a width remembered by its text alone
    // would still be the large one.
    canvas->Font.Height = 20;
    const int small = canvas->TextWidth("10");
    EXPECT_LT(small, large);
    EXPECT_EQ(small,
              QFontMetrics(ToQFont({"Times New Roman", 20, clBlack})).horizontalAdvance("10"));
    EXPECT_LT(canvas->TextWidth("1"), small);
    canvas->Font.Name = "ＭＳ Ｐゴシック";
    EXPECT_EQ(canvas->TextWidth("10"),
              QFontMetrics(ToQFont({"ＭＳ Ｐゴシック", 20, clBlack})).horizontalAdvance("10"));
}

// A positive height is the cell height: the largest size whose ascent plus descent fits.
TEST(FontHeight, PositiveHeightIsTheLargestCellThatFits) {
    for (const char* name : {"Times New Roman", "ＭＳ Ｐゴシック"}) {
        for (const int asked : {8, 12, 20, 33, 52, 80}) {
            SCOPED_TRACE(::testing::Message() << name << " " << asked);
            QFont font = ToQFont({name, asked, clBlack});
            EXPECT_LE(QFontMetrics(font).height(), asked);
            EXPECT_GE(QFontMetrics(font).height(), asked - 1);
            // One pixel size more must overflow the asked height, which proves that no larger size
            // would have fitted.
            font.setPixelSize(font.pixelSize() + 1);
            EXPECT_GT(QFontMetrics(font).height(), asked);
        }
    }
}

TEST(FontHeight, NegativeHeightIsTheCharacterHeightWithoutLeading) {
    // The number without its sign becomes the pixel size directly, with no fitting to ascent plus
    // descent.
    EXPECT_EQ(ToQFont({"ＭＳ Ｐゴシック", -43, clBlack}).pixelSize(), 43);
    EXPECT_EQ(ToQFont({"ＭＳ Ｐゴシック", -12, clBlack}).pixelSize(), 12);
}

TEST(FontHeight, GameFacesResolveToTheirMetricCompatibleFaces) {
    // QFontInfo reports the face that was really matched, where QFont would only repeat the
    // requested name. The test therefore depends on these faces being installed.
    EXPECT_EQ(QFontInfo(ToQFont({"Times New Roman", 52, clBlack})).family(),
              QStringLiteral("Liberation Serif"));
    EXPECT_EQ(QFontInfo(ToQFont({"ＭＳ Ｐゴシック", -12, clBlack})).family(),
              QStringLiteral("IPAPGothic"));
}

// The faces a text is drawn in when drawn in its font for text: what each glyph of it came from.
std::set<std::string> FacesDrawing(const QFont& font, const QString& text) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    std::set<std::string> faces;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        faces.insert(run.rawFont().familyName().toLower().toStdString());
    }
    return faces;
}

struct TextFontCase {
    const char* name;
    const char* face;
    const char* text;
    std::set<std::string> drawnIn; // the faces its glyphs come from, in lower case
    bool sameFont;                 // the font for text is the font itself
};

void PrintTo(const TextFontCase& row, std::ostream* out) {
    *out << row.name;
}

class FontForTextTest : public ::testing::TestWithParam<TextFontCase> {};

// The window's Japanese Gothic keeps Latin and Japanese; letters it draws full-width (Cyrillic,
// Greek) or lacks (Ukrainian's і, Arabic, Hebrew) come from the proportional sans, the Hangul and
// the Chinese characters it lacks from a face that has them, each text at the size of its font.
TEST_P(FontForTextTest, DrawsEveryLetterInAFaceOfItsOwnWidth) {
    const TextFontCase& row = GetParam();
    const QStringList installed = QFontDatabase::families();
    for (const std::string& face : row.drawnIn) {
        if (!installed.contains(QString::fromStdString(face), Qt::CaseInsensitive)) {
            GTEST_SKIP() << face << " is not installed";
        }
    }
    const QFont font = ToQFont({row.face, -43, clBlack});
    const QString text = QString::fromUtf8(row.text);
    const QFont forText = FontForText(font, text);
    EXPECT_EQ(FacesDrawing(forText, text), row.drawnIn);
    EXPECT_EQ(forText.pixelSize(), 43);
    EXPECT_EQ(forText == font, row.sameFont);
}

const TextFontCase textFontCases[] = {
    {"English", "ＭＳ Ｐゴシック", "Your move", {"ipapgothic"}, true},
    {"LatinWithAccents", "ＭＳ Ｐゴシック", "Égalité, à bientôt", {"ipapgothic"}, true},
    {"Japanese", "ＭＳ Ｐゴシック", "ゲームセット\nあなたの勝ち！", {"ipapgothic"}, true},
    {"JapaneseKanjiAlone", "ＭＳ Ｐゴシック", "準備完了", {"ipapgothic"}, true},
    {"Russian", "ＭＳ Ｐゴシック", "Ваш ход", {"dejavu sans"}, false},
    {"Ukrainian", "ＭＳ Ｐゴシック", "Ваш хід", {"dejavu sans"}, false},
    {"Greek", "ＭＳ Ｐゴシック", "Η σειρά σας", {"dejavu sans"}, false},
    {"Arabic", "ＭＳ Ｐゴシック", "انتهت المباراة", {"dejavu sans"}, false},
    {"Hebrew", "ＭＳ Ｐゴシック", "סוף המשחק", {"dejavu sans"}, false},
    {"Korean", "ＭＳ Ｐゴシック", "당신의 차례", {"wenquanyi micro hei"}, false},
    {"ChineseTheFaceLacks", "ＭＳ Ｐゴシック", "准备就绪", {"wenquanyi micro hei"}, false},
    {"GreekAndHangul",
     "ＭＳ Ｐゴシック",
     "Ωμέγα 한글",
     {"dejavu sans", "wenquanyi micro hei"},
     false},
    {"CyrillicInAProportionalFace", "DejaVu Sans", "Щит и жёлудь", {"dejavu sans"}, true},
};

INSTANTIATE_TEST_SUITE_P(Texts, FontForTextTest, ::testing::ValuesIn(textFontCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A Chinese reader's ideographs all come from a Chinese face, even those the Japanese window face
// has, so that no Chinese text is drawn partly in Japanese glyph forms; a Japanese one keeps the
// window's face.
TEST(FontForText, ChineseIdeographsInAChineseFace) {
    if (!QFontDatabase::families().contains(QStringLiteral("WenQuanYi Micro Hei"))) {
        GTEST_SKIP() << "WenQuanYi Micro Hei is not installed";
    }
    const QLocale before;
    const QFont font = ToQFont({"ＭＳ Ｐゴシック", -43, clBlack});
    const QString text = QStringLiteral("準備完了");
    const struct {
        const char* locale;
        std::set<std::string> drawnIn;
    } rows[] = {{"zh_TW", {"wenquanyi micro hei"}},
                {"zh_CN", {"wenquanyi micro hei"}},
                {"ja", {"ipapgothic"}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(row.locale)));
        EXPECT_EQ(FacesDrawing(FontForText(font, text), text), row.drawnIn);
    }
    QLocale::setDefault(before);
}

TEST(Colors, TColorIsLowByteRed) {
    EXPECT_EQ(ToQColor(clRed), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(clBlue), QColor(0, 0, 255));
    // Three different bytes show the whole order: 0x56 is red, 0x34 green and 0x12 blue. Purple
    // could not reveal a swap, as its red and blue are equal.
    EXPECT_EQ(ToQColor(0x00123456), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(ToQColor(clPurple), QColor(128, 0, 128));
}

// The fonts the canvases of a form share are each TFont's own, told apart by name and height
// (the colour is the painter's), also once more have been resolved than are kept.
TEST(TextPictures, ResolvedFontsAreEachFontsOwn) {
    TTextPictures pictures;
    std::vector<TFont> asked{{"Times New Roman", 52},
                             {"Times New Roman", 30},
                             {"ＭＳ Ｐゴシック", 52},
                             {"Times New Roman", -12},
                             {"Times New Roman", 52, clRed}};
    for (int height = 10; height < 50; ++height) {
        asked.push_back({"Times New Roman", height});
    }
    asked.push_back({"ＭＳ Ｐゴシック", 52});
    for (const TFont& font : asked) {
        SCOPED_TRACE(font.Name + " " + std::to_string(font.Height));
        const QFont resolved = pictures.Resolved(font);
        EXPECT_EQ(resolved, ToQFont(font));
        EXPECT_EQ(resolved.families(), ToQFont(font).families());
    }
}

} // namespace
