// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// A form's zoom: the designed client area scaled as a whole, by a zoom set or fitted to the
// window, each zoom held to what the window's screen allows (the free area, the screen less its
// panels, with the window's frame), and the window kept on that screen as it grows, moves or
// first opens. The frame is known only once the window system has framed the window: until then
// the designed one stands in, and the first frame seen sizes the window afresh.

#include "Forms.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <cmath>

#include "Controls.h"
#include "FormWindow.h"

namespace {

// The zooms the layer allows: below a quarter nothing can be read, and beyond four times a
// card alone would fill most screens.
constexpr double minZoom = 0.25;
constexpr double maxZoom = 4.0;

// The frame the window system has put around a shown window; none while it has not framed it.
QSize KnownFrame(const QWidget& window) {
    if (window.isVisible()) {
        const QSize frame = window.frameGeometry().size() - window.size();
        if (!frame.isEmpty()) {
            return frame;
        }
    }
    return {};
}

// The frame a window has, once the window system has framed it; until then, the designed one,
// which a window manager draws in the screen's own pixels, fewer of the window's on a scaled
// screen.
QSize FrameOf(const QWidget& window, const QScreen& screen) {
    const QSize known = KnownFrame(window);
    if (!known.isEmpty()) {
        return known;
    }
    const double ratio = std::max(1.0, screen.devicePixelRatio());
    return {static_cast<int>(std::ceil(designedFrameWidth / ratio)),
            static_cast<int>(std::ceil(designedFrameHeight / ratio))};
}

// On a screen of a fractional ratio the window's size, its frame and the free area are each
// rounded to the screen's pixels on their own: a pixel of room is kept for them to round into.
int RoundingRoom(const QScreen& screen) {
    const double ratio = screen.devicePixelRatio();
    return std::abs(ratio - std::round(ratio)) > 1e-6 ? 1 : 0;
}

// The room the window itself, frame left out, has in its screen's free area.
QSize RoomFor(const QWidget& window, const QScreen& screen) {
    const QSize frame = FrameOf(window, screen);
    const int rounding = RoundingRoom(screen);
    const QRect area = screen.availableGeometry();
    return {area.width() - frame.width() - rounding, area.height() - frame.height() - rounding};
}

// The screen the window is on, or, before it is shown, the one at its designed place: where its
// middle is, or else its top-left corner.
const QScreen& ScreenOf(const QWidget& window) {
    if (window.isVisible() && window.screen() != nullptr) {
        return *window.screen();
    }
    for (const QPoint point : {window.geometry().center(), window.pos()}) {
        if (const QScreen* screen = QGuiApplication::screenAt(point)) {
            return *screen;
        }
    }
    return *QGuiApplication::primaryScreen();
}

int Scaled(int length, double zoom) {
    return static_cast<int>(std::lround(length * zoom));
}

} // namespace

void TForm::SetBounds(int left, int top, int width, int height) {
    designedWidth_ = std::max(1, width - designedFrameWidth);
    designedHeight_ = std::max(1, height - designedFrameHeight);
    window_->move(left, top);
    window_->resize(Scaled(designedWidth_, scale_), Scaled(designedHeight_, scale_));
}

double TForm::LargestZoom() const {
    if (designedWidth_ == 0) {
        return maxZoom;
    }
    const QScreen& screen = ScreenOf(*window_);
    const QSize room = RoomFor(*window_, screen);
    const double zoom = std::min(static_cast<double>(room.width()) / designedWidth_,
                                 static_cast<double>(room.height()) / designedHeight_);
    // Whole percents, rounded down, and lower still should the rounded window size overshoot.
    int percent = static_cast<int>(std::floor(zoom * 100.0 + 1e-6));
    while (percent > 1 && (Scaled(designedWidth_, percent / 100.0) > room.width() ||
                           Scaled(designedHeight_, percent / 100.0) > room.height())) {
        --percent;
    }
    return std::clamp(percent / 100.0, minZoom, maxZoom);
}

double TForm::AllowedZoom(double zoom) const {
    zoom = std::clamp(zoom, minZoom, maxZoom);
    const double fits = LargestZoom();
    if (zoom <= fits) {
        return zoom;
    }
    return zoom > 1.0 && fits < zoomBeyondWindow_ ? std::min(zoom, zoomBeyondWindow_) : fits;
}

void TForm::SetZoom(double zoom) {
    askedZoom_ = zoom;
    zoom = AllowedZoom(zoom);
    if (zoom == zoom_) {
        return;
    }
    zoom_ = zoom;
    if (!fit_) {
        Relayout();
        ResizeToZoom();
    }
}

void TForm::SetFitToWindow(bool on) {
    if (on == fit_) {
        return;
    }
    fit_ = on;
    centred_ = centred_ || on;
    // The zoom kept while fitting may no longer be allowed here (the window moved to a smaller
    // screen, say).
    zoom_ = AllowedZoom(zoom_);
    Relayout();
    if (!on) {
        ResizeToZoom();
    }
}

void TForm::ScrollInView(int left, int top, int width, int height) {
    const QRect wanted = ZoomedRect(left, top, width, height);
    const QSize room = window_->viewport()->size();
    // The part that fits, from the top-left: a point and margins that reach its edges.
    const int shownWidth = std::min(wanted.width(), room.width());
    const int shownHeight = std::min(wanted.height(), room.height());
    window_->ensureVisible(wanted.x() + shownWidth / 2, wanted.y() + shownHeight / 2,
                           (shownWidth + 1) / 2, (shownHeight + 1) / 2);
}

QRect TForm::ZoomedRect(int left, int top, int width, int height) const {
    if (scale_ == 1.0) {
        return {origin_.X + left, origin_.Y + top, width, height};
    }
    // Sizes are rounded down, so that a picture drawn over the designed size covers every pixel
    // of its control.
    const auto size = [this](int length) {
        return static_cast<int>(std::floor(length * scale_ + 1e-6));
    };
    return {origin_.X + Scaled(left, scale_), origin_.Y + Scaled(top, scale_), size(width),
            size(height)};
}

TPoint TForm::CentredOrigin() const {
    if (designedWidth_ == 0 || !centred_) {
        return {};
    }
    const QSize area = window_->size();
    return {std::max(0, (area.width() - Scaled(designedWidth_, scale_)) / 2),
            std::max(0, (area.height() - Scaled(designedHeight_, scale_)) / 2)};
}

void TForm::Relayout() {
    if (fit_ && designedWidth_ > 0) {
        const QSize area = window_->size();
        scale_ = std::clamp(std::min(static_cast<double>(area.width()) / designedWidth_,
                                     static_cast<double>(area.height()) / designedHeight_),
                            minZoom, maxZoom);
    } else {
        scale_ = zoom_;
    }
    // Once fitted, a window larger than the table (maximised, or resized by the player) shows it
    // centred, as fitting did.
    origin_ = CentredOrigin();
    if (hasFont_) {
        window_->setFont(ToQFont(ZoomedFont(font_, scale_)));
    }
    for (int i = 0; i < ComponentCount(); ++i) {
        if (auto* control = dynamic_cast<TControl*>(Components(i))) {
            control->ApplyZoom(scale_);
        }
    }
    if (shown_) {
        ClientArea()->setMinimumSize(origin_.X + Scaled(extentWidth_, scale_),
                                     origin_.Y + Scaled(extentHeight_, scale_));
    }
}

void TForm::ResizeToZoom() {
    if (designedWidth_ == 0 ||
        (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
        return;
    }
    // No larger than the free area leaves room for, frame included: a larger table scrolls, and
    // the window then makes room for the scroll bar beside the table, where it can.
    const QSize room = RoomFor(*window_, ScreenOf(*window_)).expandedTo({1, 1});
    QSize size(Scaled(designedWidth_, scale_), Scaled(designedHeight_, scale_));
    const int bar =
        window_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window_.get());
    const bool tall = size.height() > room.height();
    const bool wide = size.width() > room.width();
    size += QSize(tall ? bar : 0, wide ? bar : 0);
    window_->resize(size.boundedTo(room));
    if (placed_) {
        KeepOnScreen();
    }
}

void TForm::KeepOnScreen() {
    const QScreen& screen = ScreenOf(*window_);
    const int rounding = RoundingRoom(screen);
    const QRect area = screen.availableGeometry().adjusted(0, 0, -rounding, -rounding);
    const QRect outer(window_->pos(), window_->size() + FrameOf(*window_, screen));
    if (area.contains(outer)) {
        return;
    }
    const auto into = [](int at, int length, int from, int room) {
        return std::max(from, std::min(at, from + room - length));
    };
    window_->move(into(outer.x(), outer.width(), area.x(), area.width()),
                  into(outer.y(), outer.height(), area.y(), area.height()));
}

void TForm::FollowFrame() {
    if (!placed_ || frameSeen_ || designedWidth_ == 0 || KnownFrame(*window_).isEmpty()) {
        return;
    }
    frameSeen_ = true;
    // The window was sized for the frame it was expected to get; with the one it got, the zoom
    // asked for may fit after all, or the window may need a smaller one.
    const double zoom = AllowedZoom(askedZoom_);
    if (zoom != zoom_) {
        zoom_ = zoom;
        if (!fit_) {
            Relayout();
        }
    }
    if (!fit_) {
        ResizeToZoom();
    } else {
        KeepOnScreen();
    }
}

void TForm::PlaceForFirstShow() {
    if (placed_ || designedWidth_ == 0) {
        return;
    }
    // The zoom needs no second look here: SetZoom held it to the screen at the window's place,
    // and a window moved since is held to its new screen once it is framed (FollowFrame).
    placed_ = true;
    ResizeToZoom();
    KeepOnScreen();
}

// The client area is as large as the controls need; below that the window scrolls.
void TForm::UpdateExtent() {
    extentWidth_ = 0;
    extentHeight_ = 0;
    for (int i = 0; i < ComponentCount(); ++i) {
        if (const auto* control = dynamic_cast<const TControl*>(Components(i))) {
            extentWidth_ = std::max(extentWidth_, control->Left() + control->Width());
            extentHeight_ = std::max(extentHeight_, control->Top() + control->Height());
        }
    }
    if (shown_) {
        ClientArea()->setMinimumSize(origin_.X + Scaled(extentWidth_, scale_),
                                     origin_.Y + Scaled(extentHeight_, scale_));
    }
}
