// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "OffscreenScreens.h"
#include "ScratchConfig.h"
#include "Table.h"
#include "model/Card.h"
#include "model/Palette.h"
#include "ui/Settings.h"
#include "vcl/Menus.h"

namespace {

const Hand player{{{4, 7}, {0, 10}, {1, 3}, {6, 8}, {7, 1}}};
const Hand rival{{{5, 4}, {3, 9}, {2, 1}, {7, 6}, {2, 5}}};

// Counts the paints of a widget while it lives.
class PaintCounter : public QObject {
public:
    PaintCounter(QWidget* widget, int& paints) : paints_(paints) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        paints_ += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

private:
    int& paints_;
};

// The designed client area, which the zoom scales.
constexpr QSize designed(designedClientWidth, designedClientHeight);

class ZoomTest : public TableTest {
protected:
    int Percent() const { return static_cast<int>(std::lround(form->Zoom() * 100)); }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(Window(), key, modifiers);
    }

    QMenu* Menu() const { return form->PopupMenu()->Handle(); }

    // Chooses an item of the Zoom submenu with the keys alone, as a player without a mouse does.
    void ChooseZoomItem(const QString& name) {
        Press(Qt::Key_Menu);
        ASSERT_TRUE(Menu()->isVisible());
        while (Menu()->activeAction() != nullptr &&
               Menu()->activeAction()->text() != QLatin1String("Zoom")) {
            Press(Qt::Key_Down);
        }
        ASSERT_NE(Menu()->activeAction(), nullptr);
        QMenu* zoom = Menu()->activeAction()->menu();
        ASSERT_NE(zoom, nullptr);
        Press(Qt::Key_Right);
        ASSERT_TRUE(QTest::qWaitFor([zoom] { return zoom->isVisible(); }, 2000));
        for (int i = 0;
             i < 8 && (zoom->activeAction() == nullptr || zoom->activeAction()->text() != name);
             ++i) {
            Press(Qt::Key_Down);
        }
        ASSERT_EQ(zoom->activeAction()->text(), name);
        Press(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    }

    QImage Client() const { return form->ClientArea()->grab().toImage(); }

    static QString SettingsText() {
        QFile file(QString::fromStdString(SettingsFilePath()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    const ScratchConfig config;
};

// Ctrl with plus (also = and the keypad's plus), minus and 0 steps the zoom through 100, 125, 150,
// 200, 250 and 300 %, no further either way, and the window follows. None of the chords reaches
// the table: Ctrl++ is not the slot key +, nor Ctrl+; or Ctrl+Z a slot, nor Ctrl+space OK.
TEST_F(ZoomTest, CtrlPlusMinusAndZeroStepTheZoomAndNeverReachTheTable) {
    Open(player, rival);
    Press(Qt::Key_Z); // a card lifted: a chord taken for a slot key would change the selection
    const std::string table = State();
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int percent;
    } steps[] = {
        {"Ctrl++", Qt::Key_Plus, Qt::ControlModifier, 125},
        {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, 150},
        {"Ctrl and the keypad's +", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 200},
        {"Ctrl+Shift+=, which is + on a US keyboard", Qt::Key_Plus,
         Qt::ControlModifier | Qt::ShiftModifier, 250},
        {"Ctrl++", Qt::Key_Plus, Qt::ControlModifier, 300},
        {"Ctrl++ beyond the last step", Qt::Key_Plus, Qt::ControlModifier, 300},
        {"Ctrl+-", Qt::Key_Minus, Qt::ControlModifier, 250},
        {"Ctrl and the keypad's -", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 200},
        {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, 100},
        {"Ctrl+- below the actual size", Qt::Key_Minus, Qt::ControlModifier, 100},
        {"Ctrl+;", Qt::Key_Semicolon, Qt::ControlModifier, 100},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, 100},
        {"Ctrl+space", Qt::Key_Space, Qt::ControlModifier, 100},
        {"Ctrl+B", Qt::Key_B, Qt::ControlModifier, 100},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        Press(step.key, step.modifiers);
        EXPECT_EQ(Percent(), step.percent);
        QApplication::processEvents();
        EXPECT_EQ(form->Handle()->size(), designed * (step.percent / 100.0));
        EXPECT_EQ(State(), table);
    }
    Press(Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_EQ(Player().Card[4]->Selected, true) << "+ alone is still slot 5's key";
}

// The Zoom submenu offers the same three steps, each showing its keys, and the check item that
// fits the table to the window; How to play shows F1. A step chosen is kept in the settings, and
// only a change is written.
TEST_F(ZoomTest, TheZoomSubmenuShowsItsKeysAndKeepsTheChoice) {
    Open(player, rival);
    (void)Menu(); // made with its submenu
    QMenu* zoom = nullptr;
    for (QAction* item : Menu()->actions()) {
        if (item->text() == QLatin1String("How to play")) {
            EXPECT_EQ(item->shortcut().toString(), QStringLiteral("F1"));
            EXPECT_TRUE(item->isShortcutVisibleInContextMenu());
        }
        if (item->text() == QLatin1String("Zoom")) {
            zoom = item->menu();
        }
    }
    ASSERT_NE(zoom, nullptr);
    QStringList shown;
    for (const QAction* item : zoom->actions()) {
        shown << (item->isSeparator()
                      ? QStringLiteral("-")
                      : item->text() + QLatin1Char(' ') + item->shortcut().toString() +
                            (item->isCheckable() ? QStringLiteral("[ ]") : QString()));
    }
    EXPECT_EQ(shown.join(QStringLiteral("; ")),
              QStringLiteral("Zoom in Ctrl++; Zoom out Ctrl+-; Actual size Ctrl+0; -; "
                             "Fit table to window [ ]"));

    ChooseZoomItem(QStringLiteral("Zoom in"));
    EXPECT_EQ(Percent(), 125);
    EXPECT_TRUE(SettingsText().contains(QLatin1String("Zoom=125"))) << SettingsText().toStdString();
    EXPECT_FALSE(SettingsText().contains(QLatin1String("FitToWindow")));
    ChooseZoomItem(QStringLiteral("Actual size"));
    EXPECT_EQ(Percent(), 100);
    EXPECT_TRUE(SettingsText().contains(QLatin1String("Zoom=100")));
    QFile::remove(QString::fromStdString(SettingsFilePath()));
    ChooseZoomItem(QStringLiteral("Actual size"));
    EXPECT_TRUE(SettingsText().isEmpty()) << "nothing changed, nothing written";
}

// At 200 % every control stands at twice its designed place and size, the centre label and OK's
// caption are twice as large, and a click, a screen reader's extents and its press all land where
// the zoomed card is. The faces are drawn at that size, not scaled up, and a lifted card rises
// twice as far.
TEST_F(ZoomTest, TheZoomedTableIsWhereItIsDrawnAndDrawnSharp) {
    Open(player, rival);
    Press(Qt::Key_Plus, Qt::ControlModifier);
    Press(Qt::Key_Plus, Qt::ControlModifier);
    Press(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(Percent(), 200);
    for (const TControl* control :
         {static_cast<TControl*>(PlayerImage(0)), static_cast<TControl*>(RivalImage(4)),
          static_cast<TControl*>(form->btnOK), static_cast<TControl*>(form->CenterLabel)}) {
        SCOPED_TRACE(control->Left());
        EXPECT_EQ(control->Handle()->geometry(),
                  QRect(control->Left() * 2, control->Top() * 2, control->Width() * 2,
                        control->Height() * 2));
    }
    EXPECT_EQ(QFontInfo(form->CenterLabel->Handle()->font()).pixelSize(), 86);
    EXPECT_EQ(QFontInfo(form->btnOK->Handle()->font()).pixelSize(), 24);
    EXPECT_EQ(static_cast<QPushButton*>(form->btnOK->Handle())->iconSize(), QSize(32, 32));

    // A face of twice the pixels, drawn at that size: the digits' edges are soft inside the 2 x 2
    // blocks that a face scaled up from 73 x 105 would consist of.
    const QImage face =
        PlayerImage(1)->Handle()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(face.size(), QSize(146, 210));
    int mixed = 0;
    QSet<QRgb> shades;
    for (int y = 0; y + 1 < face.height(); y += 2) {
        for (int x = 0; x + 1 < face.width(); x += 2) {
            const QRgb first = face.pixel(x, y);
            shades << first << face.pixel(x + 1, y + 1);
            mixed += face.pixel(x + 1, y) != first || face.pixel(x, y + 1) != first ||
                             face.pixel(x + 1, y + 1) != first
                         ? 1
                         : 0;
        }
    }
    EXPECT_GE(mixed, 20);
    EXPECT_GE(shades.size(), 5);
    EXPECT_EQ(face.pixel(145, 209), ToQColor(clBlack).rgb()) << "the face covers every pixel";

    // The third card, clicked where it now lies (outside its designed place), rises 64 pixels.
    const QPoint third(2 * (240 + 36), 2 * (280 + 50));
    ASSERT_FALSE(QRect(240, 280, 73, 105).contains(third));
    ClickAt(third);
    EXPECT_TRUE(Player().Card[2]->Selected);
    EXPECT_EQ(PlayerImage(2)->Handle()->y(), 2 * 248);
    EXPECT_EQ(PlayerImage(2)->Top(), 248) << "the designed place is the card's own";
    const QImage client = Client();
    EXPECT_EQ(client.pixel(2 * 240, 2 * 248), ToQColor(CardFaceColor(1)).rgb());

    QAccessibleInterface* fourth = QAccessible::queryAccessibleInterface(PlayerImage(3)->Handle());
    ASSERT_NE(fourth, nullptr);
    EXPECT_EQ(fourth->rect(),
              QRect(form->ClientArea()->mapToGlobal(QPoint(2 * 320, 2 * 280)), QSize(146, 210)));
    ASSERT_NE(fourth->actionInterface(), nullptr);
    fourth->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(Player().Card[3]->Selected) << "a card of another colour, selected by a press";
    EXPECT_FALSE(Player().Card[2]->Selected);
}

// Back at the actual size, the window is pixel for pixel what it was before it was zoomed.
TEST_F(ZoomTest, ActualSizeGivesBackTheWindowPixelForPixel) {
    Open(player, rival);
    Press(Qt::Key_X);
    const QImage before = Client();
    const QSize size = form->Handle()->size();
    Press(Qt::Key_Plus, Qt::ControlModifier);
    Press(Qt::Key_Plus, Qt::ControlModifier);
    Press(Qt::Key_C); // changes while zoomed: slot 3's blue card, then slot 2's black again
    Press(Qt::Key_X);
    ASSERT_NE(Client().size(), before.size());
    Press(Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(form->Handle()->size(), size);
    EXPECT_EQ(Client(), before);
}

// The score line grows with the table: at every step, and fitted to the window, it stands where
// its designed box lies at the zoom in effect, its text as many times larger, and a window
// smaller than the zoomed table scrolls down to it.
TEST_F(ZoomTest, TheScoreLineGrowsWithTheTable) {
    Open(player, rival);
    form->SetScoreInWindow(true);
    const auto zoomed = [this](const char* what) {
        SCOPED_TRACE(what);
        QApplication::processEvents();
        const QWidget& line = *form->ScoreLine->Handle();
        EXPECT_EQ(line.geometry(), form->ZoomedRect(33, 433, 487, 32));
        EXPECT_NEAR(QFontInfo(line.font()).pixelSize(), 24 * form->Zoom(), 0.5);
        EXPECT_GE(form->ClientArea()->minimumHeight(), line.geometry().bottom() + 1);
        EXPECT_EQ(form->ScoreLine->Caption(), form->Caption());
    };
    zoomed("100 %");
    for (const int percent : {125, 150, 200}) {
        Press(Qt::Key_Plus, Qt::ControlModifier);
        ASSERT_EQ(Percent(), percent);
        zoomed(std::to_string(percent).c_str());
    }
    EXPECT_EQ(form->ScoreLine->Handle()->geometry(), QRect(66, 866, 974, 64));
    ChooseZoomItem(QStringLiteral("Fit table to window"));
    form->Handle()->resize(700, 900);
    zoomed("fitted to a tall window");
    EXPECT_GT(form->Zoom(), 1.3);
    form->Handle()->resize(400, 380);
    zoomed("fitted to a small window");
    EXPECT_LT(form->Zoom(), 0.85);
}

// With "Fit table to window" on, the table takes the largest zoom that fits the window, centred,
// maximised or resized to any size, with no scroll bars; off again, it goes back to its step,
// and the maximised window keeps its size, the table centred in it.
TEST_F(ZoomTest, FitTableToWindowFollowsTheWindowContinuously) {
    Open(player, rival);
    ChooseZoomItem(QStringLiteral("Fit table to window"));
    EXPECT_TRUE(form->FitToWindow());
    EXPECT_TRUE(SettingsText().contains(QLatin1String("FitToWindow=true")));
    auto* area = static_cast<QScrollArea*>(form->Handle());
    const auto fitted = [&](const char* what) {
        SCOPED_TRACE(what);
        QApplication::processEvents();
        const QSize window = form->Handle()->size();
        const double zoom = std::min(static_cast<double>(window.width()) / designed.width(),
                                     static_cast<double>(window.height()) / designed.height());
        EXPECT_NEAR(form->Zoom(), zoom, 1e-9);
        const QSize table = designed * zoom;
        const QPoint origin((window.width() - table.width()) / 2,
                            (window.height() - table.height()) / 2);
        const QRect card = RivalImage(0)->Handle()->geometry();
        EXPECT_NEAR(card.left(), origin.x() + 72 * zoom, 1.0);
        EXPECT_NEAR(card.top(), origin.y() + 56 * zoom, 1.0);
        const QRect ok = form->btnOK->Handle()->geometry();
        EXPECT_NEAR(ok.right() + 1, origin.x() + 473 * zoom, 1.5); // a place rounded, a size cut
        EXPECT_NEAR(ok.bottom() + 1, origin.y() + 429 * zoom, 1.5);
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(area->verticalScrollBar()->isVisible());
        return zoom;
    };
    form->Handle()->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Handle()->isMaximized(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Handle()->width() > 2000; }));
    EXPECT_GT(fitted("maximised"), 3.0);
    ClickAt(PlayerImage(4)->Handle()->geometry().center());
    EXPECT_TRUE(Player().Card[4]->Selected) << "a click lands on the fitted card";
    form->Handle()->showNormal();
    form->Handle()->resize(700, 900);
    EXPECT_NEAR(fitted("tall and narrow"), 700.0 / designed.width(), 1e-9);
    form->Handle()->resize(300, 250);
    EXPECT_LT(fitted("small"), 0.6);

    form->Handle()->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->Handle()->width() > 2000; }));
    ChooseZoomItem(QStringLiteral("Fit table to window"));
    EXPECT_FALSE(form->FitToWindow());
    EXPECT_TRUE(SettingsText().contains(QLatin1String("FitToWindow=false")));
    EXPECT_EQ(Percent(), 100);
    const QSize maximised = form->Handle()->size();
    EXPECT_EQ(RivalImage(0)->Handle()->geometry(),
              QRect((maximised.width() - designed.width()) / 2 + 72,
                    (maximised.height() - designed.height()) / 2 + 56, 73, 105))
        << "the table centred in the larger window";
    EXPECT_GT(form->Handle()->width(), 2000) << "still maximised";

    // A zoom step chosen while fitting ends the fitting: the step below the fitted zoom.
    ChooseZoomItem(QStringLiteral("Fit table to window"));
    Press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_FALSE(form->FitToWindow());
    EXPECT_EQ(Percent(), 300);
    EXPECT_TRUE(SettingsText().contains(QLatin1String("FitToWindow=false")));
}

// Fitting and the zoom steps together: a step ends the fitting, Ctrl+plus and Ctrl+minus go to the
// steps around the fitted scale, Ctrl+0 to the actual size, and the window then takes the size
// of the table at that step, or, maximised, shows it centred; turning fitting off does the same.
TEST_F(ZoomTest, AZoomStepEndsFittingAndShowsTheTableWhole) {
    Open(player, rival);
    const struct {
        const char* name;
        QSize window; // empty: maximised
        Qt::Key key;  // none: "Fit table to window" chosen again
        int percent;
    } cases[] = {
        {"Ctrl+minus, maximised", {}, Qt::Key_Minus, 300},
        {"Ctrl+minus, a tall window", {700, 900}, Qt::Key_Minus, 125},
        {"Ctrl+plus, a tall window", {700, 900}, Qt::Key_Plus, 150},
        {"Ctrl+plus, a small window", {300, 250}, Qt::Key_Plus, 100},
        {"Ctrl+0 at the actual size", designed, Qt::Key_0, 100},
        {"Ctrl+0, a large window", {1200, 1000}, Qt::Key_0, 100},
        {"fitting off, a tall window", {700, 900}, Qt::Key_unknown, 100},
        {"fitting off, maximised", {}, Qt::Key_unknown, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Press(Qt::Key_0, Qt::ControlModifier);
        ChooseZoomItem(QStringLiteral("Fit table to window"));
        ASSERT_TRUE(form->FitToWindow());
        if (c.window.isEmpty()) {
            form->Handle()->showMaximized();
            ASSERT_TRUE(QTest::qWaitFor([&] { return form->Handle()->width() > 2000; }));
        } else {
            form->Handle()->resize(c.window);
        }
        QApplication::processEvents();
        if (c.key == Qt::Key_unknown) {
            ChooseZoomItem(QStringLiteral("Fit table to window"));
        } else {
            Press(c.key, Qt::ControlModifier);
        }
        QApplication::processEvents();
        EXPECT_FALSE(form->FitToWindow());
        EXPECT_EQ(Percent(), c.percent);
        const double zoom = c.percent / 100.0;
        const QSize table = designed * zoom;
        const QSize window = form->Handle()->size();
        if (c.window.isEmpty()) {
            EXPECT_GT(window.width(), 2000) << "still maximised";
        } else {
            EXPECT_EQ(window, table) << "the window at the table's size";
        }
        const QPoint origin((window.width() - table.width()) / 2,
                            (window.height() - table.height()) / 2);
        EXPECT_EQ(RivalImage(0)->Handle()->pos(),
                  origin + QPoint(std::lround(72 * zoom), std::lround(56 * zoom)));
        if (c.window.isEmpty()) {
            form->Handle()->showNormal();
            QApplication::processEvents();
        }
    }
}

// The box of a face's number: the pixels that differ from its corner's colour, in pixels of
// the picture, its right and bottom edges exclusive.
QRectF InkOf(const QImage& face) {
    const QRgb ground = face.pixel(face.width() / 2, 1);
    int left = face.width();
    int top = face.height();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const QRgb pixel = face.pixel(x, y);
            if (std::max({std::abs(qRed(pixel) - qRed(ground)),
                          std::abs(qGreen(pixel) - qGreen(ground)),
                          std::abs(qBlue(pixel) - qBlue(ground))}) > 100) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    return right > left ? QRectF(QPointF(left, top), QPointF(right, bottom)) : QRectF();
}

// Below a scale of 1 (fitted to a window smaller than the designed one) every face is drawn at
// the scale shown: its number stands where the layout scaled down places it, within a pixel and
// a half, and wholly inside its card. Each card is painted once on each change of the scale.
TEST_F(ZoomTest, FacesBelowTheActualSizeAreDrawnAtTheScaleShown) {
    Open(player, rival);
    const auto face = [this](int slot) {
        return PlayerImage(slot)->Handle()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // Slot 2 holds a black 10, the widest number, slot 3 a blue 3.
    const QRectF designedTen = InkOf(face(1));
    const QRectF designedThree = InkOf(face(2));
    ASSERT_FALSE(designedTen.isEmpty());
    ASSERT_FALSE(designedThree.isEmpty());
    ChooseZoomItem(QStringLiteral("Fit table to window"));
    for (const QSize window :
         {QSize(458, 406), QSize(400, 360), QSize(300, 250), QSize(200, 180)}) {
        const double scale = std::min(static_cast<double>(window.width()) / designed.width(),
                                      static_cast<double>(window.height()) / designed.height());
        SCOPED_TRACE(scale);
        int paints = 0;
        PaintCounter counter(PlayerImage(1)->Handle(), paints);
        form->Handle()->resize(window);
        // Every repaint asked for is done: the posted requests, and any that painting posts.
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::sendPostedEvents();
            QApplication::processEvents();
        }
        ASSERT_NEAR(form->Zoom(), scale, 1e-9);
        EXPECT_EQ(paints, 1) << "painted once for the new scale";
        for (const auto& [slot, reference] :
             {std::pair{1, designedTen}, std::pair{2, designedThree}}) {
            SCOPED_TRACE(slot);
            const QImage shown = face(slot);
            const QRectF ink = InkOf(shown);
            const QRectF expected(reference.topLeft() * scale, reference.bottomRight() * scale);
            EXPECT_NEAR(ink.left(), expected.left(), 1.5);
            EXPECT_NEAR(ink.top(), expected.top(), 1.5);
            EXPECT_NEAR(ink.right(), expected.right(), 1.5);
            EXPECT_NEAR(ink.bottom(), expected.bottom(), 1.5);
            EXPECT_TRUE(QRectF(QPointF(1, 1), QSizeF(shown.size()) - QSizeF(1, 1)).contains(ink))
                << "the number inside its card";
        }
    }
    for (const auto& [key, percent] : {std::pair{Qt::Key_Plus, 100}, std::pair{Qt::Key_Plus, 125},
                                       std::pair{Qt::Key_Minus, 100}}) {
        SCOPED_TRACE(percent);
        int paints = 0;
        PaintCounter counter(PlayerImage(1)->Handle(), paints);
        Press(key, Qt::ControlModifier);
        for (int round = 0; round < 4; ++round) {
            QCoreApplication::sendPostedEvents();
            QApplication::processEvents();
        }
        ASSERT_EQ(Percent(), percent);
        EXPECT_EQ(paints, 1) << "painted once for the zoom step";
    }
}

// The largest whole percent at which the window, with the frame it has, fits the free area.
double LargestFitting(const QWidget& window) {
    const QRect area = window.screen()->availableGeometry();
    const QSize frame = window.frameGeometry().size() - window.size();
    return std::floor(
               std::min(static_cast<double>(area.width() - frame.width()) / designed.width(),
                        static_cast<double>(area.height() - frame.height()) / designed.height()) *
                   100.0 +
               1e-6) /
           100.0;
}

// On a screen too small for a zoom, the window opens at the largest zoom that fits it with the
// frame it got, wholly on the screen (above the actual size, up to 200 %, the table keeps its
// zoom and the window scrolls), and no zoom key ever takes its frame beyond; Ctrl+0 gives the
// actual size or, where that does not fit, the largest zoom that does. A window placed
// partly off its screen opens moved just enough to be on it, its zoom as it was. A zoom asked for
// before the window was moved to its screen is held to that screen once the window is up.
TEST_F(ZoomTest, TheWindowOpensAtTheLargestZoomThatFitsAndNeverOutgrowsItsScreen) {
    const struct {
        const char* name;
        const char* screen;
        QPoint at; // from the free area's corner
        double zoom;
        double opens;     // 0: the zoom asked for, or the largest that fits where it does not
        double tolerance; // on a scaled screen, a percent may go to the pixels' rounding
        bool zoomedFirst = false; // zoomed at its designed place on the large screen, then moved
    } cases[] = {
        {"at its place, 250 %: 200 %, the window scrolling", "Laptop", {233, 154}, 2.5, 2.0, 0},
        {"at its place, 100 %", "Laptop", {233, 154}, 1.0, 0, 0},
        {"half off the right and bottom edges", "Laptop", {1000, 500}, 1.0, 0, 0},
        {"a screen too small for 100 %", "Small", {233, 154}, 1.0, 0, 0},
        {"a screen too small for 100 %, asked for 150 %", "Small", {0, 0}, 1.5, 1.5, 0},
        {"a screen scaled by 1.5", "Scaled", {233, 154}, 1.0, 0, 0.011},
        {"300 %, then moved to a laptop: 200 %, scrolling", "Laptop", {0, 0}, 3.0, 2.0, 0, true},
        {"100 %, then moved to a screen too small for it", "Small", {0, 0}, 1.0, 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QScreen* screen = ScreenNamed(c.screen);
        const QRect area = screen->availableGeometry();
        form.reset(new TForm2(Application));
        QueueDeal(random, player, rival);
        if (c.zoomedFirst) {
            form->SetZoom(c.zoom);
            ASSERT_DOUBLE_EQ(form->Zoom(), c.zoom) << "the large screen allows it";
        }
        form->Handle()->move(area.topLeft() + c.at);
        if (!c.zoomedFirst) {
            form->SetZoom(c.zoom);
        }
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
        QApplication::processEvents();
        ASSERT_EQ(form->Handle()->screen(), screen);
        const double largest = LargestFitting(*form->Handle());
        const auto inside = [&](const char* when) {
            const QRect frame = form->Handle()->frameGeometry();
            EXPECT_TRUE(area.contains(frame))
                << when << ": frame " << frame.width() << "x" << frame.height() << "+" << frame.x()
                << "+" << frame.y() << " in " << area.width() << "x" << area.height() << "+"
                << area.x() << "+" << area.y();
        };
        EXPECT_NEAR(form->Zoom(), c.opens != 0 ? c.opens : std::min(c.zoom, largest),
                    c.tolerance + 1e-9);
        inside("opened");
        if (c.at == QPoint(233, 154) && QLatin1String(c.screen) == QLatin1String("Laptop") &&
            c.zoom <= largest) {
            EXPECT_EQ(form->Handle()->pos(), area.topLeft() + c.at)
                << "a window that fits stays where it is";
        }
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
        Press(Qt::Key_0, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_NEAR(form->Zoom(), std::min(1.0, largest), c.tolerance + 1e-9) << "Ctrl+0";
        inside("Ctrl+0");
        for (const auto& [key, name] :
             {std::pair{Qt::Key_Plus, "Ctrl++"}, std::pair{Qt::Key_Plus, "Ctrl++ again"},
              std::pair{Qt::Key_Plus, "Ctrl++ a third time"},
              std::pair{Qt::Key_Plus, "Ctrl++ a fourth time"}, std::pair{Qt::Key_Minus, "Ctrl+-"},
              std::pair{Qt::Key_0, "Ctrl+0 at the end"}}) {
            Press(key, Qt::ControlModifier);
            QApplication::processEvents();
            inside(name);
        }
    }
}

// On a laptop's screen, at scale 1 and at 1.5, Ctrl+plus takes the table to 200 % though the
// window cannot grow so far: the window fills the free area and scrolls, and as a game is played
// by keys alone it shows the card just lifted and OK, the rival's answer and the centre's word.
TEST_F(ZoomTest, AtTwiceTheSizeTheWindowScrollsToWhatPlayNeeds) {
    // Every rival card has its own colour, so the rival plays one card a round, the first it
    // holds; the player wins three rounds to one.
    const Hand winner{{{1, 5}, {1, 3}, {2, 10}, {3, 1}, {4, 9}}};
    const Hand loser{{{5, 4}, {6, 3}, {7, 2}, {0, 9}, {2, 7}}};
    for (const char* name : {"Laptop", "Scaled"}) {
        SCOPED_TRACE(name);
        QScreen* screen = ScreenNamed(name);
        const QRect area = screen->availableGeometry();
        form.reset(new TForm2(Application));
        QueueDeal(random, winner, loser);
        form->Handle()->move(area.topLeft() + QPoint(40, 40));
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
        for (int i = 0; i < 5; ++i) {
            Press(Qt::Key_Plus, Qt::ControlModifier);
        }
        QApplication::processEvents();
        ASSERT_EQ(Percent(), 200);
        EXPECT_TRUE(area.contains(form->Handle()->frameGeometry()));
        const auto* window = static_cast<QScrollArea*>(form->Handle());
        EXPECT_TRUE(window->verticalScrollBar()->isVisible());
        EXPECT_EQ(PlayerImage(0)->Handle()->size(), QSize(146, 210)) << "the table at 200 %";

        const auto inView = [&](const TControl* control, const char* what) {
            QApplication::processEvents();
            const QRect view(-form->ClientArea()->pos(), window->viewport()->size());
            const QRect shown = control->Handle()->geometry();
            EXPECT_TRUE(view.contains(shown))
                << what << " at " << shown.y() << ".." << shown.bottom() << ", the view "
                << view.y() << ".." << view.bottom();
        };
        const auto lift = [&](Qt::Key key, int slot) {
            Press(key);
            ASSERT_TRUE(Player().Card[slot]->Selected);
            inView(PlayerImage(slot), "the card lifted");
            inView(form->btnOK, "OK");
        };
        const auto answer = [&](int rivalSlot) {
            Press(Qt::Key_Space);
            ASSERT_EQ(Phase(), phResult);
            inView(RivalImage(rivalSlot), "the rival's answer");
            const QRect view(-form->ClientArea()->pos(), window->viewport()->size());
            EXPECT_GE(view.intersected(form->CenterLabel->Handle()->geometry()).height(),
                      form->CenterLabel->Handle()->height() / 2)
                << "the centre's word";
            Press(Qt::Key_Space);
        };
        // Scrolled to the bottom first, as a player looking at OK leaves it.
        const_cast<QScrollArea*>(window)->verticalScrollBar()->setValue(
            window->verticalScrollBar()->maximum());
        lift(Qt::Key_C, 2);
        answer(0);
        lift(Qt::Key_V, 3);
        answer(1);
        window->verticalScrollBar()->setValue(0);
        lift(Qt::Key_Z, 0);
        lift(Qt::Key_J, 1);
        answer(2);
        lift(Qt::Key_B, 4);
        Press(Qt::Key_Space);
        ASSERT_EQ(Phase(), phResult);
        inView(RivalImage(3), "the rival's last answer");
        Press(Qt::Key_Space);
        ASSERT_EQ(Phase(), phGameSet);
        EXPECT_EQ(Player().Wins, 1) << "the player won the game";
        inView(form->CenterLabel, "the centre's word on the game");
    }
}

// At the top step Zoom in is greyed, and neither it nor its keys change anything; below it the
// item is there to choose.
TEST_F(ZoomTest, ZoomInIsGreyedAtTheTopStep) {
    Open(player, rival);
    Press(Qt::Key_Z);
    const std::string table = State();
    const auto zoomIn = [this]() -> QAction* {
        for (QAction* item : Menu()->actions()) {
            if (item->menu() != nullptr && item->text() == QLatin1String("Zoom")) {
                return item->menu()->actions().front();
            }
        }
        return nullptr;
    };
    const auto greyed = [&] {
        Press(Qt::Key_Menu);
        EXPECT_TRUE(Menu()->isVisible());
        const bool off = zoomIn() != nullptr && !zoomIn()->isEnabled();
        Press(Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        return off;
    };
    for (int percent : {125, 150, 200, 250}) {
        EXPECT_FALSE(greyed()) << "below " << percent;
        Press(Qt::Key_Plus, Qt::ControlModifier);
        EXPECT_EQ(Percent(), percent);
    }
    EXPECT_FALSE(greyed());
    Press(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(Percent(), 300);
    EXPECT_TRUE(greyed());
    Press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Percent(), 300);
    EXPECT_EQ(State(), table);
}

} // namespace
