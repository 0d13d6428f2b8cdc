// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "Classes.h"
#include "Graphics.h"

class QWidget;
class TForm;

// A control on a form: a Qt widget placed at Left, Top in the form's client area. Controls
// created later lie on top of earlier ones. The form owns both the control and its widget.
class TControl : public TComponent {
public:
    ~TControl() override;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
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

private:
    QWidget* widget_;
};
