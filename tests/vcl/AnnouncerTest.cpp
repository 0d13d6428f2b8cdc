// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "FreeComponent.h"
#include "vcl/Announcer.h"

namespace {

TEST(AnnouncerTest, MessagesReachTheListenerInOrderAndNothingWithoutOne) {
    const std::unique_ptr<TAnnouncer, FreeComponent> announcer(new TAnnouncer(nullptr));
    EXPECT_FALSE(announcer->Listening()); // no screen reader on the offscreen platform
    announcer->Announce("unheard");
    std::vector<std::string> heard;
    announcer->OnAnnounce = [&heard](const std::string& message) { heard.push_back(message); };
    EXPECT_TRUE(announcer->Listening());
    for (const char* message : {"one", "two", "three", "four", "five"}) {
        announcer->Announce(message);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "two", "three", "four", "five"}));
}

// The notifications that carry a message as their name.
std::vector<QWidget*> Notifications(const std::string& message) {
    std::vector<QWidget*> found;
    for (QWidget* widget : QApplication::allWidgets()) {
        const QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        if (face != nullptr && face->role() == QAccessible::Notification &&
            face->text(QAccessible::Name).toStdString() == message) {
            found.push_back(widget);
        }
    }
    return found;
}

// Qt 6.4 has no announcement: each message is a notification object of its own, named by it,
// which lives for ten seconds, far longer than a screen reader takes to read it behind a burst of
// keys, and is then released.
TEST(AnnouncerTest, OnQt64EachMessageIsANotificationThatLivesTenSeconds) {
    if (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)) {
        GTEST_SKIP() << "Qt 6.8 and later announce the message itself, with no object of its own";
    }
    const std::unique_ptr<TAnnouncer, FreeComponent> announcer(new TAnnouncer(nullptr));
    announcer->OnAnnounce = [](const std::string&) {};
    announcer->Announce("red 7 raised");
    announcer->Announce("red 3 raised");
    const std::vector<QWidget*> notifications = Notifications("red 7 raised");
    ASSERT_EQ(notifications.size(), 1U);
    EXPECT_EQ(Notifications("red 3 raised").size(), 1U) << "each message has its own";
    const QPointer<QWidget> notification = notifications.front();
    auto* lifetime = notification->findChild<QTimer*>();
    ASSERT_NE(lifetime, nullptr);
    EXPECT_TRUE(lifetime->isActive());
    EXPECT_TRUE(lifetime->isSingleShot());
    EXPECT_EQ(lifetime->intervalAsDuration(), std::chrono::seconds(10));
    QTest::qWait(10);
    EXPECT_FALSE(notification.isNull()) << "gone before its time";
    lifetime->start(0); // its ten seconds over at once
    EXPECT_TRUE(QTest::qWaitFor([&notification] { return notification.isNull(); }))
        << "kept after its time";
}

} // namespace
