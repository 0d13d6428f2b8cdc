// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAccessible>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>
#include <string>
#include <vector>

#include "ActionsInTree.h"
#include "FreeComponent.h"
#include "vcl/Buttons.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

QAccessibleInterface* Accessible(const TControl* control) {
    return QAccessible::queryAccessibleInterface(control->Handle());
}

QStringList Actions(const TControl* control) {
    return Accessible(control)->actionInterface()->actionNames();
}

void Press(const TControl* control) {
    Accessible(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The objects whose name changes reached the screen-reader bridge while recording.
std::vector<QObject*>& Renamed() {
    static std::vector<QObject*> renamed;
    return renamed;
}

void RecordRenaming(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged) {
        Renamed().push_back(event->object());
    }
}

// While it lives, the name changes go to Renamed() in place of the screen-reader bridge.
class RecordingRenames {
public:
    RecordingRenames() {
        QAccessible::setActive(true);
        bridge_ = QAccessible::installUpdateHandler(RecordRenaming);
        Renamed().clear();
    }
    ~RecordingRenames() {
        QAccessible::installUpdateHandler(bridge_);
        QAccessible::setActive(false);
    }
    RecordingRenames(const RecordingRenames&) = delete;
    RecordingRenames& operator=(const RecordingRenames&) = delete;

    // Whether an event sent now reaches the record at all: Qt drops every event while no
    // screen-reader bridge is active, and Qt 6.4's offscreen platform never has one, whatever
    // setActive() says; there nothing that is sent, or not, can be seen.
    bool Heard(QObject* object) {
        QAccessibleEvent probe(object, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&probe);
        const bool heard = !Renamed().empty();
        Renamed().clear();
        return heard;
    }

private:
    QAccessible::UpdateHandler bridge_ = nullptr;
};

// A shown form with a clickable image beside one without a handler, a label and an OK button.
class AccessibleFormTest : public ::testing::Test {
protected:
    AccessibleFormTest() : form(new TForm(Application)) {
        clickable = new TImage(form.get());
        clickable->SetBounds(10, 10, 50, 50);
        clickable->OnClick = [this](TObject* sender) { clicks.push_back(sender); };
        other = new TImage(form.get());
        other->SetBounds(70, 10, 50, 50);
        label = new TLabel(form.get());
        label->SetBounds(10, 70, 200, 60);
        button = new TBitBtn(form.get());
        button->SetBounds(10, 140, 100, 30);
        button->SetKind(bkOK);
        button->OnClick = [this](TObject* sender) { clicks.push_back(sender); };
        form->SetBounds(0, 0, 300, 200);
        form->SetCaption("Scores - 0");
        form->Show();
        window = form->Handle()->windowHandle();
    }

    void ClickAt(QPoint point) const { QTest::mouseClick(window, Qt::LeftButton, {}, point, 600); }

    std::unique_ptr<TForm, FreeComponent> form;
    TImage* clickable;
    TImage* other;
    TLabel* label;
    TBitBtn* button;
    QWindow* window;
    std::vector<TObject*> clicks;
};

// A screen reader reads the title from a frame; its name is the caption as it now is, even while
// the window is minimised.
TEST_F(AccessibleFormTest, TheWindowIsAFrameNamedByTheCaption) {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(form->Handle());
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), "Scores - 0");
    form->SetCaption("Scores - 1 ★");
    EXPECT_EQ(frame->text(QAccessible::Name), "Scores - 1 ★");
    form->Handle()->showMinimized();
    EXPECT_EQ(frame->text(QAccessible::Name), "Scores - 1 ★");
    form->Handle()->showNormal();

    // Its children are those of the scrolling client area: the viewport, and the scroll bars
    // only while they show.
    ASSERT_EQ(frame->childCount(), 1);
    QAccessibleInterface* viewport = frame->child(0);
    EXPECT_EQ(frame->indexOfChild(viewport), 0);
    EXPECT_EQ(viewport->parent(), frame);
    form->SetBounds(0, 0, 100, 100); // smaller than the controls: both bars show
    QTest::qWait(0);
    EXPECT_EQ(frame->childCount(), 3);
    EXPECT_EQ(frame->indexOfChild(frame->child(2)), 2);
}

// A new caption reaches a screen reader as the reader of each version needs: Orca 51 (with Qt
// 6.11) reads the title it was last told, and Qt 6.11 no longer tells it for a window, so the
// form tells it once; Orca 48 (with Qt 6.8) reads the title afresh and speaks every new one on
// top of the narration's score, so there it goes untold; Qt 6.4 tells nothing. An unchanged
// caption is not told.
TEST_F(AccessibleFormTest, ANewCaptionIsToldOnlyWhereTheReaderNeedsIt) {
    std::vector<QObject*> renamed;
    {
        RecordingRenames recording;
        if (!recording.Heard(label->Handle())) {
            GTEST_SKIP() << "no accessibility event reaches a handler on this platform with Qt "
                         << qVersion() << " (no screen-reader bridge is active), so whether a "
                         << "new caption is told cannot be seen";
        }
        form->SetCaption("Scores - 1 ★");
        form->SetCaption("Scores - 1 ★");
        renamed = Renamed();
    }
    std::vector<QObject*> told;
    if (QT_VERSION >= QT_VERSION_CHECK(6, 11, 0)) {
        told.push_back(form->Handle());
    }
    EXPECT_EQ(renamed, told);
}

TEST_F(AccessibleFormTest, AnImageWithAClickHandlerIsPressedLikeAClick) {
    EXPECT_EQ(Actions(clickable), QStringList{QAccessibleActionInterface::pressAction()});
    Press(clickable);
    EXPECT_EQ(clicks, std::vector<TObject*>{clickable});

    // An image without a handler offers nothing; a hidden one gets no press, as it gets no click.
    EXPECT_TRUE(Actions(other).isEmpty());
    clickable->SetVisible(false);
    EXPECT_TRUE(Actions(clickable).isEmpty());
    Press(clickable);
    EXPECT_EQ(clicks.size(), 1U);
}

// The button's press is Qt's own: it goes down and clicks as it comes up, a moment later.
TEST_F(AccessibleFormTest, TheButtonIsPressedAsQtPressesItsButtons) {
    QAccessibleInterface* face = Accessible(button);
    EXPECT_EQ(face->role(), QAccessible::PushButton);
    EXPECT_EQ(face->text(QAccessible::Name), "OK");
    EXPECT_EQ(Actions(button), (QStringList{QAccessibleActionInterface::pressAction(),
                                            QAccessibleActionInterface::setFocusAction()}));
    Press(button);
    EXPECT_TRUE(face->state().pressed);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !clicks.empty(); }, 2000));
    EXPECT_EQ(clicks, std::vector<TObject*>{button});
    EXPECT_FALSE(face->state().pressed);

    button->SetEnabled(false);
    EXPECT_TRUE(Actions(button).isEmpty());
    Press(button);
    QTest::qWait(300);
    EXPECT_EQ(clicks.size(), 1U);
}

// While a modal box is open, nothing behind it offers an action or acts on one, as a mouse and
// the keyboard cannot reach it; the box's own button works, and afterwards all is as before.
TEST_F(AccessibleFormTest, NothingBehindAModalBoxOffersOrRunsAnAction) {
    QMessageBox box(QMessageBox::Critical, "Scores", "Out of memory.", QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(form->Handle());
    EXPECT_EQ(ActionsInTree(frame), QStringList{});
    for (const TControl* control :
         {static_cast<TControl*>(clickable), static_cast<TControl*>(button)}) {
        Press(control);
        for (const QString& action : {QAccessibleActionInterface::setFocusAction(),
                                      QAccessibleActionInterface::toggleAction()}) {
            Accessible(control)->actionInterface()->doAction(action);
        }
    }
    QTest::qWait(300); // past the click that a pressed button would make
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(button->Handle()->hasFocus());

    QAccessibleInterface* ok = QAccessible::queryAccessibleInterface(box.button(QMessageBox::Ok));
    ASSERT_TRUE(
        ok->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&box] { return !box.isVisible(); }, 2000));
    EXPECT_EQ(ActionsInTree(frame), (QStringList{QAccessibleActionInterface::pressAction(),
                                                 QAccessibleActionInterface::pressAction(),
                                                 QAccessibleActionInterface::setFocusAction()}));
}

// A screen reader may try a mouse click (twice), give it up, press, and then see its mouse clicks
// arrive: clicks on the same image right after a press are dropped, and nothing else is.
TEST_F(AccessibleFormTest, LateMouseClicksRightAfterAPressAreThePressItself) {
    auto* second = new TImage(form.get());
    second->SetBounds(130, 10, 50, 50);
    second->OnClick = [this](TObject* sender) { clicks.push_back(sender); };
    ClickAt(QPoint(30, 30)); // no press: a click is a click
    Press(clickable);
    ClickAt(QPoint(30, 30)); // the late clicks
    ClickAt(QPoint(31, 30));
    ClickAt(QPoint(150, 30)); // another image's click is its own
    EXPECT_EQ(clicks, (std::vector<TObject*>{clickable, clickable, second}));
    QTest::qWait(1100); // past the time a screen reader waits for its click
    ClickAt(QPoint(30, 30));
    EXPECT_EQ(clicks, (std::vector<TObject*>{clickable, clickable, second, clickable}));
}

TEST_F(AccessibleFormTest, TheLabelOffersItsText) {
    label->SetCaption("GAME SET\nYou Win!");
    QAccessibleInterface* face = Accessible(label);
    EXPECT_EQ(face->role(), QAccessible::StaticText);
    EXPECT_EQ(face->text(QAccessible::Name), "GAME SET\nYou Win!");
    QAccessibleTextInterface* text = face->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 17);
    EXPECT_EQ(text->text(0, -1), "GAME SET\nYou Win!");
    EXPECT_EQ(text->text(9, 12), "You");
    EXPECT_EQ(text->text(12, 99), " Win!");
    int start = -1;
    int end = -1;
    EXPECT_EQ(text->textAtOffset(10, QAccessible::WordBoundary, &start, &end), "You");
    EXPECT_EQ(text->selectionCount(), 0);
}

} // namespace
