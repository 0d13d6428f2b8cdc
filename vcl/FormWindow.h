// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QScrollArea>

#include "AccessibleFaces.h"

class TForm;

// The window of a form: scrolls its client area once it is smaller than the controls need, and
// hands the form its showing, closing, resizing, moving and painting. Forms.cpp defines it; the
// zoom (FormZoom.cpp) sizes and moves it.
class FormWindow : public QScrollArea, public AccessibleWidget {
public:
    explicit FormWindow(TForm& form);
    QAccessibleInterface* CreateAccessible() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TForm& form_;
};
