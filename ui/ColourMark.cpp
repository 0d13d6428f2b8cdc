// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ui/ColourMark.h"

#include <array>
#include <vector>

namespace {

// The shapes are drawn on a grid of 16 x 16 units, which is the mark's size in pixels on a face
// of the designed size; they differ in outline, not only in size or turn, and cover about the
// same area so that none looks heavier.
constexpr int grid = 16;

using Shape = std::vector<TPoint>;

const std::array<Shape, 8>& Shapes() {
    // One shape a line.
    // clang-format off
    static const std::array<Shape, 8> shapes{{
        {}, // black: a ring, drawn as two ellipses
        {{2, 2}, {14, 2}, {14, 14}, {2, 14}},
        {{8, 1}, {16, 15}, {0, 15}},
        {{8, 0}, {16, 8}, {8, 16}, {0, 8}},
        {{8, 15}, {1, 8}, {0, 5}, {1, 2}, {4, 0}, {6, 0}, {8, 2}, {10, 0}, {12, 0}, {15, 2}, {16, 5}, {15, 8}},
        {{8, 0}, {10, 6}, {16, 6}, {11, 10}, {13, 15}, {8, 12}, {3, 15}, {5, 10}, {0, 6}, {6, 6}},
        {{6, 0}, {10, 0}, {10, 6}, {16, 6}, {16, 10}, {10, 10}, {10, 16}, {6, 16}, {6, 10}, {0, 10}, {0, 6}, {6, 6}},
        {{1, 0}, {15, 0}, {9, 8}, {15, 16}, {1, 16}, {7, 8}},
    }};
    // clang-format on
    return shapes;
}

int Scaled(int units, int size) {
    return (units * size + grid / 2) / grid;
}

} // namespace

void DrawColourMark(TCanvas& canvas, int colorIndex, TColor ink, TColor face, int left, int top,
                    int size) {
    const int shape = colorIndex >= 0 && colorIndex < 8 ? colorIndex : 7;
    canvas.Brush.Color = ink;
    canvas.Pen.Color = ink;
    if (shape == 0) {
        const auto circle = [&](int from, int to) {
            canvas.Ellipse(left + Scaled(from, size), top + Scaled(from, size),
                           left + Scaled(to, size), top + Scaled(to, size));
        };
        circle(0, 16);
        canvas.Brush.Color = face;
        canvas.Pen.Color = face;
        circle(5, 11);
        return;
    }
    std::array<TPoint, 12> points{};
    const Shape& outline = Shapes()[static_cast<std::size_t>(shape)];
    for (std::size_t i = 0; i < outline.size(); ++i) {
        points[i] = {left + Scaled(outline[i].X, size), top + Scaled(outline[i].Y, size)};
    }
    canvas.Polygon(std::span<const TPoint>(points.data(), outline.size()));
}
