// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// The drawing and the table as the window lives them, on the offscreen platform.
//
// CardFace        TCard::Draw of one 73 x 105 card, cycling through the colours and numbers.
//                 Its widget updates are only marked here; painting them is in the window cases.
// CardFaceFloor   The same fill and centred number painted straight onto a QImage with one
//                 QPainter, in the very font the card resolves to (measured once, outside the
//                 loop).
// CardFaceZoomed  TCard::Draw as CardFace, on a form zoomed to 200 %: the same drawing on a
//                 picture of four times the pixels (146 x 210).
// MarkedFace      TCard::Draw as CardFace, with colour marks on: the card's image on the game's
//                 window, whose setting is on.
// MarkedFaceFloor The marked face painted straight onto a QImage with one QPainter: the fill, the
//                 light faces' outline, the centred number and a smoothed ten-cornered mark.
// Round           A click on the player's first card in hand, OK, OK, each delivered through the
//                 window as a user's click is (hit test, the game's handler, its card draws, label
//                 and caption), each followed by the event processing that paints the dirty areas
//                 into the window's backing store and flushes it. "paints" counts paint events.
// NewDeal         The OK click that deals a new game (ten cards redealt and drawn), with its
//                 repaint; the rounds that lead to the game's end are not timed.

#include "model/Card.h"
#include "model/Palette.h"
#include "model/Random.h"
#include "ui/Unit2.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int cardWidth = 73;
constexpr int cardHeight = 105;
constexpr int colors = 8;

struct FreeComponent {
    void operator()(TComponent* component) const { component->Free(); }
};

// Counts the paint events delivered to one window's widgets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const QWidget& window) : window_(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;

    long paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const auto* widget = qobject_cast<const QWidget*>(watched);
            if (widget != nullptr && widget->window() == &window_) {
                ++paints;
            }
        }
        return false;
    }

private:
    const QWidget& window_;
};

bool ShowAndWait(TForm& form) {
    form.Show();
    return QTest::qWaitForWindowExposed(form.Handle()->windowHandle());
}

// Draws one card over and over on an image of the form.
void DrawFaces(benchmark::State& state, TForm* form) {
    auto* image = new TImage(form);
    image->SetBounds(0, 0, cardWidth, cardHeight);
    if (!ShowAndWait(*form)) {
        state.SkipWithError("the window was not exposed");
        return;
    }
    TCard card(image, 0, 1);
    int i = 0;
    for (auto _ : state) {
        card.ColorIndex = i % colors;
        card.Number = i % 10 + 1;
        card.Draw();
        image->Canvas()->Flush(); // as the repaint that follows every draw does
        ++i;
    }
    QCoreApplication::processEvents();
}

void CardFace(benchmark::State& state) {
    const std::unique_ptr<TForm, FreeComponent> form(new TForm(Application));
    DrawFaces(state, form.get());
}
BENCHMARK(CardFace);

void CardFaceZoomed(benchmark::State& state) {
    const std::unique_ptr<TForm, FreeComponent> form(new TForm(Application));
    form->SetZoom(2.0);
    DrawFaces(state, form.get());
}
BENCHMARK(CardFaceZoomed);

void MarkedFace(benchmark::State& state) {
    const std::unique_ptr<TForm2, FreeComponent> form(new TForm2(Application));
    form->SetColourMarks(true);
    DrawFaces(state, form.get());
}
BENCHMARK(MarkedFace);

// What the floors draw with: the palette's faces, inks from textColor, and the cards' font.
struct FloorPens {
    explicit FloorPens(TColor (*textColor)(int))
        : font(ToQFont({"Times New Roman", cardHeight / 2, clBlack})), metrics(font) {
        for (int c = 0; c < colors; ++c) {
            faces[c] = ToQColor(CardFaceColor(c));
            inks[c] = ToQColor(textColor(c));
        }
    }

    // The number centred on the card, as the face has it.
    void DrawNumber(QPainter& painter, int colour, const QString& number) const {
        painter.setFont(font);
        painter.setPen(inks[colour]);
        const int x = (cardWidth - metrics.horizontalAdvance(number)) / 2;
        const int y = (cardHeight - metrics.height()) / 2 + metrics.ascent();
        painter.drawText(QPoint(x, y), number);
    }

    const QFont font;
    const QFontMetrics metrics;
    std::array<QColor, colors> faces;
    std::array<QColor, colors> inks;
};

void CardFaceFloor(benchmark::State& state) {
    QImage picture(cardWidth, cardHeight, QImage::Format_RGB32);
    const FloorPens pens(CardTextColor);
    int i = 0;
    for (auto _ : state) {
        const int c = i % colors;
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), pens.faces[c]);
        pens.DrawNumber(painter, c, QString::number(i % 10 + 1));
        ++i;
    }
    benchmark::DoNotOptimize(picture.constBits());
}
BENCHMARK(CardFaceFloor);

void MarkedFaceFloor(benchmark::State& state) {
    QImage picture(cardWidth, cardHeight, QImage::Format_RGB32);
    const FloorPens pens(MarkedFaceTextColor);
    const QPolygon star({{14, 6},
                         {16, 12},
                         {22, 12},
                         {17, 16},
                         {19, 21},
                         {14, 18},
                         {9, 21},
                         {11, 16},
                         {6, 12},
                         {12, 12}});
    int i = 0;
    for (auto _ : state) {
        const int c = i % colors;
        QPainter painter(&picture);
        painter.fillRect(picture.rect(), pens.faces[c]);
        if (pens.inks[c] == Qt::black) {
            painter.setPen(Qt::black);
            painter.drawRect(0, 0, cardWidth - 1, cardHeight - 1);
        }
        pens.DrawNumber(painter, c, QString::number(i % 10 + 1));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(pens.inks[c]);
        painter.drawPolygon(star);
        ++i;
    }
    benchmark::DoNotOptimize(picture.constBits());
}
BENCHMARK(MarkedFaceFloor);

// A shown game window with a fixed deal, driven by clicks through its window.
class Table {
public:
    Table() : form_(new TForm2(Application)) {
        RandomSeed(20240601); // after the window's own seeding: the same deals every run
        shown_ = ShowAndWait(*form_);
    }

    bool Shown() const { return shown_; }
    const QWidget& Window() const { return *form_->Handle(); }
    // OK is enabled after a round's second OK only when that round ended the game.
    bool GameOver() const { return form_->btnOK->Enabled(); }

    void ClickFirstCardInHand() {
        for (TImage* image : form_->PlayerImages()) {
            if (image->Visible()) {
                Click(image);
                return;
            }
        }
    }
    void ClickOK() { Click(form_->btnOK); }

    void PlayRound() {
        ClickFirstCardInHand();
        ClickOK();
        ClickOK();
    }

private:
    // QTest's click ends with a processEvents, which runs the repaint it caused.
    void Click(const TControl* control) {
        const QPoint centre(control->Left() + control->Width() / 2,
                            control->Top() + control->Height() / 2);
        QTest::mouseClick(form_->Handle()->windowHandle(), Qt::LeftButton, {}, centre);
    }

    std::unique_ptr<TForm2, FreeComponent> form_;
    bool shown_ = false;
};

double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// Times `timed` on a shown table, after `untimed` has brought it to where it starts, and counts
// the paint events the timed part causes.
template <class Untimed, class Timed>
void TimeOnTable(benchmark::State& state, Untimed untimed, Timed timed) {
    Table table;
    if (!table.Shown()) {
        state.SkipWithError("the window was not exposed");
        return;
    }
    PaintCounter counter(table.Window());
    long timedPaints = 0;
    for (auto _ : state) {
        untimed(table);
        const long before = counter.paints;
        const auto start = std::chrono::steady_clock::now();
        timed(table);
        state.SetIterationTime(Seconds(std::chrono::steady_clock::now() - start));
        timedPaints += counter.paints - before;
    }
    state.counters["paints"] =
        benchmark::Counter(static_cast<double>(timedPaints), benchmark::Counter::kAvgIterations);
}

void Round(benchmark::State& state) {
    TimeOnTable(
        state,
        [](Table& table) {
            if (table.GameOver()) {
                table.ClickOK(); // a new deal, not part of the round
            }
        },
        [](Table& table) { table.PlayRound(); });
}
BENCHMARK(Round)->UseManualTime()->Unit(benchmark::kMicrosecond);

void NewDeal(benchmark::State& state) {
    TimeOnTable(
        state,
        [](Table& table) {
            do {
                table.PlayRound();
            } while (!table.GameOver());
        },
        [](Table& table) { table.ClickOK(); });
}
BENCHMARK(NewDeal)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

// One application for all cases, on the offscreen platform unless another is named. The games
// the cases play are recorded in a folder of the run's own, removed at the end, never in the
// player's record.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::string state = (std::filesystem::temp_directory_path() / "quorvel-bench-XXXXXX").string();
    if (mkdtemp(state.data()) == nullptr) {
        return 1;
    }
    setenv("XDG_STATE_HOME", state.c_str(), 1);
    struct RemoveState {
        std::string folder;
        ~RemoveState() {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    } const removeState{state};
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    TApplication application;
    Application->SetTitle("Quorvel");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
