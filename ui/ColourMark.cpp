// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ui/ColourMark.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace {

// The shapes are drawn on a grid of 16 x 16 units, which is the mark's size in pixels on a face
// of the designed size; they differ in outline, not only in size or turn, and cover about the
// same area so that none looks heavier.
constexpr int grid = 16;

enum class Kind {
    ring,    // a disc with a round hole; its points are the boxes of the disc and of the hole
    polygon, // filled; its points are the corners
};

struct MarkShape {
    std::string_view colour; // as the palette names it
    Kind kind;
    std::span<const TPoint> points;
};

// The outlines on the grid, one shape a line.
// clang-format off
constexpr TPoint ring[] = {{0, 0}, {16, 16}, {5, 5}, {11, 11}};
constexpr TPoint square[] = {{2, 2}, {14, 2}, {14, 14}, {2, 14}};
constexpr TPoint triangle[] = {{8, 1}, {16, 15}, {0, 15}};
constexpr TPoint diamond[] = {{8, 0}, {16, 8}, {8, 16}, {0, 8}};
constexpr TPoint heart[] = {{8, 15}, {1, 8}, {0, 5}, {1, 2}, {4, 0}, {6, 0}, {8, 2}, {10, 0}, {12, 0}, {15, 2}, {16, 5}, {15, 8}};
constexpr TPoint star[] = {{8, 0}, {10, 6}, {16, 6}, {11, 10}, {13, 15}, {8, 12}, {3, 15}, {5, 10}, {0, 6}, {6, 6}};
constexpr TPoint plus[] = {{6, 0}, {10, 0}, {10, 6}, {16, 6}, {16, 10}, {10, 10}, {10, 16}, {6, 16}, {6, 10}, {0, 10}, {0, 6}, {6, 6}};
constexpr TPoint hourglass[] = {{1, 0}, {15, 0}, {9, 8}, {15, 16}, {1, 16}, {7, 8}};
// clang-format on

// Which colour has which shape, by colour index, in the palette's order.
constexpr std::array<MarkShape, 8> markShapes{{
    {"black", Kind::ring, ring},
    {"blue", Kind::polygon, square},
    {"lime", Kind::polygon, triangle},
    {"aqua", Kind::polygon, diamond},
    {"red", Kind::polygon, heart},
    {"purple", Kind::polygon, star},
    {"yellow", Kind::polygon, plus},
    {"white", Kind::polygon, hourglass},
}};

// The most corners of any shape: the room the scaled polygon takes on the stack.
constexpr std::size_t mostCorners = 12;
static_assert(std::ranges::all_of(markShapes,
                                  [](const MarkShape& shape) {
                                      return shape.points.size() <= mostCorners;
                                  }),
              "a shape has more corners than the scaled polygon holds");

int Scaled(int units, int size) {
    return (units * size + grid / 2) / grid;
}

} // namespace

void DrawColourMark(TCanvas& canvas, int colorIndex, TColor ink, TColor face, int left, int top,
                    int size) {
    const MarkShape& shape =
        markShapes[colorIndex >= 0 && colorIndex < 8 ? static_cast<std::size_t>(colorIndex) : 7];
    const auto at = [&](TPoint unit) {
        return TPoint{left + Scaled(unit.X, size), top + Scaled(unit.Y, size)};
    };
    canvas.Brush.Color = ink;
    canvas.Pen.Color = ink;
    if (shape.kind == Kind::ring) {
        const auto circle = [&](TPoint from, TPoint to) {
            const TPoint a = at(from);
            const TPoint b = at(to);
            canvas.Ellipse(a.X, a.Y, b.X, b.Y);
        };
        circle(shape.points[0], shape.points[1]);
        canvas.Brush.Color = face;
        canvas.Pen.Color = face;
        circle(shape.points[2], shape.points[3]);
        return;
    }
    std::array<TPoint, mostCorners> points{};
    std::ranges::transform(shape.points, points.begin(), at);
    canvas.Polygon(std::span<const TPoint>(points.data(), shape.points.size()));
}
