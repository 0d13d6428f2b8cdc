// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <string>

#include "FreeComponent.h"
#include "vcl/ActionWatch.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"

namespace {

// Writes down the actions it is told of, "(" and ")", into the log that the form's handlers
// write into as well.
class LoggingWatcher : public TActionWatcher {
public:
    bool Listening() const override { return listening; }
    void BeforeAction() override { log += "("; }
    void AfterAction() override { log += ")"; }

    bool listening = true;
    std::string log;
};

// A shown form with key preview and a clickable image; the image's click writes "c", a key "k"
// after it has clicked the image itself.
class ActionWatchTest : public ::testing::Test {
protected:
    ActionWatchTest() : form(new TForm(Application)) {
        image = new TImage(form.get());
        image->SetBounds(10, 10, 50, 50);
        image->OnClick = [this](TObject*) { watcher.log += "c"; };
        form->SetKeyPreview(true);
        form->OnKeyPress = [this](TObject*, char32_t&) {
            image->Click();
            watcher.log += "k";
        };
        form->SetBounds(0, 0, 300, 200);
        form->ActionWatcher = &watcher;
        form->Show();
        window = form->Handle()->windowHandle();
    }
    ~ActionWatchTest() override { form->ActionWatcher = nullptr; }

    void Click() const { QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(30, 30), 600); }
    void Press() const {
        QAccessible::queryAccessibleInterface(image->Handle())
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
    }
    void Key() const { QTest::keyClick(window, 'a'); }

    LoggingWatcher watcher;
    std::unique_ptr<TForm, FreeComponent> form;
    TImage* image;
    QWindow* window;
};

// A click, a press and a key are one action each; the click that a key's handler runs belongs to
// the key, whose action ends only once its whole handler has run.
TEST_F(ActionWatchTest, EachUserActionIsWatchedOnceAndWhole) {
    Click();
    Press();
    Key();
    EXPECT_EQ(watcher.log, "(c)(c)(ck)");
}

// While the watcher does not listen, the actions run and nothing is told of them.
TEST_F(ActionWatchTest, NothingIsWatchedWhileTheWatcherDoesNotListen) {
    watcher.listening = false;
    Click();
    Key();
    EXPECT_EQ(watcher.log, "cck");
    watcher.listening = true;
    Key();
    EXPECT_EQ(watcher.log, "cck(ck)");
}

} // namespace
