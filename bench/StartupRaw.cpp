// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "FirstPaint.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <array>

#include "ui/Unit2.h" // the window's designed size alone: none of the game is linked

// The game's first frame drawn with plain Qt and none of the game: the window of the game's size
// in its Gothic, five and five card faces with their numbers in the cards' serif, the centre label
// at 43 pixels and the OK button, disabled as at the start, with its check mark stroked as the
// game strokes it. What the game costs beyond this is the game's own; what this
// costs beyond the bare window is the toolkit's price of the fonts and the pictures.
namespace {

struct Face {
    int x;
    int y;
    QColor face;
    QColor ink;
    int number;
};

// A deal as the game might show it: the eight colours, numbers of one and two digits.
const std::array<Face, 10> faces{{
    {72, 56, Qt::black, Qt::white, 7},
    {152, 56, Qt::blue, Qt::black, 10},
    {232, 56, Qt::green, Qt::black, 3},
    {312, 56, Qt::cyan, Qt::black, 9},
    {392, 56, Qt::red, Qt::black, 1},
    {80, 280, QColor(128, 0, 128), Qt::black, 4},
    {160, 280, Qt::yellow, Qt::black, 6},
    {240, 280, Qt::white, Qt::black, 2},
    {320, 280, Qt::red, Qt::black, 8},
    {400, 280, Qt::blue, Qt::black, 5},
}};

constexpr int cardWidth = 73;
constexpr int cardHeight = 105;

// The game picks the largest serif whose cell fits half the card (52 pixels): 47 pixels here.
constexpr int cardPixels = 47;

// The check mark in the button's two states, at twice the pixels it is shown on.
QPixmap Tick(const QColor& outline, const QColor& core) {
    QPixmap pixmap(32, 32);
    pixmap.setDevicePixelRatio(2.0);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(2.0, 8.5);
    tick.lineTo(6.0, 12.5);
    tick.lineTo(14.0, 3.5);
    painter.strokePath(tick, QPen(outline, 4.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(tick, QPen(core, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    return pixmap;
}

class Table : public QWidget {
protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        QFont serif(QStringLiteral("Liberation Serif"));
        serif.setPixelSize(cardPixels);
        painter.setFont(serif);
        const QFontMetrics metrics(serif);
        for (const Face& card : faces) {
            const QRect box(card.x, card.y, cardWidth, cardHeight);
            painter.fillRect(box, card.face);
            painter.setPen(card.ink);
            painter.drawText(box, Qt::AlignCenter, QString::number(card.number));
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    StartupPhases phases;
    phases.Mark("main");
    const QApplication application(argc, argv);
    phases.Mark("application");
    const QString gothic = QStringLiteral("ＭＳ Ｐゴシック");
    QFont::insertSubstitutions(gothic,
                               {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
    Table window;
    window.resize(designedClientWidth, designedClientHeight);
    QFont windowFont(gothic);
    windowFont.setPixelSize(12);
    window.setFont(windowFont);
    auto* label = new QLabel(QStringLiteral("Ready"), &window);
    label->setGeometry(72, 176, 393, 97);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont labelFont(gothic);
    labelFont.setPixelSize(43);
    label->setFont(labelFont);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->setGeometry(80, 396, 393, 33);
    QIcon tick;
    tick.addPixmap(Tick(QColor(0, 80, 0), QColor(0, 176, 0)), QIcon::Normal);
    tick.addPixmap(Tick(QColor(128, 128, 128), QColor(240, 240, 240)), QIcon::Disabled);
    button->setIcon(tick);
    button->setEnabled(false);
    phases.Mark("window");
    const FirstPaintProbe probe(window, &phases);
    window.show();
    return QApplication::exec();
}
