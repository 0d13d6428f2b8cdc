// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "model/Palette.h"
#include "ui/FacePainting.h"
#include "vcl/Graphics.h"

namespace {

QImage Painted(const FaceStyle& style) {
    QImage picture(73, 105, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QWidget repaint;
    TCanvas canvas(picture, repaint);
    PaintFace(canvas, picture.width(), picture.height(), 1, 7, style);
    canvas.Flush();
    return picture;
}

QRgb Rgb(TColor color) {
    return ToQColor(color).rgb();
}

// The face follows the style it is given and nothing else: the marks, and the outline that a blue
// face needs on a dark window but not on a light one, marked or plain, come from the style alone,
// whatever form (here none) the canvas belongs to.
TEST(FacePaintingTest, TheStyleGivenDecidesTheMarkAndTheOutline) {
    const QRgb blue = Rgb(CardFaceColor(1));
    const QRgb white = Rgb(clWhite);
    const struct {
        const char* name;
        FaceStyle style;
        QRgb corner; // the face's top-left pixel: its outline, or the face where it has none
        QRgb mark;   // a pixel inside the blue card's mark, a square, when there is one
    } cases[] = {
        {"plain, light window", {false, clBtnFace}, blue, blue},
        {"plain, white window", {false, clWhite}, blue, blue},
        {"plain, dark window", {false, clBlack}, white, blue},
        {"marked, light window", {true, clBtnFace}, blue, white},
        {"marked, dark window", {true, clBlack}, white, white},
    };
    const QImage plain = Painted({false, clBtnFace});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage face = Painted(c.style);
        EXPECT_EQ(face.pixel(0, 0), c.corner);
        EXPECT_EQ(face.pixel(14, 14), c.mark);
        EXPECT_EQ(face.pixel(36, 95), blue) << "the face's own colour";
        if (!c.style.colourMarks && c.corner == blue) {
            EXPECT_EQ(face, plain) << "a plain face its window leaves alone is the same on each";
        }
    }
}

} // namespace
