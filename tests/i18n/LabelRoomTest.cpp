// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// The room of the centre label is written down for translators, in the comments of its texts
// (which the catalogues carry) and in docs/TRANSLATING.md. The numbers there are read back and
// checked against the label's box as the window lays it out, so that a change of the box cannot
// leave them behind. A line holds as many wide Latin letters as its width does at two thirds of
// the font's height each, and the box as many lines as its height holds the font's height.

#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>

#include <cmath>
#include <memory>

#include "FreeComponent.h"
#include "ui/Unit2.h"

namespace {

QString Read(const char* path) {
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Each translator comment of a source file, its `//:` lines joined.
QStringList TranslatorComments(const QString& source) {
    QStringList comments;
    QString comment;
    for (const QString& line : source.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("//:"))) {
            comment += trimmed.mid(3) + QLatin1Char(' ');
        } else if (!comment.isEmpty()) {
            comments.append(comment.simplified());
            comment.clear();
        }
    }
    return comments;
}

int LinesNamed(const QString& word) {
    const QStringList words{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    return static_cast<int>(words.indexOf(word)) + 1;
}

class LabelRoom : public ::testing::Test {
protected:
    LabelRoom() : form(new TForm2(Application)) {
        const QWidget& label = *form->CenterLabel->Handle();
        width = form->CenterLabel->Width();
        height = form->CenterLabel->Height();
        font = QFontInfo(label.font()).pixelSize();
        letters = static_cast<int>(std::lround(width / (font * 2.0 / 3.0)));
        lines = height / font;
    }

    const std::unique_ptr<TForm2, FreeComponent> form;
    int width = 0;
    int height = 0;
    int font = 0;
    int letters = 0;
    int lines = 0;
};

TEST_F(LabelRoom, TheTextsCommentsGiveTheLabelsRoom) {
    const QStringList comments = TranslatorComments(Read(QUORVEL_TABLE_TEXTS));
    ASSERT_FALSE(comments.isEmpty()) << "no translator comment read";
    const QRegularExpression aboutLetters(QStringLiteral(R"(about (\d+) letters)"));
    const QRegularExpression someLines(QStringLiteral(R"(\b(one|two|three) lines\b)"));
    for (const QString& comment : comments) {
        SCOPED_TRACE(comment.toStdString());
        const auto found = aboutLetters.match(comment);
        ASSERT_TRUE(found.hasMatch()) << "every centre text's comment gives its room";
        EXPECT_EQ(found.captured(1).toInt(), letters);
        if (const auto named = someLines.match(comment); named.hasMatch()) {
            EXPECT_EQ(LinesNamed(named.captured(1)), lines);
        }
    }
}

TEST_F(LabelRoom, TheTranslatorsGuideGivesTheLabelsBoxAndRoom) {
    const QString guide = Read(QUORVEL_TRANSLATORS_GUIDE).simplified();
    const auto box =
        QRegularExpression(
            QStringLiteral(
                R"(centre of the table is (\d+) × (\d+) pixels with a (\d+)-pixel font)"))
            .match(guide);
    ASSERT_TRUE(box.hasMatch()) << "no size of the centre in the guide";
    EXPECT_EQ(box.captured(1).toInt(), width);
    EXPECT_EQ(box.captured(2).toInt(), height);
    EXPECT_EQ(box.captured(3).toInt(), font);
    const auto room =
        QRegularExpression(QStringLiteral(R"(on two lines of about (\d+) Latin letters)"))
            .match(guide);
    ASSERT_TRUE(room.hasMatch()) << "no room of the centre in the guide";
    EXPECT_EQ(room.captured(1).toInt(), letters);
    EXPECT_EQ(lines, 2) << "the guide's two lines";
}

} // namespace
