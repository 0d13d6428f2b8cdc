// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include "Forms.h"
#include "Translations.h"

namespace {

QString Html(const std::vector<TDialogSection>& text) {
    QString html;
    for (const TDialogSection& section : text) {
        if (!section.Heading.empty()) {
            html += QStringLiteral("<h3>%1</h3>")
                        .arg(QString::fromStdString(section.Heading).toHtmlEscaped());
        }
        for (const std::string& paragraph : section.Paragraphs) {
            QString escaped = QString::fromStdString(paragraph).toHtmlEscaped();
            escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
            html += QStringLiteral("<p>%1</p>").arg(escaped);
        }
    }
    return html;
}

// Activates the window that was in front before a dialog and puts the focus back where it was
// there. Not every window system activates it again by itself (none does without a window
// manager), and Qt's activation gives the focus to the window's first focusable control when
// the window itself had it, so the focus is set once the activation has run.
class FocusReturn : public QObject {
public:
    FocusReturn(QWidget& window, QWidget* focus)
        : QObject(&window), window_(window), focus_(focus) {
        if (window.isActiveWindow()) {
            Restore();
        } else {
            window.installEventFilter(this);
            window.activateWindow();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::WindowActivate) {
            window_.removeEventFilter(this);
            QTimer::singleShot(0, this, &FocusReturn::Restore);
        }
        return false;
    }

private:
    void Restore() {
        if (focus_ != nullptr) {
            focus_->setFocus(Qt::OtherFocusReason);
        } else if (QWidget* taken = window_.focusWidget(); taken != nullptr) {
            taken->clearFocus();
        }
        deleteLater();
    }

    QWidget& window_;
    QPointer<QWidget> focus_;
};

} // namespace

void ShowTextDialog(TForm& owner, const std::string& title, const std::vector<TDialogSection>& text,
                    const std::vector<TDialogButton>& buttons) {
    // Over the dialog already open, if any, so that the window system stacks this one on top.
    QWidget* parent = QApplication::activeModalWidget();
    if (parent == nullptr) {
        parent = owner.Handle();
    }
    QWidget& window = *parent->window();
    QWidget* const focus = window.focusWidget();

    auto* dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setWindowTitle(QString::fromStdString(title));

    auto* view = new QTextBrowser(dialog);
    view->setHtml(Html(text));
    // Tab leaves the text for the buttons; the text itself is read and reviewed by its caret.
    view->setTabChangesFocus(true);
    view->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    const QFontMetrics metrics = view->fontMetrics();
    view->setMinimumSize(metrics.averageCharWidth() * 66, metrics.lineSpacing() * 24);

    auto* row = new QDialogButtonBox(dialog);
    for (const TDialogButton& button : buttons) {
        QPushButton* pushButton =
            row->addButton(QString::fromStdString(button.Caption), QDialogButtonBox::ActionRole);
        QObject::connect(pushButton, &QPushButton::clicked, dialog,
                         [&owner, onClick = button.OnClick] {
                             if (onClick) {
                                 DispatchEvent([&owner, &onClick] { onClick(&owner); });
                             }
                         });
    }
    QPushButton* close = row->addButton(
        //: The button that closes How to play or About.
        QString::fromStdString(Translate("Dialogs", "Close")), QDialogButtonBox::AcceptRole);
    close->setDefault(true);
    QObject::connect(row, &QDialogButtonBox::accepted, dialog, &QDialog::accept);

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(view);
    layout->addWidget(row);

    QObject::connect(dialog, &QDialog::finished, &window,
                     [&window, focus = QPointer(focus)] { new FocusReturn(window, focus); });
    view->setFocus();
    dialog->show();
}
