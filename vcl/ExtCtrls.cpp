#include "ExtCtrls.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

// A click is the left button released over the image on which it was pressed. The second press
// of a double-click is no press, so the double-click as a whole clicks once.
class ImageWidget : public QWidget {
public:
    explicit ImageWidget(TImage& owner) : owner_(owner) {}

    QImage picture;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        if (!picture.isNull()) {
            QPainter painter(this);
            painter.drawImage(QPoint(0, 0), picture);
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
        if (rect().contains(event->position().toPoint())) {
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
        ImageWidget& widget = Widget();
        // Kept at the screen's pixel density so that faces stay sharp on scaled displays; all
        // drawing is in the control's own pixels.
        const qreal ratio = widget.devicePixelRatioF();
        widget.picture = QImage(widget.size() * ratio, QImage::Format_RGB32);
        widget.picture.setDevicePixelRatio(ratio);
        widget.picture.fill(Qt::white);
        canvas_ = std::make_unique<TCanvas>(widget.picture, widget);
    }
    return canvas_.get();
}
