// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "Controls.h"

#include <QWidget>

#include "ActionWatch.h"
#include "Forms.h"

TControl::TControl(TForm* owner, QWidget* widget) : TComponent(owner), widget_(widget) {
    widget_->setParent(owner->ClientArea());
    widget_->show(); // shown with the form, on top of the controls created before it
}

// The form's client area is still alive here: a form frees its controls before its window.
TControl::~TControl() {
    delete widget_;
}

int TControl::Left() const {
    return widget_->x();
}
int TControl::Top() const {
    return widget_->y();
}
int TControl::Width() const {
    return widget_->width();
}
int TControl::Height() const {
    return widget_->height();
}

void TControl::SetLeft(int left) {
    widget_->move(left, widget_->y());
}
void TControl::SetTop(int top) {
    widget_->move(widget_->x(), top);
}

void TControl::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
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
