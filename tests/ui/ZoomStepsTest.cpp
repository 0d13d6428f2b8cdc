// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <vector>

#include "ui/Zoom.h"

// The zoom steps are written in the README and the manual page besides ui/Zoom.h, and so is the
// step up to which the table grows where the window cannot. Each copy is read back and checked
// against the code.

namespace {

QString Read(const char* path) {
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text from a heading to the next, its line breaks and runs of blanks made single spaces.
QString Section(const QString& text, const QString& from, const QString& to) {
    const qsizetype begin = text.indexOf(from);
    const qsizetype end = text.indexOf(to, begin + from.size());
    if (begin < 0 || end < 0) {
        return {};
    }
    return text.mid(begin, end - begin).simplified();
}

// Every number in "100, 125, 150, 200, 250 and 300".
std::vector<int> Numbers(const QString& list) {
    std::vector<int> numbers;
    static const QRegularExpression number(QStringLiteral(R"(\d+)"));
    for (auto found = number.globalMatch(list); found.hasNext();) {
        numbers.push_back(found.next().captured().toInt());
    }
    return numbers;
}

int Percent(const QString& text, const QString& pattern) {
    const auto found = QRegularExpression(pattern).match(text);
    return found.hasMatch() ? found.captured(1).toInt() : 0;
}

TEST(ZoomSteps, TheReadmeAndTheManualPageListTheStepsOfTheCode) {
    const struct {
        const char* name;
        QString text;
    } documents[] = {
        {"the README",
         Section(Read(QUORVEL_README), QStringLiteral("\n## Zoom and fit to window\n"),
                 QStringLiteral("\n## "))},
        {"the manual page", Section(Read(QUORVEL_MANUAL_PAGE), QStringLiteral(".SH ZOOM\n"),
                                    QStringLiteral("\n.SH "))},
    };
    const std::vector<int> steps(zoomSteps.begin(), zoomSteps.end());
    for (const auto& document : documents) {
        SCOPED_TRACE(document.name);
        ASSERT_FALSE(document.text.isEmpty()) << "no section on the zoom";
        const auto list = QRegularExpression(QStringLiteral(R"(in steps of ([\d, and]+) %)"))
                              .match(document.text);
        ASSERT_TRUE(list.hasMatch()) << "no list of steps";
        EXPECT_EQ(Numbers(list.captured(1)), steps);
        EXPECT_EQ(Percent(document.text, QStringLiteral(R"(up to (\d+) % the table grows)")),
                  zoomBeyondWindow)
            << "the step up to which the window scrolls";
        EXPECT_EQ(Percent(document.text, QStringLiteral(R"(the steps above (\d+) % are offered)")),
                  zoomBeyondWindow)
            << "the steps offered only where the window fits";
    }
}

} // namespace
