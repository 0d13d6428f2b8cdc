// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include <cctype>
#include <map>
#include <set>
#include <string>

#include "Table.h"
#include "model/Card.h"
#include "ui/ContextMenu.h"

// The slot keys and the command keys are written down in three places besides the window's own
// map: How to play, the README and the manual page. Each copy is read back and checked against
// what the window does with every character a key can type, and with Ctrl and every letter.

namespace {

using KeyMap = std::map<int, std::set<std::string>>; // slot (1 to 5) -> its keys

QString Read(const char* path) {
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString Section(const QString& text, const QString& from, const QString& to) {
    const qsizetype begin = text.indexOf(from);
    const qsizetype end = text.indexOf(to, begin + from.size());
    return begin < 0 || end < 0 ? QString() : text.mid(begin, end - begin);
}

// Letters are written in capitals, and work in either case.
std::string KeyName(char key) {
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(key))));
}

// "slot 4" in a line: 4, or 0 where the line names no slot.
int SlotNamed(const QString& line) {
    static const QRegularExpression slot(QStringLiteral(R"(\bslot (\d)\b)"));
    const auto match = slot.match(line);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

void Add(KeyMap& map, int slot, const QStringList& keys) {
    for (const QString& key : keys) {
        map[slot].insert(key.toStdString());
    }
}

class KeyListTest : public TableTest {
protected:
    // Types every printable character but the space (OK's key) and notes which card it lifts.
    KeyMap WindowsMap() {
        const Hand blues{{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}};
        const Hand reds{{{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}};
        Open(blues, reds);
        KeyMap map;
        for (char key = '!'; key <= '~'; ++key) {
            Type(key);
            for (int slot = 0; slot < 5; ++slot) {
                if (Player().Card[slot]->Selected) {
                    map[slot + 1].insert(KeyName(key));
                    Type(key);
                }
            }
            EXPECT_EQ(Player().SelCount, 0) << "after " << key;
        }
        return map;
    }

    // Ctrl with each letter, on a fresh window with a card lifted: what it did, named by the
    // menu's item that does the same ("New game": a new deal; "Quit": the window closed).
    std::map<char, std::string> CommandKeys() {
        const Hand blues{{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}};
        std::map<char, std::string> map;
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            Open(blues, blues);
            Type('z');
            const std::string before = State();
            QTest::keyClick(Window(), static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')),
                            Qt::ControlModifier);
            // The script has run out: a new deal is ten black ones.
            const std::string dealt = "P 0/1 0/1 0/1 0/1 0/1\nR 0/1 0/1 0/1 0/1 0/1";
            if (!form->Handle()->isVisible()) {
                map[letter] = QuitCaption();
            } else if (State().ends_with(dealt) && Phase() == phSelect) {
                map[letter] = NewGameCaption();
            } else if (State() != before) {
                map[letter] = "something else: " + State();
            }
        }
        return map;
    }

    // How to play's key list as the dialog shows it, one line a key.
    QStringList HowToPlayLines() {
        QTest::keyClick(Window(), Qt::Key_F1);
        QStringList lines;
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            const auto* view = dialog->findChild<QTextBrowser*>();
            lines = Section(view->toPlainText(), QStringLiteral("\nKeys\n"),
                            QStringLiteral("\nLetters work"))
                        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            dialog->reject();
        }
        return lines;
    }
};

TEST_F(KeyListTest, HowToPlayTheReadmeAndTheManualPageListTheWindowsSlotKeys) {
    const KeyMap window = WindowsMap();
    ASSERT_EQ(window.size(), 5U);

    // "B, ; or +: slot 5": the keys before the colon, each line of its own.
    KeyMap help;
    const QStringList lines = HowToPlayLines();
    ASSERT_FALSE(lines.isEmpty()) << "no key list in How to play";
    EXPECT_EQ(lines.first(), QStringLiteral("Keys"));
    for (const QString& line : lines) {
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        if (const int slot = SlotNamed(line); slot != 0 && colon > 0) {
            EXPECT_EQ(SlotNamed(line.mid(colon)), slot)
                << "one key line a line: " << line.toStdString();
            Add(help, slot,
                line.left(colon).split(QRegularExpression(QStringLiteral(",? or |, "))));
        }
    }
    EXPECT_EQ(help, window) << "How to play's key list";

    // | `B`, `;` or `+` | slot 5 |
    KeyMap readme;
    const QString keys = Section(Read(QUORVEL_README), QStringLiteral("\n## How to play\n"),
                                 QStringLiteral("\n## "));
    const QRegularExpression row(QStringLiteral(R"(^\| (.*) \| (.*) \|$)"),
                                 QRegularExpression::MultilineOption);
    const QRegularExpression quoted(QStringLiteral("`([^`]+)`"));
    for (auto rows = row.globalMatch(keys); rows.hasNext();) {
        const auto found = rows.next();
        if (const int slot = SlotNamed(found.captured(2)); slot != 0) {
            for (auto key = quoted.globalMatch(found.captured(1)); key.hasNext();) {
                Add(readme, slot, {key.next().captured(1)});
            }
        }
    }
    EXPECT_EQ(readme, window) << "the README's table";

    // .TP / .BR B ", " ; " or " + / The same for slot 5.
    KeyMap manual;
    const QStringList page =
        Section(Read(QUORVEL_MANUAL_PAGE), QStringLiteral(".SH KEYS\n"), QStringLiteral("\n.SH "))
            .split(QLatin1Char('\n'));
    for (qsizetype i = 0; i + 2 < page.size(); ++i) {
        const QString& keyLine = page[i + 1];
        if (page[i] != QLatin1String(".TP") || !keyLine.startsWith(QLatin1String(".B"))) {
            continue;
        }
        if (const int slot = SlotNamed(page[i + 2]); slot != 0) {
            // The keys are the words outside the quotes, which hold the separators.
            QString words = keyLine.section(QLatin1Char(' '), 1);
            words.remove(QRegularExpression(QStringLiteral(R"("[^"]*")")));
            Add(manual, slot, words.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        }
    }
    EXPECT_EQ(manual, window) << "the manual page";
}

// "Ctrl+N: New game" in How to play, a row "| Ctrl+`N` | ... |" in the README's key table and
// ".B Ctrl+N" in the manual page's KEYS: every letter the window takes with Ctrl, and no other.
TEST_F(KeyListTest, HowToPlayTheReadmeAndTheManualPageListTheWindowsCommandKeys) {
    const std::map<char, std::string> window = CommandKeys();
    ASSERT_EQ(window.size(), 2U);
    std::set<char> letters;
    for (const auto& [letter, command] : window) {
        letters.insert(letter);
    }

    Open({{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}}, {{{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}});
    std::map<char, std::string> help;
    static const QRegularExpression chord(QStringLiteral(R"(^Ctrl\+([A-Z]): (.*)$)"));
    for (const QString& line : HowToPlayLines()) {
        if (const auto match = chord.match(line); match.hasMatch()) {
            help[match.captured(1).at(0).toLatin1()] = match.captured(2).toStdString();
        }
    }
    ASSERT_EQ(help.size(), window.size()) << "How to play's key list";
    for (const auto& [letter, command] : window) {
        SCOPED_TRACE(std::string("Ctrl+") + letter);
        EXPECT_NE(help[letter].find(command), std::string::npos)
            << "How to play says: " << help[letter];
    }

    std::set<char> readme;
    const QString keys = Section(Read(QUORVEL_README), QStringLiteral("\n## How to play\n"),
                                 QStringLiteral("\n## "));
    static const QRegularExpression row(QStringLiteral(R"(^\| Ctrl\+`([A-Z])` \|)"),
                                        QRegularExpression::MultilineOption);
    for (auto rows = row.globalMatch(keys); rows.hasNext();) {
        readme.insert(rows.next().captured(1).at(0).toLatin1());
    }
    EXPECT_EQ(readme, letters) << "the README's table";

    std::set<char> manual;
    const QString page =
        Section(Read(QUORVEL_MANUAL_PAGE), QStringLiteral(".SH KEYS\n"), QStringLiteral("\n.SH "));
    static const QRegularExpression item(QStringLiteral(R"(^\.B Ctrl\+([A-Z])$)"),
                                         QRegularExpression::MultilineOption);
    for (auto items = item.globalMatch(page); items.hasNext();) {
        manual.insert(items.next().captured(1).at(0).toLatin1());
    }
    EXPECT_EQ(manual, letters) << "the manual page";
}

} // namespace
