// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "Controls.h"

#include <QFont>
#include <QWidget>

#include "ActionWatch.h"
#include "Forms.h"

TControl::TControl(TForm* owner, QWidget* widget)
    : TComponent(owner), widget_(widget), left_(widget->x()), top_(widget->y()),
      width_(widget->width()), height_(widget->height()) {
    widget_->setParent(owner->ClientArea());
    // Placed before it is shown, at every zoom: a child shown with no geometry of its own is
    // first sized to its size hint, which lays out its text in a font not yet its own (each
    // label and button of the window at start), only for SetBounds to replace it.
    TControl::ApplyZoom(owner->Zoom());
    widget_->show(); // shown with the form, on top of the controls created before it
}

// The form's client area is still alive here: a form frees its controls before its window.
TControl::~TControl() {
    delete widget_;
}

TForm& TControl::Form() const {
    return *static_cast<TForm*>(Owner());
}

void TControl::SetLeft(int left) {
    SetBounds(left, top_, width_, height_);
}
void TControl::SetTop(int top) {
    SetBounds(left_, top, width_, height_);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    widget_->setGeometry(Form().ZoomedRect(left, top, width, height));
}

void TControl::ApplyZoom(double /*zoom*/) {
    widget_->setGeometry(Form().ZoomedRect(left_, top_, width_, height_));
}

void TControl::FitInheritedFontTo(const QString& text) {
    const QFont inherited = widget_->parentWidget()->font();
    const QFont wanted = FontForText(inherited, text);
    if (wanted.families() == inherited.families()) {
        if (widget_->testAttribute(Qt::WA_SetFont)) {
            widget_->setFont(QFont()); // back to the form's font, all of it
        }
        return;
    }
    QFont families;
    families.setFamilies(wanted.families());
    widget_->setFont(families);
}

bool TControl::Visible() const {
    return !widget_->isHidden();
}
void TControl::SetVisible(bool visible) {
    widget_->setVisible(visible);
}

bool TControl::Enabled() const {
    return widget_->isEnabled();
}
void TControl::SetEnabled(bool enabled) {
    widget_->setEnabled(enabled);
}

// Set only on a change: every change is announced to a running screen reader.
void TControl::SetAccessibleName(const std::string& name) {
    const QString text = QString::fromStdString(name);
    if (widget_->accessibleName() != text) {
        widget_->setAccessibleName(text);
    }
}

void TControl::SetAccessibleDescription(const std::string& description) {
    const QString text = QString::fromStdString(description);
    if (widget_->accessibleDescription() != text) {
        widget_->setAccessibleDescription(text);
    }
}

void TControl::Click() {
    if (OnClick) {
        const UserAction action(static_cast<TForm*>(Owner())); // made with its form as owner
        DispatchEvent([this] { OnClick(this); });
    }
}
