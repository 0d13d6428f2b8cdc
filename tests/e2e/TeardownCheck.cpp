// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// How the application object is taken down at exit, on the platform the environment names: on
// Wayland it is left standing, and the arguments it refers to with it; on every other platform it
// is destroyed with the TApplication. Shows a form, closes it, ends as the program does and checks
// what is left; exits with status 0 when all is as it should be. Built with the sanitizers, a read
// of arguments already freed fails the run as well.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>

#include "vcl/Forms.h"

int main() {
    bool destroyed = false;
    QString platform;
    {
        TApplication application;
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed,
                         [&destroyed] { destroyed = true; });
        TForm* form = nullptr;
        application.CreateForm(form);
        form->OnShow = [form](TObject* /*Sender*/) {
            QTimer::singleShot(0, [form] { form->Close(); });
        };
        application.Run();
        platform = QGuiApplication::platformName();
    }
    const QByteArray name = platform.toUtf8();
    const bool kept = platform.startsWith(QLatin1String("wayland"));
    if (destroyed == kept || (QCoreApplication::instance() != nullptr) != kept) {
        std::fprintf(stderr, "teardown-check: %s: the application was %s\n", name.constData(),
                     destroyed ? "destroyed" : "left standing");
        return 1;
    }
    // Qt reads the arguments through the references it keeps, as it may at any time while the
    // application stands.
    if (kept && QCoreApplication::arguments() != QStringList{QStringLiteral("quorvel")}) {
        std::fprintf(stderr, "teardown-check: %s: the application's arguments changed\n",
                     name.constData());
        return 1;
    }
    std::printf("teardown-check: %s: the application %s\n", name.constData(),
                kept ? "stands, with its arguments" : "was destroyed");
    return 0;
}
