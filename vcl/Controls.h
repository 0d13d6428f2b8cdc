// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "Classes.h"
#include "Graphics.h"

class QString;
class QWidget;
class TForm;

// A control on a form: a Qt widget placed at Left, Top in the form's client area. Controls
// created later lie on top of earlier ones. The form owns both the control and its widget.
// Left, Top, Width and Height are in the form's designed pixels: the form's zoom scales the
// widget, never them.
class TControl : public TComponent {
public:
    ~TControl() override;

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetBounds(int left, int top, int width, int height);

    // A hidden control is not painted and gets no mouse input.
    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    virtual void SetEnabled(bool enabled);

    // What assistive technology such as a screen reader tells of the control: a short name and
    // a longer description. Image controls have neither until they are given one.
    void SetAccessibleName(const std::string& name);
    void SetAccessibleDescription(const std::string& description);

    // Runs OnClick as a user's click would.
    void Click();
    TNotifyEvent OnClick;

    // The widget behind the control, for the layer itself and for tests.
    QWidget* Handle() const { return widget_; }

protected:
    // widget becomes a child of the form's client area.
    TControl(TForm* owner, QWidget* widget);

    TForm& Form() const;
    // Places the widget for the form's zoom; a control that draws text or glyphs scales them
    // too. The form calls it whenever its zoom changes.
    virtual void ApplyZoom(double zoom);
    // For a control in its form's font: the text is drawn in a face that keeps its letters'
    // widths where the form's lacks them or draws them full-width (FontForText). Only the
    // families are set, so the size still follows the form's font and its zoom.
    void FitInheritedFontTo(const QString& text);

private:
    friend class TForm;

    QWidget* widget_;
    int left_;
    int top_;
    int width_;
    int height_;
};
