// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <string>

#include "ScratchConfig.h"
#include "Table.h"
#include "ui/Settings.h"
#include "vcl/Menus.h"

namespace {

const Hand mixed{{{1, 4}, {1, 6}, {4, 2}, {6, 9}, {7, 10}}};
const Hand rivals{{{2, 3}, {5, 5}, {0, 8}, {3, 1}, {6, 7}}};

class ContextMenuTest : public TableTest {
protected:
    void SetUp() override { Open(mixed, rivals); }

    QMenu* Menu() const { return form->PopupMenu()->Handle(); }
    bool MenuIsOpen() const {
        return Menu()->isVisible() && QApplication::activePopupWidget() == Menu();
    }
    void RightClickAt(QPoint point) {
        QTest::mouseClick(Window(), Qt::RightButton, {}, point, 600);
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(Window(), key, modifiers);
    }
    // The menu's item of that caption.
    QAction* Item(const QString& caption) const {
        for (QAction* action : Menu()->actions()) {
            if (action->text() == caption) {
                return action;
            }
        }
        return nullptr;
    }
    // An item chosen with the keys alone: the menu opens on its first item, Down goes to the
    // item, Enter takes it.
    void ChooseByKeys(const QString& caption) {
        Press(Qt::Key_Menu);
        ASSERT_TRUE(MenuIsOpen());
        for (int down = 0; down < Menu()->actions().size() && Menu()->activeAction() != nullptr &&
                           Menu()->activeAction()->text() != caption;
             ++down) {
            Press(Qt::Key_Down);
        }
        ASSERT_NE(Menu()->activeAction(), nullptr);
        ASSERT_EQ(Menu()->activeAction()->text(), caption);
        Press(Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !Menu()->isVisible(); }, 2000));
    }
    void ToggleColourMarksByKeys() { ChooseByKeys(QStringLiteral("Colour marks")); }
    // Whether the open menu stands where Qt places one for a point: there, or moved left just
    // enough to keep it on the screen; and where it would run past the screen's bottom, moved
    // up just enough (Qt 6.4) or put above the point (later releases).
    bool StandsFor(QPoint at) const {
        const QRect screen = Menu()->screen()->availableGeometry();
        const QPoint pos = Menu()->pos();
        const int fitsBelow = screen.bottom() + 1 - Menu()->height();
        return pos.x() == std::min(at.x(), screen.right() + 1 - Menu()->width()) &&
               (at.y() <= fitsBelow ? pos.y() == at.y()
                                    : pos.y() == fitsBelow || pos.y() == at.y() - Menu()->height());
    }
    QString SettingsText() const {
        QFile file(QString::fromStdString(SettingsFilePath()));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    const ScratchConfig config;
};

// A right-click anywhere in the window opens the menu at the pointer, on a card too, which
// stays as it was; Escape closes it; nothing on the table changes either way.
TEST_F(ContextMenuTest, ARightClickAnywhereOpensTheMenuAndTouchesNothing) {
    Type('x'); // one blue card lifted, so that a click that got through would show
    const struct {
        const char* where;
        QPoint at;
    } places[] = {
        {"a resting card", {80 + 36, 280 + 50}}, {"the lifted card", {160 + 36, 248 + 10}},
        {"a rival's card", {232 + 36, 56 + 50}}, {"the label", {270, 200}},
        {"the OK button", {80 + 200, 396 + 16}}, {"the empty window", {10, 10}},
        {"below the button", {300, 450}},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.where);
        const std::string before = State();
        RightClickAt(place.at);
        ASSERT_TRUE(MenuIsOpen());
        EXPECT_TRUE(StandsFor(form->ClientArea()->mapToGlobal(place.at))) << Menu()->pos().y();
        EXPECT_EQ(State(), before);
        Press(Qt::Key_Escape);
        EXPECT_FALSE(Menu()->isVisible());
        EXPECT_EQ(State(), before);
        EXPECT_EQ(QApplication::activeWindow(), form->Handle());
    }
    ClickPlayerCard(0);
    EXPECT_EQ(Player().SelCount, 2) << "left clicks select as before";
}

// The Menu key and Shift+F10 open the menu at the focused control, with its first item
// highlighted; the focus is back where it was once the menu is closed.
TEST_F(ContextMenuTest, MenuKeyAndShiftF10OpenItWhereTheFocusIs) {
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Menu", Qt::Key_Menu, {}}, {"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}};
    for (const bool onButton : {false, true}) {
        if (onButton) {
            Type('z');
            Press(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), form->btnOK->Handle());
        }
        for (const auto& key : keys) {
            SCOPED_TRACE(std::string(key.name) + (onButton ? " on the button" : ""));
            QWidget* focus = QApplication::focusWidget();
            const std::string before = State();
            Press(key.key, key.modifiers);
            ASSERT_TRUE(MenuIsOpen());
            EXPECT_EQ(Menu()->activeAction(), Menu()->actions().front());
            const QWidget* at = onButton ? form->btnOK->Handle() : form->ClientArea();
            EXPECT_TRUE(StandsFor(at->mapToGlobal(at->rect().center()))) << Menu()->pos().y();
            Press(Qt::Key_Escape);
            EXPECT_FALSE(Menu()->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), focus);
            EXPECT_EQ(State(), before);
        }
    }
    Press(Qt::Key_F10);
    Press(Qt::Key_Menu, Qt::ControlModifier);
    EXPECT_FALSE(Menu()->isVisible()) << "F10 alone and Ctrl+Menu open nothing";
}

// While the menu is open the keyboard map does nothing: the slot keys, space and Enter are the
// menu's; once it is closed they act again.
TEST_F(ContextMenuTest, TheKeysOfTheTableRestWhileTheMenuIsOpen) {
    Type('z');
    const std::string before = State();
    RightClickAt({300, 450});
    ASSERT_TRUE(MenuIsOpen());
    for (const char key : std::string("zxcvbhjkl;+ ZXB")) {
        SCOPED_TRACE(key);
        Type(key);
        ASSERT_TRUE(MenuIsOpen());
        EXPECT_EQ(State(), before);
    }
    Press(Qt::Key_Return); // nothing highlighted: chooses nothing, and OK does not run
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(form->ColourMarks());
    if (Menu()->isVisible()) {
        Press(Qt::Key_Escape);
    }
    ASSERT_FALSE(Menu()->isVisible());
    Type('x');
    EXPECT_EQ(Player().SelCount, 2);
}

// A click elsewhere closes the menu and goes no further: the card under it is not selected, nor
// is OK pressed.
TEST_F(ContextMenuTest, AClickElsewhereClosesTheMenuAndNothingElse) {
    Type('z');
    const std::string before = State();
    const QPoint elsewhere[] = {
        {160 + 36, 280 + 50}, {80 + 36, 248 + 50}, {80 + 200, 396 + 16}, {10, 10}};
    for (const QPoint at : elsewhere) {
        SCOPED_TRACE(at.x());
        // Opened right of every point, where it fits below its own on every screen.
        RightClickAt({300, 200});
        ASSERT_TRUE(MenuIsOpen());
        ClickAt(at);
        EXPECT_FALSE(Menu()->isVisible());
        EXPECT_EQ(State(), before);
    }
    RightClickAt({300, 200});
    ASSERT_TRUE(MenuIsOpen());
    RightClickAt({10, 450}); // a right-click elsewhere closes it too
    EXPECT_FALSE(MenuIsOpen() &&
                 Menu()->pos() == form->ClientArea()->mapToGlobal(QPoint(300, 200)));
    if (Menu()->isVisible()) {
        Press(Qt::Key_Escape);
    }
    EXPECT_EQ(State(), before);
    ClickPlayerCard(1);
    EXPECT_EQ(Player().SelCount, 2);
}

// "Colour marks" is a check item: chosen, it turns the marks on at once on all ten faces and
// saves the choice; chosen again, it turns them off. The table is untouched.
TEST_F(ContextMenuTest, ColourMarksTurnsTheMarksOnAndOffAndKeepsTheChoice) {
    Type('c');
    const std::string before = State();
    ASSERT_TRUE(SettingsText().isEmpty()) << "nothing written before the player chooses";
    const QImage plain = PlayerImage(0)->Handle()->grab().toImage();
    ToggleColourMarksByKeys();
    EXPECT_TRUE(form->ColourMarks());
    EXPECT_NE(PlayerImage(0)->Handle()->grab().toImage(), plain);
    EXPECT_TRUE(SettingsText().contains(QLatin1String("ColourMarks=true")))
        << SettingsText().toStdString();
    EXPECT_EQ(State(), before);

    RightClickAt({300, 450});
    ASSERT_TRUE(MenuIsOpen());
    QAction* item = Item(QStringLiteral("Colour marks"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_TRUE(item->isChecked());
    QTest::mouseClick(Menu(), Qt::LeftButton, {}, Menu()->actionGeometry(item).center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Menu()->isVisible(); }, 2000));
    EXPECT_FALSE(form->ColourMarks());
    EXPECT_EQ(PlayerImage(0)->Handle()->grab().toImage(), plain);
    EXPECT_TRUE(SettingsText().contains(QLatin1String("ColourMarks=false")))
        << SettingsText().toStdString();
    EXPECT_EQ(State(), before);
}

// The menu is the toolkit's own, as a screen reader reads it: a popup menu that opens with the
// game's commands, New game and Statistics, then the check item "Colour marks", checked while the
// marks are on, How to play and About, the check items "Score in the window" and "Continue the
// game on the next start", the Zoom submenu, and last Quit, with separators between the three
// groups.
TEST_F(ContextMenuTest, AScreenReaderReadsTheMenuAndItsCheckItem) {
    form->SetColourMarks(true);
    Press(Qt::Key_Menu);
    ASSERT_TRUE(MenuIsOpen());
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(Menu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
    const struct {
        const char* name; // none for a separator
        bool checkable;
        bool checked;
    } items[] = {
        {"New game", false, false},
        {"Statistics", false, false},
        {nullptr, false, false},
        {"Colour marks", true, true},
        {"How to play", false, false},
        {"About Quorvel", false, false},
        {"Score in the window", true, false},
        {"Continue the game on the next start", true, false},
        {"Zoom", false, false},
        {nullptr, false, false},
        {"Quit", false, false},
    };
    ASSERT_EQ(menu->childCount(), static_cast<int>(std::size(items)));
    for (int i = 0; i < menu->childCount(); ++i) {
        const auto& expected = items[i];
        SCOPED_TRACE(expected.name != nullptr ? expected.name : "a separator");
        QAccessibleInterface* item = menu->child(i);
        if (expected.name == nullptr) {
            EXPECT_EQ(item->role(), QAccessible::Separator);
            continue;
        }
        EXPECT_EQ(item->role(), QAccessible::MenuItem);
        EXPECT_EQ(item->text(QAccessible::Name), QString::fromUtf8(expected.name));
        EXPECT_EQ(item->state().checkable, expected.checkable);
        EXPECT_EQ(item->state().checked, expected.checked);
    }
    Press(Qt::Key_Escape);
}

// "Score in the window" is a check item: chosen by the keys, it shows the title's score as a line
// under OK at once and saves the choice, and nothing else in the window changes, neither a
// pixel outside the line nor its size; chosen again with the mouse, it takes the line away, and
// the window is pixel for pixel and in every size what it was.
TEST_F(ContextMenuTest, ScoreInTheWindowShowsTheLineAndKeepsTheChoice) {
    Type('c');
    PressEnter(); // a round judged: the title has a mark, the rival's cards are lifted
    const std::string before = State();
    const QImage window = form->Handle()->grab().toImage();
    const QSize size = form->Handle()->size();
    const QSize clientMinimum = form->ClientArea()->minimumSize();
    ASSERT_EQ(form->ScoreLine, nullptr);

    ChooseByKeys(QStringLiteral("Score in the window"));
    ASSERT_TRUE(form->ScoreInWindow());
    EXPECT_EQ(form->ScoreLine->Caption(), form->Caption());
    EXPECT_TRUE(SettingsText().contains(QLatin1String("ScoreInWindow=true")))
        << SettingsText().toStdString();
    EXPECT_EQ(State(), before);
    EXPECT_EQ(form->Handle()->size(), size);
    const QImage shown = form->Handle()->grab().toImage();
    ASSERT_EQ(shown.size(), window.size());
    const QRect line = form->ScoreLine->Handle()->geometry();
    int changed = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != window.pixel(x, y)) {
                ASSERT_TRUE(line.contains(x, y)) << "changed outside the line at " << x << "," << y;
                ++changed;
            }
        }
    }
    EXPECT_GT(changed, 100) << "the line is drawn";
    EXPECT_GE(form->ClientArea()->minimumHeight(), line.bottom() + 1)
        << "a window too small for the line scrolls to it";

    RightClickAt({10, 10});
    ASSERT_TRUE(MenuIsOpen());
    QAction* item = Item(QStringLiteral("Score in the window"));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isCheckable());
    EXPECT_TRUE(item->isChecked());
    QTest::mouseClick(Menu(), Qt::LeftButton, {}, Menu()->actionGeometry(item).center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Menu()->isVisible(); }, 2000));
    EXPECT_FALSE(form->ScoreInWindow());
    EXPECT_EQ(form->ScoreLine, nullptr);
    EXPECT_TRUE(SettingsText().contains(QLatin1String("ScoreInWindow=false")))
        << SettingsText().toStdString();
    EXPECT_EQ(State(), before);
    EXPECT_EQ(form->Handle()->size(), size);
    EXPECT_EQ(form->ClientArea()->minimumSize(), clientMinimum);
    EXPECT_EQ(form->Handle()->grab().toImage(), window);
}

// "Continue the game on the next start" is a check item, off at first: chosen by the keys it
// turns the keeping on and saves the choice, leaving the table as it is; chosen again by the
// mouse, it turns it off and saves that.
TEST_F(ContextMenuTest, ContinueTheGameTurnsTheKeepingOnAndOffAndSavesIt) {
    const QString caption = QStringLiteral("Continue the game on the next start");
    Type('c');
    const std::string before = State();
    ASSERT_FALSE(form->ContinueGame());

    Press(Qt::Key_Menu);
    ASSERT_TRUE(MenuIsOpen());
    while (Menu()->activeAction() != nullptr && Menu()->activeAction()->text() != caption) {
        Press(Qt::Key_Down);
    }
    ASSERT_NE(Menu()->activeAction(), nullptr);
    EXPECT_TRUE(Menu()->activeAction()->isCheckable());
    EXPECT_FALSE(Menu()->activeAction()->isChecked());
    Press(Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Menu()->isVisible(); }, 2000));
    EXPECT_TRUE(form->ContinueGame());
    EXPECT_TRUE(SettingsText().contains(QLatin1String("ContinueGame=true")))
        << SettingsText().toStdString();
    EXPECT_EQ(State(), before);

    RightClickAt({10, 10});
    ASSERT_TRUE(MenuIsOpen());
    QAction* item = Menu()->actions().at(7);
    EXPECT_EQ(item->text(), caption);
    EXPECT_TRUE(item->isChecked());
    QTest::mouseClick(Menu(), Qt::LeftButton, {}, Menu()->actionGeometry(item).center());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Menu()->isVisible(); }, 2000));
    EXPECT_FALSE(form->ContinueGame());
    EXPECT_TRUE(SettingsText().contains(QLatin1String("ContinueGame=false")))
        << SettingsText().toStdString();
    EXPECT_EQ(State(), before);
}

// The menu's other two items open How to play and About, dialogs of their own that leave the
// table as it was.
TEST_F(ContextMenuTest, ItsOtherItemsOpenHowToPlayAndAbout) {
    for (const QString& name : {QStringLiteral("How to play"), QStringLiteral("About Quorvel")}) {
        SCOPED_TRACE(name.toStdString());
        const std::string before = State();
        ChooseByKeys(name);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));
        QWidget* dialog = QApplication::activeModalWidget();
        EXPECT_EQ(dialog->windowTitle(), name);
        QTest::keyClick(dialog, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }));
        EXPECT_EQ(State(), before);
    }
}

} // namespace
