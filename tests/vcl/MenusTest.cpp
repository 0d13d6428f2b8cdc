// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>
#include <string>

#include "ErrorBox.h"
#include "FreeComponent.h"
#include "vcl/Buttons.h"
#include "vcl/Forms.h"
#include "vcl/Menus.h"
#include "vcl/SysUtils.h"

namespace {

// A form with a button, a key preview that records the characters it sees, and a popup menu of
// one check item and one plain item.
class MenuTest : public ::testing::Test {
protected:
    MenuTest() : form(new TForm(Application)) {
        button = new TBitBtn(form.get());
        button->SetBounds(10, 10, 100, 30);
        button->OnClick = [this](TObject*) { log += "button;"; };
        form->SetKeyPreview(true);
        form->OnKeyPress = [this](TObject*, char32_t& key) {
            log += "key ";
            log += static_cast<char>(key);
            log += ";";
        };
        menu = new TPopupMenu(form.get());
        check = menu->Add("Check");
        check->SetAutoCheck(true);
        check->OnClick = [this](TObject*) { log += check->Checked() ? "on;" : "off;"; };
        plain = menu->Add("Plain");
        plain->OnClick = [this](TObject*) { log += "plain;"; };
        menu->OnPopup = [this](TObject*) { log += "popup;"; };
        form->SetBounds(0, 0, 300, 200);
        form->Show();
        window = form->Handle()->windowHandle();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    }
    ~MenuTest() override {
        if (menu->IsOpen()) {
            menu->Close();
        }
    }

    std::unique_ptr<TForm, FreeComponent> form;
    TBitBtn* button;
    TPopupMenu* menu;
    TMenuItem* check;
    TMenuItem* plain;
    QWindow* window;
    std::string log;
};

// Items in the order added, a check item flipping before its handler runs; setting the check
// mark runs nothing.
TEST_F(MenuTest, ItemsRunTheirHandlersAndCheckItemsFlipFirst) {
    ASSERT_EQ(menu->Handle()->actions().size(), 2);
    EXPECT_EQ(menu->Handle()->actions()[0]->text().toStdString(), "Check");
    EXPECT_TRUE(menu->Handle()->actions()[0]->isCheckable());
    EXPECT_FALSE(menu->Handle()->actions()[1]->isCheckable());
    check->Click();
    check->Click();
    plain->Click();
    check->SetChecked(true);
    EXPECT_EQ(log, "on;off;plain;");
    EXPECT_TRUE(check->Checked());
}

// An item whose caption is "-" is a separator, and only a line: drawn as a plain menu draws its
// separator, with no text of its own, in the top menu and in a submenu alike.
TEST_F(MenuTest, ASeparatorIsALineAlone) {
    menu->Add("-");
    TMenuItem* more = menu->Add("More");
    more->Add("Inside");
    more->Add("-");
    more->Add("Last");
    QMenu expected;
    expected.addAction(QStringLiteral("Check"))->setCheckable(true);
    expected.addAction(QStringLiteral("Plain"));
    expected.addSeparator();
    QMenu* expectedMore = expected.addMenu(QStringLiteral("More"));
    expectedMore->addAction(QStringLiteral("Inside"));
    expectedMore->addSeparator();
    expectedMore->addAction(QStringLiteral("Last"));

    QMenu* ours = menu->Handle();
    QMenu* oursMore = ours->actions().at(3)->menu();
    ASSERT_NE(oursMore, nullptr);
    for (QMenu* separated : {ours, oursMore}) {
        const QList<QAction*> actions = separated->actions();
        const auto separator = std::find_if(actions.begin(), actions.end(),
                                            [](const QAction* a) { return a->isSeparator(); });
        ASSERT_NE(separator, actions.end());
        EXPECT_EQ((*separator)->text(), QString());
    }
    const struct {
        const char* name;
        QMenu* ours;
        QMenu* plain;
    } menus[] = {{"menu", ours, &expected}, {"submenu", oursMore, expectedMore}};
    for (const auto& shown : menus) {
        SCOPED_TRACE(shown.name);
        shown.ours->popup(QPoint(20, 20));
        shown.plain->popup(QPoint(20, 20));
        EXPECT_TRUE(shown.ours->grab().toImage() == shown.plain->grab().toImage());
        shown.ours->close();
        shown.plain->close();
    }
}

// Without a popup menu the form's keys and clicks are as they always were: the Menu key and
// Shift+F10 type nothing and open nothing, and a right-click does nothing.
TEST_F(MenuTest, AFormWithoutAPopupMenuOpensNone) {
    QTest::keyClick(window, Qt::Key_Menu);
    QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
    QTest::mouseClick(window, Qt::RightButton, {}, QPoint(150, 150));
    QTest::mouseClick(window, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(log, "");
    form->SetPopupMenu(menu);
    QTest::keyClick(window, Qt::Key_Menu);
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(log, "popup;");
}

// With the menu open, the form's preview and its buttons get no key; Escape closes it, and a
// right-click on the button opens it without pressing the button.
TEST_F(MenuTest, AnOpenMenuTakesTheKeys) {
    form->SetPopupMenu(menu);
    button->Handle()->setFocus();
    QTest::mouseClick(window, Qt::RightButton, {}, QPoint(20, 20));
    ASSERT_TRUE(menu->IsOpen());
    QTest::keyClick(window, 'a');
    QTest::keyClick(window, Qt::Key_Space);
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(log, "popup;");
    EXPECT_EQ(QApplication::focusWidget(), button->Handle());
    QTest::keyClick(window, 'b');
    EXPECT_EQ(log, "popup;key b;");
}

// A handler that fails is shown in the standard error box, and the program carries on.
TEST_F(MenuTest, AFailingItemShowsTheErrorBox) {
    const ErrorBoxWatcher boxes;
    plain->OnClick = [](TObject*) { throw Exception("no such thing"); };
    plain->Click();
    ASSERT_EQ(boxes.Boxes().size(), 1);
    EXPECT_EQ(boxes.Boxes().front().text.toStdString(), "no such thing.");
    check->Click();
    EXPECT_EQ(log, "on;");
}

} // namespace
