// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "Forms.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPalette>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "AccessibleFaces.h"
#include "ActionWatch.h"
#include "Buttons.h"
#include "Controls.h"
#include "FormInput.h"

TApplication* Application = nullptr;

namespace {

// The frame the designed outer size allows for: borders of 8 pixels and a 31-pixel caption.
constexpr int frameWidth = 16;
constexpr int frameHeight = 39;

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
    return {static_cast<int>(std::ceil(frameWidth / ratio)),
            static_cast<int>(std::ceil(frameHeight / ratio))};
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

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void IgnoreUpdate(QAccessibleEvent* /*event*/) {}
#endif

} // namespace

// The window of a form: scrolls its client area once it is smaller than the controls need.
class FormWindow : public QScrollArea, public AccessibleWidget {
public:
    QAccessibleInterface* CreateAccessible() override { return NewFormAccessible(this); }

    explicit FormWindow(TForm& form) : form_(form) {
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

protected:
    void showEvent(QShowEvent* event) override {
        QScrollArea::showEvent(event);
        form_.DoShow();
    }

    void closeEvent(QCloseEvent* event) override {
        QScrollArea::closeEvent(event);
        form_.DoClose();
    }

    void resizeEvent(QResizeEvent* event) override {
        QScrollArea::resizeEvent(event);
        if (form_.FitToWindow() || form_.CentredOrigin() != form_.origin_) {
            form_.Relayout();
        }
        form_.FollowFrame();
    }

    void moveEvent(QMoveEvent* event) override {
        QScrollArea::moveEvent(event);
        form_.FollowFrame();
    }

    void paintEvent(QPaintEvent* event) override {
        QScrollArea::paintEvent(event);
        form_.FollowFrame();
    }

private:
    TForm& form_;
};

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
    if (title == window_->windowTitle()) {
        return;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 tells a screen reader of every new title, and Orca 48 speaks each: the narration
    // says each change of the scoreboard already, so the player would hear it twice. Orca 48
    // reads the title afresh when asked for it, so the toolkit's word is held back.
    const QAccessible::UpdateHandler toolkit = QAccessible::installUpdateHandler(IgnoreUpdate);
    window_->setWindowTitle(title);
    QAccessible::installUpdateHandler(toolkit);
#else
    window_->setWindowTitle(title);
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 11, 0)
    // Qt 6.11 tells nothing of a new title of a window whose role is a window (a plain widget
    // window, a filler, still tells it), and Orca 51 reads the title from what it was told last:
    // without this it would read the scoreboard of the window's activation. Orca 51 does not
    // speak a new title that differs from the last by a mark or a number.
    QAccessibleEvent event(window_.get(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
#endif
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

void TForm::SetBounds(int left, int top, int width, int height) {
    designedWidth_ = std::max(1, width - frameWidth);
    designedHeight_ = std::max(1, height - frameHeight);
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

void TForm::Show() {
    if (!placed_ && designedWidth_ > 0) {
        // The zoom the window was given (by the player, kept from an earlier run) may not fit
        // this screen; then it opens at the largest that does.
        zoom_ = AllowedZoom(askedZoom_);
        if (!fit_) {
            Relayout();
        }
        placed_ = true;
        ResizeToZoom();
        KeepOnScreen();
    }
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

namespace {

// The last line of defence: an exception that escaped a handler of the layer's own. The box is
// posted, not opened here, since a modal loop inside notify's catch would re-enter event delivery.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const Exception& e) {
            Post(e.Message);
        } catch (...) {
            Post("");
        }
        return false;
    }

private:
    void Post(const std::string& message) {
        if (posted_) {
            return;
        }
        posted_ = true;
        QTimer::singleShot(0, this, [this, message] {
            if (Application != nullptr) {
                Application->ShowException(Exception(message));
            }
            posted_ = false;
        });
    }

    bool posted_ = false;
};

} // namespace

TApplication::Arguments::Arguments(std::vector<std::string> given) : values(std::move(given)) {
    if (values.empty()) {
        values.emplace_back("quorvel");
    }
    for (std::string& value : values) {
        argv.push_back(value.data());
    }
    argv.push_back(nullptr);
    argc = static_cast<int>(values.size());
}

TApplication::TApplication(std::vector<std::string> arguments)
    : TComponent(nullptr), arguments_(std::make_unique<Arguments>(std::move(arguments))),
      qt_(std::make_unique<GuardedApplication>(arguments_->argc, arguments_->argv.data())) {
    Application = this;
    QApplication::setQuitOnLastWindowClosed(false);
    InstallAccessibility();
    // The screen-reader bridge of Qt 6.8 and later warns of each event a screen reader asks for
    // that it does not know (Orca asks for "Window:Destroy"): nothing a player can act on, on the
    // terminal of every game started from one. QT_LOGGING_RULES can still turn it on.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.accessibility.atspi.warning=false"));
    // The game's Japanese Gothic is asked for by name; these are its metric-compatible faces.
    const QStringList gothic{QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), gothic);
    QFont::insertSubstitutions(QStringLiteral("MS PGothic"), gothic);
    // The card faces' serif, which fontconfig maps to this face as well. Named here, ToQFont asks
    // for it at once, sparing fontconfig a sort of every installed font for the lacking name.
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
}

TApplication::~TApplication() {
    DestroyComponents(); // forms need the Qt application
    Application = nullptr;
    // Qt 6.4's Wayland platform can hang for good while it takes its connection down: its two
    // event threads stop in a race, and one may wait for a read the other will never finish. The
    // window would be gone and the process left running. On Wayland the Qt application, and the
    // arguments it refers to, are therefore left standing once the forms are destroyed; the
    // process's end closes the connection.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        (void)qt_.release();
        (void)arguments_.release();
    }
}

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    QApplication::setApplicationName(QString::fromStdString(title));
}

void TApplication::SetDesktopFileName(const std::string& name) {
    QGuiApplication::setDesktopFileName(QString::fromStdString(name));
}

namespace {

void ApplyIcon(const QString& folder) {
    const QDir pictures(folder);
    QIcon icon;
    for (const QString& file : pictures.entryList(QDir::Files, QDir::Name)) {
        icon.addFile(pictures.filePath(file));
    }
    if (!icon.isNull()) {
        QApplication::setWindowIcon(icon);
    }
}

// Runs an action once a window's first frame is out: the frame is painted and flushed while the
// first paint event is delivered, so the action is queued from there.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(const QWidget& window, std::function<void()> action)
        : window_(window), action_(std::move(action)) {
        QApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr && widget->window() == &window_) {
            QApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                action_();
                deleteLater();
            });
        }
        return false;
    }

private:
    const QWidget& window_;
    std::function<void()> action_;
};

} // namespace

void TApplication::SetIcon(const std::string& name) {
    const QString folder = QStringLiteral(":/icons/") + QString::fromStdString(name);
    // Making an icon loads Qt's icon and image plugins, which costs as much as a tenth of the
    // start-up, and the window system draws the icon only once the window is up: for a main
    // window not shown yet it is made after that window's first frame.
    if (mainForm_ != nullptr && !mainForm_->Handle()->isVisible()) {
        auto* pending = new AfterFirstFrame(*mainForm_->Handle(), [folder] { ApplyIcon(folder); });
        pending->setParent(mainForm_->Handle());
        return;
    }
    ApplyIcon(folder);
}

void TApplication::AddForm(TForm* form) {
    if (mainForm_ == nullptr) {
        mainForm_ = form;
    }
}

void TApplication::Run() {
    if (mainForm_ == nullptr) {
        return;
    }
    mainForm_->Show();
    QApplication::exec();
    mainForm_->Hide();
}

std::string ExceptionText(const std::string& message) {
    if (message.empty() || static_cast<unsigned char>(message.back()) <= '.') {
        return message;
    }
    return message + ".";
}

void TApplication::ShowException(const Exception& exception) {
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_),
                    QString::fromStdString(ExceptionText(exception.Message)), QMessageBox::Ok);
    box.exec();
}
