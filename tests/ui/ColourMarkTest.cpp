// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPointF>
#include <QRegularExpression>
#include <QString>
#include <QWidget>

#include <map>
#include <string>
#include <vector>

#include "model/Palette.h"
#include "ui/ColourMark.h"
#include "vcl/Graphics.h"

namespace {

// A shape as points of the 16 x 16 grid the marks are drawn on: points it covers, and points
// it leaves bare, a unit or more from its edges. Each shape's points fit it and no other.
struct Shape {
    std::vector<QPointF> covered;
    std::vector<QPointF> bare;
};

const std::map<std::string, Shape> shapes{
    // The hole is what tells the ring from a disc.
    {"ring", {{{8, 2.5}, {2.5, 8}, {13.5, 8}, {8, 13.5}}, {{8, 8}, {7, 7}, {1, 1}, {15, 15}}}},
    {"square", {{{3, 3}, {13, 13}, {3, 13}, {8, 8}}, {{1, 8}, {15, 8}, {8, 1}, {8, 15}}}},
    {"triangle", {{{8, 4}, {8, 10}, {2, 14}, {14, 14}}, {{2, 4}, {14, 4}, {8, 15.6}, {1, 1}}}},
    {"diamond", {{{8, 8}, {8, 1.5}, {1.5, 8}, {5, 5}}, {{2, 2}, {14, 14}, {2, 14}, {14, 2}}}},
    {"heart", {{{4, 3}, {12, 3}, {8, 10}, {2, 5}}, {{8, 0.8}, {2, 13}, {14, 13}, {0.5, 0.5}}}},
    {"star", {{{8, 8}, {8, 2.5}, {2, 6.5}, {14, 6.5}}, {{8, 14.5}, {2, 2}, {14, 2}, {2, 11}}}},
    {"plus", {{{8, 1}, {1, 8}, {15, 8}, {8, 15}}, {{5, 5}, {11, 11}, {2, 14}, {14, 2}}}},
    {"hourglass", {{{8, 1}, {8, 15}, {8, 8}, {3, 1}}, {{2, 8}, {14, 8}, {0.5, 8}, {15.5, 8}}}},
};

// The one table of which shape marks which colour, by colour index; any other index is a white
// card.
const std::map<int, std::string> marks{
    {0, "ring"}, {1, "square"}, {2, "triangle"},  {3, "diamond"},   {4, "heart"},
    {5, "star"}, {6, "plus"},   {7, "hourglass"}, {8, "hourglass"}, {-1, "hourglass"},
};

constexpr int left = 8;
constexpr int top = 8;
constexpr int size = 64; // 4 pixels a unit

QImage Mark(int color) {
    QImage picture(size + 2 * left, size + 2 * top, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QWidget repaint;
    {
        TCanvas canvas(picture, repaint);
        DrawColourMark(canvas, color, clBlack, clWhite, left, top, size);
        canvas.Flush();
    }
    return picture;
}

bool Inked(const QImage& picture, QPointF unit) {
    const QPointF at = QPointF(left, top) + unit * (size / 16.0);
    return qGray(picture.pixel(at.toPoint())) < 128;
}

bool Fits(const QImage& picture, const Shape& shape) {
    for (const QPointF point : shape.covered) {
        if (!Inked(picture, point)) {
            return false;
        }
    }
    for (const QPointF point : shape.bare) {
        if (Inked(picture, point)) {
            return false;
        }
    }
    return true;
}

// Each colour's mark is drawn as the shape the table names, and as no other.
TEST(ColourMark, EachColourIsDrawnAsItsShapeAndNoOther) {
    for (const auto& [color, shape] : marks) {
        SCOPED_TRACE(std::string(CardColorName(color)) + " " + std::to_string(color));
        const QImage mark = Mark(color);
        std::string fitting;
        for (const auto& [name, points] : shapes) {
            if (Fits(mark, points)) {
                fitting += fitting.empty() ? name : ", " + name;
            }
        }
        EXPECT_EQ(fitting, shape);
    }
}

QString Section(const QString& text, const QString& from, const QString& to) {
    const qsizetype begin = text.indexOf(from);
    const qsizetype end = text.indexOf(to, begin + from.size());
    return begin < 0 || end < 0 ? QString() : text.mid(begin, end - begin);
}

QString Read(const char* path) {
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

std::map<std::string, std::string> OfTheEightColours() {
    std::map<std::string, std::string> table;
    for (int color = 0; color < 8; ++color) {
        table[CardColorName(color)] = marks.at(color);
    }
    return table;
}

// The README's table and the manual page's sentence give each colour the mark it is drawn with.
TEST(ColourMark, TheReadmeAndTheManualPageNameTheMarksDrawn) {
    std::map<std::string, std::string> readme;
    const QRegularExpression row(QStringLiteral(R"(^\| (\w+) \| (\w+) \| \| (\w+) \| (\w+) \|$)"),
                                 QRegularExpression::MultilineOption);
    const QString table = Section(Read(QUORVEL_README), QStringLiteral("\n## Colour marks\n"),
                                  QStringLiteral("\n## "));
    for (auto match = row.globalMatch(table); match.hasNext();) {
        const auto found = match.next();
        if (found.captured(1) == QLatin1String("colour")) {
            continue; // the heading
        }
        readme[found.captured(1).toStdString()] = found.captured(2).toStdString();
        readme[found.captured(3).toStdString()] = found.captured(4).toStdString();
    }
    EXPECT_EQ(readme, OfTheEightColours()) << "the README's table";

    std::map<std::string, std::string> manual;
    QString sentence = Section(Read(QUORVEL_MANUAL_PAGE), QStringLiteral(".SH \"COLOUR MARKS\""),
                               QStringLiteral("\n.PP"));
    sentence.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QRegularExpression named(QStringLiteral(R"(\ban? (\w+) for (\w+))"));
    for (auto match = named.globalMatch(sentence); match.hasNext();) {
        const auto found = match.next();
        manual[found.captured(2).toStdString()] = found.captured(1).toStdString();
    }
    EXPECT_EQ(manual, OfTheEightColours()) << "the manual page";
}

} // namespace
