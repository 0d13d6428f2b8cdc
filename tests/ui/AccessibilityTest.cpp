// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <string>
#include <utility>

#include "ActionsInTree.h"
#include "Table.h"
#include "vcl/SysUtils.h"

namespace {

// What a screen reader is told of the table, one line per control, read through Qt's
// accessibility interface: the rival's row, the player's row, the centre label, the OK button.
class AccessibilityTest : public TableTest {
protected:
    static std::string Spoken(const TControl* control) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control->Handle());
        if (face == nullptr) {
            return "(not accessible)";
        }
        std::string line = face->text(QAccessible::Name).toStdString();
        const QString description = face->text(QAccessible::Description);
        if (!description.isEmpty()) {
            line += " (" + description.toStdString() + ")";
        }
        if (face->state().invisible) {
            line += " [hidden]";
        }
        if (face->state().disabled) {
            line += " [disabled]";
        }
        return line;
    }

    std::string Spoken() const {
        std::string text;
        for (int slot = 0; slot < 5; ++slot) {
            text += Spoken(RivalImage(slot)) + "\n";
        }
        for (int slot = 0; slot < 5; ++slot) {
            text += Spoken(PlayerImage(slot)) + "\n";
        }
        return text + Spoken(form->CenterLabel) + "\n" + Spoken(form->btnOK);
    }

    static QAccessibleActionInterface* Actions(const TControl* control) {
        return QAccessible::queryAccessibleInterface(control->Handle())->actionInterface();
    }

    static void Press(const TControl* control) {
        Actions(control)->doAction(QAccessibleActionInterface::pressAction());
    }
};

const Hand player{{{4, 7}, {4, 3}, {1, 10}, {6, 2}, {0, 8}}};
const Hand rival{{{5, 4}, {3, 9}, {5, 1}, {7, 6}, {2, 5}}};

TEST_F(AccessibilityTest, CardsLabelAndButtonAreSpokenAsTheyStandThroughARound) {
    Open(player, rival);
    EXPECT_EQ(Spoken(), "Rival's card 1: purple 4 (in hand)\n"
                        "Rival's card 2: aqua 9 (in hand)\n"
                        "Rival's card 3: purple 1 (in hand)\n"
                        "Rival's card 4: white 6 (in hand)\n"
                        "Rival's card 5: lime 5 (in hand)\n"
                        "Your card 1: red 7 (in hand)\n"
                        "Your card 2: red 3 (in hand)\n"
                        "Your card 3: blue 10 (in hand)\n"
                        "Your card 4: yellow 2 (in hand)\n"
                        "Your card 5: black 8 (in hand)\n"
                        "Ready\n"
                        "OK [disabled]");

    ClickPlayerCard(0);
    Type('x');
    ClickOK(); // the rival answers with its first card and the rest of its colour
    EXPECT_EQ(Spoken(), "Rival's card 1: purple 4 (raised)\n"
                        "Rival's card 2: aqua 9 (in hand)\n"
                        "Rival's card 3: purple 1 (raised)\n"
                        "Rival's card 4: white 6 (in hand)\n"
                        "Rival's card 5: lime 5 (in hand)\n"
                        "Your card 1: red 7 (raised)\n"
                        "Your card 2: red 3 (raised)\n"
                        "Your card 3: blue 10 (in hand)\n"
                        "Your card 4: yellow 2 (in hand)\n"
                        "Your card 5: black 8 (in hand)\n"
                        "Win\n"
                        "OK");

    ClickOK();
    EXPECT_EQ(Spoken(), "Rival's card 1: purple 4 (played) [hidden]\n"
                        "Rival's card 2: aqua 9 (in hand)\n"
                        "Rival's card 3: purple 1 (played) [hidden]\n"
                        "Rival's card 4: white 6 (in hand)\n"
                        "Rival's card 5: lime 5 (in hand)\n"
                        "Your card 1: red 7 (played) [hidden]\n"
                        "Your card 2: red 3 (played) [hidden]\n"
                        "Your card 3: blue 10 (in hand)\n"
                        "Your card 4: yellow 2 (in hand)\n"
                        "Your card 5: black 8 (in hand)\n"
                        "Ready\n"
                        "OK [disabled]");
}

// While the standard error box is open, no card and not the OK button offers an action over the
// accessibility interface or acts on one, as neither the mouse nor the keyboard reaches them; the
// box's own OK closes it, and the round waits as it was.
TEST_F(AccessibilityTest, NothingBehindTheErrorBoxIsPressed) {
    Open(player, rival);
    Type('z');
    Type('x');
    const TKeyPressEvent keys = form->OnKeyPress;
    form->OnKeyPress = [&keys](TObject* sender, char32_t& key) {
        keys(sender, key);
        if (key == U'q') {
            throw Exception("Out of memory");
        }
    };
    const std::string before = State();

    QStringList offered{"(the box never opened)"};
    bool closed = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || std::exchange(closed, true)) {
            return;
        }
        offered = ActionsInTree(QAccessible::queryAccessibleInterface(form->Handle()));
        for (int slot = 0; slot < 5; ++slot) {
            Press(PlayerImage(slot));
            Press(RivalImage(slot));
        }
        Press(form->btnOK);
        QTest::qWait(300); // past the click that a pressed button makes as it comes up
        QAccessible::queryAccessibleInterface(box->button(QMessageBox::Ok))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
    });
    poll.start();
    Type('q');
    poll.stop();
    ASSERT_TRUE(closed) << "the error box never opened";
    EXPECT_EQ(offered, QStringList{});
    EXPECT_EQ(State(), before);

    // With the box gone the OK button's press judges the round.
    ASSERT_TRUE(
        Actions(form->btnOK)->actionNames().contains(QAccessibleActionInterface::pressAction()));
    Press(form->btnOK);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Phase() == phResult; }, 2000));
}

// A card taken back, and a selection replaced by one of another colour, are spoken as resting.
TEST_F(AccessibilityTest, ATakenBackCardIsSpokenAsInHandAgain) {
    Open(player, rival);
    Type('z');
    Type('z');
    Type('x');
    Type('c'); // blue replaces the red selection
    EXPECT_EQ(Spoken(PlayerImage(0)), "Your card 1: red 7 (in hand)");
    EXPECT_EQ(Spoken(PlayerImage(1)), "Your card 2: red 3 (in hand)");
    EXPECT_EQ(Spoken(PlayerImage(2)), "Your card 3: blue 10 (raised)");
    EXPECT_EQ(Spoken(form->btnOK), "OK");
}

// A new game deals new cards: the names follow the new colours and numbers.
TEST_F(AccessibilityTest, ANewDealRenamesTheCards) {
    const Hand blues{{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}};
    const Hand reds{{{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}};
    Open(blues, reds);
    for (const char key : std::string("zxcvb")) {
        Type(key);
    }
    ClickOK(); // five against five, 15 against 15: a draw that ends the game
    ClickOK();
    EXPECT_EQ(Spoken(form->CenterLabel), "GAME SET\nDrawn Game.");
    QueueDeal(random, player, rival);
    ClickOK();
    EXPECT_EQ(Spoken(PlayerImage(4)), "Your card 5: black 8 (in hand)");
    EXPECT_EQ(Spoken(RivalImage(0)), "Rival's card 1: purple 4 (in hand)");
    EXPECT_EQ(Spoken(form->CenterLabel), "Ready");
}

} // namespace
