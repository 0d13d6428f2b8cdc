// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "ui/Unit2.h" // the window's designed size alone: none of the game is linked

// The floor for start-up: a bare Qt Widgets window of the game window's size with one label and
// one button where the game has its centre label and OK button, in the toolkit's default font.
int main(int argc, char** argv) {
    StartupPhases phases;
    phases.Mark("main");
    const QApplication application(argc, argv);
    phases.Mark("application");
    QWidget window;
    window.resize(designedClientWidth, designedClientHeight);
    auto* label = new QLabel(QStringLiteral("Ready"), &window);
    label->setGeometry(72, 176, 393, 97);
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    button->setGeometry(80, 396, 393, 33);
    phases.Mark("window");
    const FirstPaintProbe probe(window, &phases);
    window.show();
    return QApplication::exec();
}
