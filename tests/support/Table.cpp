// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "Table.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include "model/Card.h"
#include "ui/Narration.h"

TableTest::~TableTest() = default;

void TableTest::QueueDeal(ScriptedRandom& random, const Hand& player, const Hand& rival) {
    for (const Hand* hand : {&player, &rival}) {
        for (const Dealt& card : *hand) {
            random.Add({card.color, card.number - 1});
        }
    }
}

void TableTest::Open(const Hand& player, const Hand& rival) {
    form.reset(new TForm2(Application));
    QueueDeal(random, player, rival);
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
}

QWindow* TableTest::Window() const {
    return form->Handle()->windowHandle();
}

void TableTest::ClickAt(QPoint point) {
    // A pause longer than a double-click interval keeps successive clicks apart.
    QTest::mouseClick(Window(), Qt::LeftButton, {}, point, 600);
}

void TableTest::ClickCard(TImage* image) {
    ClickAt(QPoint(image->Left() + image->Width() / 2, image->Top() + image->Height() / 2));
}

void TableTest::ClickPlayerCard(int slot) {
    ClickCard(PlayerImage(slot));
}

void TableTest::ClickOK() {
    ClickAt(QPoint(form->btnOK->Left() + 20, form->btnOK->Top() + 10));
}

void TableTest::Type(char key) {
    QTest::keyClick(Window(), key);
}

void TableTest::PressEnter() {
    QTest::keyClick(Window(), Qt::Key_Return);
}

void TableTest::ListenToNarration(std::vector<std::string>& heard) {
    auto* narration = dynamic_cast<TNarration*>(form->ActionWatcher);
    ASSERT_NE(narration, nullptr);
    narration->Announcer().OnAnnounce = [&heard](const std::string& said) {
        heard.push_back(said);
    };
}

TImage* TableTest::PlayerImage(int slot) const {
    return form->PlayerImages().at(static_cast<std::size_t>(slot));
}

TImage* TableTest::RivalImage(int slot) const {
    return form->RivalImages().at(static_cast<std::size_t>(slot));
}

namespace {

std::string HandText(const char* name, const TPlayer& hand) {
    std::string text = name;
    for (const TCard* card : hand.Card) {
        text += " " + std::to_string(card->ColorIndex) + "/" + std::to_string(card->Number);
        if (!card->InHand) {
            text += "-";
        } else if (card->Selected) {
            text += "^";
        }
    }
    return text;
}

} // namespace

std::string TableTest::State() const {
    static const char* const phases[] = {"idle", "select", "result", "gameset"};
    std::string label = form->CenterLabel->Caption();
    std::replace(label.begin(), label.end(), '\n', '|');
    return std::string(phases[Phase()]) + " [" + label + "] OK " +
           (form->btnOK->Enabled() ? "on" : "off") + " {" + form->Caption() + "}\n" +
           HandText("P", Player()) + "\n" + HandText("R", Rival());
}
