// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "Dialogs.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "FocusRing.h"
#include "Forms.h"
#include "Translations.h"

namespace {

// A web address in a paragraph becomes a link to it.
QString Linked(const QString& escaped) {
    static const QRegularExpression address(
        QStringLiteral("https?://[^\\s<>\"]*[^\\s<>\".,;:!?)]"));
    QString linked;
    qsizetype done = 0;
    for (auto match = address.globalMatch(escaped); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        linked += escaped.mid(done, next.capturedStart() - done);
        linked += QStringLiteral("<a href=\"%1\">%1</a>").arg(next.captured());
        done = next.capturedEnd();
    }
    return linked + escaped.mid(done);
}

QString Html(const std::vector<TDialogSection>& text) {
    QString html;
    for (const TDialogSection& section : text) {
        if (!section.Heading.empty()) {
            html += QStringLiteral("<h3>%1</h3>")
                        .arg(QString::fromStdString(section.Heading).toHtmlEscaped());
        }
        for (const std::string& paragraph : section.Paragraphs) {
            QString escaped = Linked(QString::fromStdString(paragraph).toHtmlEscaped());
            escaped.replace(QLatin1Char('\n'), QLatin1String("<br>"));
            html += QStringLiteral("<p>%1</p>").arg(escaped);
        }
    }
    return html;
}

// How tall the text stands at a width: the whole of it, and its first section, up to the second
// heading (all of it where there is none). Measured on a copy, since the view lays its own out at
// its width.
std::pair<qreal, qreal> TextHeights(const QTextDocument& text, int width) {
    const std::unique_ptr<QTextDocument> document(text.clone());
    document->setTextWidth(width);
    const qreal whole = document->size().height();
    int headings = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0 && ++headings == 2) {
            return {whole, document->documentLayout()->blockBoundingRect(block).top()};
        }
    }
    return {whole, whole};
}

// The dialog's text. The link that Tab has reached shows its focus by the layer's ring around its
// words and the style's dotted box, one ring to each line the link takes.
class TextView : public QTextBrowser {
public:
    explicit TextView(QWidget* parent) : QTextBrowser(parent) {
        // The ring reaches past the words, beyond what the view repaints of a selection.
        const auto repaint = [this] { viewport()->update(); };
        connect(this, &QTextBrowser::selectionChanged, this, repaint);
        connect(this, &QTextBrowser::cursorPositionChanged, this, repaint);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QTextBrowser::paintEvent(event);
        if (!hasFocus() || !OnLink()) {
            return;
        }
        QPainter painter(viewport());
        const QColor ring =
            FocusRingColor(palette(), QPalette::Base, QPalette::Base, QPalette::Text);
        for (const QRect& words : LinkLines()) {
            // Around the words and the style's box, clear of the link's underline.
            PaintFocusRing(painter, words.adjusted(-ringWidth, -ringWidth, ringWidth, ringWidth),
                           ringWidth, ring);
        }
    }

    void focusInEvent(QFocusEvent* event) override {
        QTextBrowser::focusInEvent(event);
        viewport()->update();
    }

    void focusOutEvent(QFocusEvent* event) override {
        QTextBrowser::focusOutEvent(event);
        viewport()->update();
    }

private:
    static constexpr int ringWidth = 2;

    // Whether the cursor holds a link, as Tab selects one.
    bool OnLink() const {
        const QTextCursor cursor = textCursor();
        if (!cursor.hasSelection()) {
            return false;
        }
        QTextCursor first(document());
        first.setPosition(cursor.selectionStart());
        first.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        return first.charFormat().isAnchor();
    }

    // The selected words, a box to each line they take, where the viewport shows them.
    std::vector<QRect> LinkLines() const {
        const QTextCursor cursor = textCursor();
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
        std::vector<QRect> lines;
        for (QTextBlock block = document()->findBlock(start);
             block.isValid() && block.position() < end; block = block.next()) {
            const QTextLayout* layout = block.layout();
            const QPointF origin = document()->documentLayout()->blockBoundingRect(block).topLeft();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const int from = std::max(start - block.position(), line.textStart());
                const int to =
                    std::min(end - block.position(), line.textStart() + line.textLength());
                if (from >= to) {
                    continue;
                }
                const qreal a = line.cursorToX(from);
                const qreal b = line.cursorToX(to);
                const QRectF words(origin.x() + std::min(a, b), origin.y() + line.y(),
                                   std::abs(b - a), line.height());
                lines.push_back(words.toAlignedRect().translated(-scrolled));
            }
        }
        return lines;
    }
};

// The frame a window system puts around a dialog, as the toolkit allows for it.
constexpr QSize dialogFrame(16, 39);

// The dialog's first size: wide enough for lines of a comfortable length, and tall enough to
// show the text's first section whole and a good part of the rest, or all of a short text; but
// never larger than its screen's free area, where the text scrolls inside and the buttons stay in
// view.
QSize OpeningSize(QDialog& dialog, QTextBrowser& view, const QScreen& screen) {
    const QFontMetrics metrics = view.fontMetrics();
    const int textWidth = metrics.averageCharWidth() * 72;
    const int margins = 2 * view.frameWidth() + 2;
    const auto [whole, first] = TextHeights(*view.document(), textWidth);
    const int textHeight = static_cast<int>(
        std::ceil(std::max(first, std::min<qreal>(whole, metrics.lineSpacing() * 30))));
    const QSize rest = dialog.sizeHint() - view.sizeHint();
    const QSize wanted(textWidth + margins + view.verticalScrollBar()->sizeHint().width(),
                       textHeight + margins);
    const QSize room = screen.availableGeometry().size() - dialogFrame;
    return (wanted + rest).boundedTo(room).expandedTo(dialog.minimumSizeHint());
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

// A button of the dialog's row, its focus ring around it, clear of the default button's frame.
QPushButton* RingedButton(const std::string& caption) {
    auto* button = new FocusRingButton(QString::fromStdString(caption));
    button->SetRingOutside(true);
    return button;
}

// A modal dialog of its own over the one already open, if any, so that the window system stacks
// this one on top, else over the form; it goes when closed, and the focus then goes back where it
// was on the window, or, over another dialog, to that one's text, so that the keys go on with it
// (Enter closes it) rather than with the button that opened this one.
QDialog* OpenDialog(TForm& owner, const std::string& title) {
    QWidget* parent = QApplication::activeModalWidget();
    if (parent == nullptr) {
        parent = owner.Handle();
    }
    QWidget& window = *parent->window();
    QWidget* focus = window.focusWidget();
    if (auto* under = qobject_cast<QDialog*>(&window); under != nullptr) {
        if (auto* text = under->findChild<QTextBrowser*>(); text != nullptr) {
            focus = text;
        }
    }

    auto* dialog = new QDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setWindowTitle(QString::fromStdString(title));
    QObject::connect(dialog, &QDialog::finished, &window,
                     [&window, focus = QPointer(focus)] { new FocusReturn(window, focus); });
    return dialog;
}

// The row of a dialog's buttons: each runs its action as an event handler, and Close, last and
// the default, closes the dialog; Enter means Close wherever the focus is, and space
// presses the focused button. Returns Close.
QPushButton*
AddButtonRow(QDialog& dialog, QDialogButtonBox& row,
             const std::vector<std::pair<std::string, std::function<void()>>>& actions) {
    for (const auto& [caption, action] : actions) {
        QPushButton* pushButton = RingedButton(caption);
        row.addButton(pushButton, QDialogButtonBox::ActionRole);
        pushButton->setAutoDefault(false);
        QObject::connect(pushButton, &QPushButton::clicked, &dialog, [run = action] {
            if (run) {
                DispatchEvent(run);
            }
        });
    }
    //: The button that closes How to play, About or Statistics.
    QPushButton* close = RingedButton(TranslateInstalled("Dialogs", "Close"));
    row.addButton(close, QDialogButtonBox::AcceptRole);
    close->setDefault(true);
    QObject::connect(&row, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    return close;
}

// The screen the dialog opens on: its parent window's.
const QScreen& DialogScreen(const QDialog& dialog) {
    const QWidget* window =
        dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
    const QScreen* screen = window != nullptr ? window->screen() : nullptr;
    return screen != nullptr ? *screen : *QGuiApplication::primaryScreen();
}

} // namespace

void ShowTextDialog(TForm& owner, const std::string& title, const std::vector<TDialogSection>& text,
                    const std::vector<TDialogButton>& buttons) {
    QDialog* dialog = OpenDialog(owner, title);

    auto* view = new TextView(dialog);
    view->setHtml(Html(text));
    // Every paragraph runs in the language's direction, as the dialog does, also one that opens
    // with a word of the other direction (a key's letter, the program's name, an address).
    QTextOption paragraphs = view->document()->defaultTextOption();
    paragraphs.setTextDirection(dialog->layoutDirection());
    view->document()->setDefaultTextOption(paragraphs);
    // Tab goes through the text's links, if any, and on to the buttons; the text itself is read
    // and reviewed by its caret. A link, clicked or chosen with Enter, opens in the browser.
    view->setTabChangesFocus(true);
    view->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse |
                                  Qt::LinksAccessibleByKeyboard | Qt::LinksAccessibleByMouse);
    view->setOpenExternalLinks(true);

    auto* row = new QDialogButtonBox(dialog);
    std::vector<std::pair<std::string, std::function<void()>>> actions;
    for (const TDialogButton& button : buttons) {
        actions.emplace_back(button.Caption, [&owner, onClick = button.OnClick] {
            if (onClick) {
                onClick(&owner);
            }
        });
    }
    AddButtonRow(*dialog, *row, actions);

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(view);
    layout->addWidget(row);

    dialog->resize(OpeningSize(*dialog, *view, DialogScreen(*dialog)));
    view->setFocus();
    dialog->show();
}

void ShowLinesDialog(TForm& owner, const std::string& title,
                     const std::function<std::vector<std::string>()>& lines,
                     const std::vector<TLinesButton>& buttons) {
    QDialog* dialog = OpenDialog(owner, title);

    // The lines scroll inside where the screen is too small for them; the buttons stay in view.
    auto* area = new QScrollArea(dialog);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* sheet = new QWidget(area);
    auto* column = new QVBoxLayout(sheet);
    std::vector<QLabel*> labels;
    for (const std::string& line : lines()) {
        auto* label = new QLabel(QString::fromStdString(line), sheet);
        label->setTextFormat(Qt::PlainText);
        column->addWidget(label);
        labels.push_back(label);
    }
    column->addStretch();
    area->setWidget(sheet);
    const auto refresh = [labels, lines] {
        const std::vector<std::string> now = lines();
        for (std::size_t i = 0; i < labels.size() && i < now.size(); ++i) {
            labels[i]->setText(QString::fromStdString(now[i]));
        }
    };

    auto* row = new QDialogButtonBox(dialog);
    // The labels go with the dialog; a reading asked for after it closed reads nothing.
    const std::function<void()> reread = [labels = QPointer(dialog), refresh] {
        if (labels != nullptr) {
            refresh();
        }
    };
    std::vector<std::pair<std::string, std::function<void()>>> actions;
    for (const TLinesButton& button : buttons) {
        actions.emplace_back(button.Caption, [onClick = button.OnClick, reread] {
            if (onClick) {
                onClick(reread);
            }
        });
    }
    QPushButton* close = AddButtonRow(*dialog, *row, actions);

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(area);
    layout->addWidget(row);

    const QScreen* screen = &DialogScreen(*dialog);
    // All the lines and the buttons, as far as the screen's free area allows.
    const QMargins margins = layout->contentsMargins();
    const QSize lineSize = sheet->sizeHint();
    const QSize rowSize = row->sizeHint();
    const QSize wanted(std::max(lineSize.width(), rowSize.width()) + margins.left() +
                           margins.right(),
                       lineSize.height() + layout->spacing() + rowSize.height() + margins.top() +
                           margins.bottom());
    const QSize room = screen->availableGeometry().size() - dialogFrame;
    dialog->resize(wanted.boundedTo(room).expandedTo(dialog->minimumSizeHint()));
    close->setFocus();
    dialog->show();
}

void AskYesNo(const std::string& title, const std::string& question,
              const std::function<void()>& onYes) {
    QWidget* parent = QApplication::activeModalWidget();
    if (parent == nullptr) {
        parent = QApplication::activeWindow();
    }
    auto* box = new QMessageBox(QMessageBox::Question, QString::fromStdString(title),
                                QString::fromStdString(question),
                                QMessageBox::Yes | QMessageBox::No, parent);
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    QObject::connect(box, &QMessageBox::finished, box, [box, onYes](int) {
        if (box->clickedButton() == box->button(QMessageBox::Yes) && onYes) {
            DispatchEvent([&onYes] { onYes(); });
        }
    });
    box->open();
}
