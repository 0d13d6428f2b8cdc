// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// A form: its window, caption, colours and font, its showing and closing, and the keys it
// previews. Its zoom and its place on the screen are in FormZoom.cpp, the title's word to a
// screen reader in TitleEvents.cpp, the routing of its keys in FormInput.cpp.

#include "Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QShowEvent>

#include "ActionWatch.h"
#include "FormInput.h"
#include "FormWindow.h"
#include "TitleEvents.h"

FormWindow::FormWindow(TForm& form) : form_(form) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    // Controls stand where the form places them in every language: a right-to-left language
    // turns the dialogs and menus, never a form's own layout.
    setLayoutDirection(Qt::LeftToRight);
    setWidgetResizable(true);
    auto* client = new QWidget;
    client->setAutoFillBackground(true);
    setWidget(client);
}

QAccessibleInterface* FormWindow::CreateAccessible() {
    return NewFormAccessible(this);
}

void FormWindow::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    form_.DoShow();
}

void FormWindow::closeEvent(QCloseEvent* event) {
    QScrollArea::closeEvent(event);
    form_.DoClose();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    if (form_.FitToWindow() || form_.CentredOrigin() != form_.origin_) {
        form_.Relayout();
    }
    form_.FollowFrame();
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QScrollArea::moveEvent(event);
    form_.FollowFrame();
}

void FormWindow::paintEvent(QPaintEvent* event) {
    QScrollArea::paintEvent(event);
    form_.FollowFrame();
}

TForm::TForm(TComponent* Owner)
    : TComponent(Owner), window_(std::make_unique<FormWindow>(*this)),
      inputRouter_(std::make_unique<FormInputRouter>(*this)) {
    QApplication::instance()->installEventFilter(inputRouter_.get());
}

TForm::~TForm() {
    // Controls go first, while the client area that holds their widgets still exists.
    DestroyComponents();
    QApplication::instance()->removeEventFilter(inputRouter_.get());
}

std::string TForm::Caption() const {
    return window_->windowTitle().toStdString();
}

void TForm::SetCaption(const std::string& caption) {
    const QString title = QString::fromStdString(caption);
    if (title != window_->windowTitle()) {
        SetTitleTellingScreenReaders(*window_, title);
    }
}

void TForm::SetColor(TColor color) {
    color_ = color;
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    window_->setPalette(palette);
    window_->widget()->setPalette(palette);
}

void TForm::SetFont(const TFont& font) {
    font_ = font;
    hasFont_ = true;
    window_->setFont(ToQFont(ZoomedFont(font, scale_)));
    QPalette palette = window_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    window_->setPalette(palette);
}

void TForm::Show() {
    PlaceForFirstShow();
    placed_ = true;
    window_->show();
    FollowFrame();
}
void TForm::Hide() {
    window_->hide();
}
void TForm::Close() {
    window_->close();
}

QWidget* TForm::Handle() const {
    return window_.get();
}
QWidget* TForm::ClientArea() const {
    return window_->widget();
}

void TForm::BeforeDestruction() {
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    window_->hide();
    if (OnDestroy) {
        DispatchEvent([this] { OnDestroy(this); });
    }
}

void TForm::DoShow() {
    if (shown_) {
        return; // restoring a minimised window shows it again
    }
    shown_ = true;
    UpdateExtent();
    if (OnShow) {
        DispatchEvent([this] { OnShow(this); });
    }
}

void TForm::DoClose() {
    if (Application != nullptr && Application->MainForm() == this) {
        QCoreApplication::quit();
    }
}

bool TForm::DoKeyDown(unsigned short& key, TShiftState shift) {
    const UserAction action(this);
    if (OnKeyDown && !DispatchEvent([this, &key, shift] { OnKeyDown(this, key, shift); })) {
        return true;
    }
    return key == 0;
}

bool TForm::DoKeyPress(char32_t& key) {
    const UserAction action(this);
    // A key whose handler failed is abandoned, so that the focused control does not act on it
    // on top of whatever the handler had done.
    if (OnKeyPress && !DispatchEvent([this, &key] { OnKeyPress(this, key); })) {
        return true;
    }
    return key == U'\0';
}
