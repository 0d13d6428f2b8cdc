// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "ExtCtrls.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "AccessibleFaces.h"
#include "Forms.h"

// A click is the left button released over the image on which it was pressed. The second press
// of a double-click is no press, so the double-click as a whole clicks once.
class ImageWidget : public QWidget, public AccessibleWidget {
public:
    explicit ImageWidget(TImage& owner) : owner_(owner) {}

    QAccessibleInterface* CreateAccessible() override { return NewImageAccessible(this, owner_); }

    QImage picture;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        if (picture.isNull()) {
            return;
        }
        owner_.KeepPictureSharp();
        owner_.FlushDrawing();
        QPainter painter(this);
        const qreal ratio = devicePixelRatioF();
        if (qFuzzyCompare(picture.devicePixelRatio(), ratio)) {
            painter.drawImage(QPoint(0, 0), picture);
        } else {
            // A zoomed picture has more pixels than its designed size: one for each of the
            // screen's.
            painter.drawImage(QRectF(QPointF(0, 0), QSizeF(picture.size()) / ratio), picture);
        }
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            pressed_ = true;
        }
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            pressed_ = false;
        }
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton || !pressed_) {
            return;
        }
        pressed_ = false;
        if (rect().contains(event->position().toPoint()) && !owner_.IsLateClickOfPress()) {
            owner_.Click();
        }
    }

    void hideEvent(QHideEvent* /*event*/) override { pressed_ = false; }

private:
    TImage& owner_;
    bool pressed_ = false;
};

TImage::TImage(TForm* Owner) : TControl(Owner, new ImageWidget(*this)) {}

TImage::~TImage() = default;

ImageWidget& TImage::Widget() const {
    return *static_cast<ImageWidget*>(Handle());
}

TCanvas* TImage::Canvas() {
    if (!canvas_) {
        MakePicture();
        canvas_ = std::make_unique<TCanvas>(Widget().picture, Widget(), &Form().TextPictures());
    }
    return canvas_.get();
}

// The picture has as many pixels as the control covers on the screen; all drawing is in the
// control's own pixels. The canvas keeps referring to the same QImage object.
void TImage::MakePicture() {
    FlushDrawing();
    ImageWidget& widget = Widget();
    widget.picture = QImage(widget.size() * widget.devicePixelRatioF(), QImage::Format_RGB32);
    widget.picture.setDevicePixelRatio(PictureRatio());
    widget.picture.fill(Qt::white);
}

double TImage::PictureRatio() const {
    return Widget().devicePixelRatioF() * Form().Zoom();
}

void TImage::FlushDrawing() {
    if (canvas_) {
        canvas_->Flush();
    }
}

namespace {

// How long after a press mouse clicks on the same image count as the press's own, arriving late:
// a screen reader gives its mouse click up after about 0.8 s and then presses at once.
constexpr std::chrono::milliseconds lateClickWindow{1000};

} // namespace

void TImage::Press() {
    pressedAt_ = std::chrono::steady_clock::now();
    pressPending_ = true;
    Click();
}

bool TImage::IsLateClickOfPress() {
    if (!pressPending_) {
        return false;
    }
    pressPending_ = std::chrono::steady_clock::now() - pressedAt_ < lateClickWindow;
    return pressPending_;
}

void TImage::ApplyZoom(double zoom) {
    TControl::ApplyZoom(zoom);
    if (!Widget().picture.isNull()) {
        KeepPictureSharp();
    }
}

// Scaling the old picture would blur it, so it is made afresh and drawn again by its owner.
void TImage::KeepPictureSharp() {
    if (qFuzzyCompare(Widget().picture.devicePixelRatio(), PictureRatio())) {
        return;
    }
    MakePicture();
    if (OnRedraw) {
        DispatchEvent([this] { OnRedraw(this); });
    }
}
