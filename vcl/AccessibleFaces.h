// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

class QAccessibleInterface;
class QAbstractButton;
class QLabel;
class QWidget;
class TImage;

// What the layer tells assistive technology such as a screen reader, through Qt's accessibility
// interfaces: a form's window is a frame named by its caption, an image with a click handler can
// be pressed, a label offers its text, a button is pressed as Qt's own buttons are. While a modal
// box of the program is open, nothing behind it offers or runs an action, as a mouse or the
// keyboard cannot reach it either. None of it runs until a screen reader asks.

// Installs the factory that gives the layer's widgets their interfaces; called once, by the
// application object, before any widget exists.
void InstallAccessibility();

// A widget of the layer that describes itself. The factory asks the widget's type, which is
// final once its constructor runs: the interface is made and kept on the first query, and no
// screen reader can ask that early (Qt's bridge comes up in the message loop).
class AccessibleWidget {
public:
    virtual QAccessibleInterface* CreateAccessible() = 0;

protected:
    ~AccessibleWidget() = default;
};

// The interfaces of the layer's widgets, made by the widgets themselves.
QAccessibleInterface* NewFormAccessible(QWidget* window);
QAccessibleInterface* NewImageAccessible(QWidget* widget, TImage& image);
QAccessibleInterface* NewLabelAccessible(QLabel* label);
QAccessibleInterface* NewButtonAccessible(QAbstractButton* button);
