// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// Qt 6.8 and later send an announcement, which carries its own text to the screen reader. Earlier
// versions have none; there the announcer shows a notification, and a screen reader speaks its
// name. A reader reads that name when it handles the event, which may be well after the event was
// sent, and may keep it for an object it has seen before: so every message gets a notification
// object of its own, released only after the reader has long had its turn.

#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>
#include <QWidget>

#include <chrono>

#include "AccessibleFaces.h"
#include "Forms.h"

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
QWidget* OwningWindow(const TComponent* component) {
    for (; component != nullptr; component = component->Owner()) {
        if (const auto* form = dynamic_cast<const TForm*>(component)) {
            return form->Handle();
        }
    }
    return nullptr;
}
#else
// A notification whose name is the one message it carries.
class AnnouncerWidget : public QWidget, public AccessibleWidget {
public:
    explicit AnnouncerWidget(QString message) : message_(std::move(message)) {}

    QAccessibleInterface* CreateAccessible() override { return new Accessible(this); }

private:
    class Accessible : public QAccessibleWidget {
    public:
        explicit Accessible(AnnouncerWidget* widget)
            : QAccessibleWidget(widget, QAccessible::Notification) {}

        QString text(QAccessible::Text t) const override {
            return t == QAccessible::Name ? static_cast<AnnouncerWidget*>(widget())->message_
                                          : QAccessibleWidget::text(t);
        }
    };

    const QString message_;
};

// Far longer than a screen reader takes to handle an event, even behind a burst of keys.
constexpr std::chrono::seconds notificationLifetime{10};
#endif

} // namespace

TAnnouncer::TAnnouncer(TComponent* Owner) : TComponent(Owner) {}

TAnnouncer::~TAnnouncer() = default;

bool TAnnouncer::Listening() const {
    return OnAnnounce || QAccessible::isActive();
}

void TAnnouncer::Announce(const std::string& message) {
    if (OnAnnounce) {
        OnAnnounce(message);
    }
    // Told to the toolkit for any listener, so that what a screen reader is given can be
    // checked without one; without a screen reader the toolkit drops the event.
    if (Listening()) {
        Tell(QString::fromStdString(message));
    }
}

void TAnnouncer::Tell(const QString& message) {
    if (!host_) {
        host_ = std::make_unique<QWidget>();
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QWidget* window = OwningWindow(this);
    QAccessibleAnnouncementEvent event(window != nullptr ? window : host_.get(), message);
    QAccessible::updateAccessibility(&event);
#else
    auto* widget = new AnnouncerWidget(message);
    widget->setParent(host_.get());      // parented once its type is final: see the factory
    auto* lifetime = new QTimer(widget); // the notification's, which ends it
    lifetime->setSingleShot(true);
    QObject::connect(lifetime, &QTimer::timeout, widget, &QObject::deleteLater);
    lifetime->start(notificationLifetime);
    QAccessibleEvent event(widget, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
#endif
}
