// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// The application object: the Qt application behind the forms, the program's name, desktop entry
// and icon, the message loop, and the standard box for errors, which also catches what escaped a
// handler.

#include "Forms.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTimer>

#include <functional>

#include "AccessibleFaces.h"

TApplication* Application = nullptr;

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
