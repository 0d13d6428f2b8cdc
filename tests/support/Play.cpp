// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "Play.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <memory>

#include "ErrorBox.h"
#include "Invariants.h"
#include "Table.h"
#include "Watchdog.h"
#include "model/Random.h"

namespace {

using Handler = TableLedger::Handler;

TImage* ImageOfTag(const TForm2& form, int tag) {
    return IsPlayerTag(tag) ? form.PlayerImages().at(static_cast<std::size_t>(tag))
                            : form.RivalImages().at(static_cast<std::size_t>(SlotOfTag(tag)));
}

// A point of the window's client area, where the client area begins at the window's origin.
QPoint PointIn(const TForm2& form, int target, int x, int y) {
    if (target == Action::windowTarget) {
        const QSize client = form.ClientArea()->size();
        return {std::clamp(x, 0, client.width() - 1), std::clamp(y, 0, client.height() - 1)};
    }
    const TControl* control = target == Action::okTarget ? static_cast<const TControl*>(form.btnOK)
                                                         : ImageOfTag(form, target);
    return {control->Left() + x, control->Top() + y};
}

// The handler a press at `press` and a release at `release` runs, as the window stands before
// the press: a shown player card's click when both lie on it, OK when both lie on the enabled
// button; nothing else.
std::vector<Handler> ClickRuns(const TForm2& form, QPoint press, QPoint release) {
    QWidget* pressed = form.ClientArea()->childAt(press);
    if (pressed == nullptr || !pressed->geometry().contains(release)) {
        return {};
    }
    if (pressed == form.btnOK->Handle()) {
        return form.btnOK->Enabled() ? std::vector{Handler::OK} : std::vector<Handler>{};
    }
    for (int slot = 0; slot < 5; ++slot) {
        if (pressed == ImageOfTag(form, slot)->Handle()) {
            return {Handler::Card};
        }
    }
    return {}; // the rival's cards and the label have no click
}

// Shift, for the characters typed with it on a US keyboard; the Shift key's own press and
// release come with it, as a keyboard sends them.
Qt::KeyboardModifiers Shift(char key) {
    const bool shifted = std::isupper(static_cast<unsigned char>(key)) ||
                         std::strchr("~!@#$%^&*()_+{}|:\"<>?", key) != nullptr;
    return shifted ? Qt::ShiftModifier : Qt::NoModifier;
}

// Tells whether the open popup menu closed between the first and the second press of a
// double-click, whether the first chose New game, and whether a press reached the control aimed at.
class MenuCloseWatch : public QObject {
public:
    explicit MenuCloseWatch(const QWidget* target)
        : menu_(QApplication::activePopupWidget()), target_(target) {
        QApplication::instance()->installEventFilter(this);
        // The menu and its open submenu each tell of their own items.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* menu = qobject_cast<QMenu*>(top);
            if (menu == nullptr || !menu->isVisible()) {
                continue;
            }
            connect(menu, &QMenu::triggered, this, [this](const QAction* action) {
                newGame_ = newGame_ || action->shortcut() == QKeySequence(QStringLiteral("Ctrl+N"));
            });
        }
    }
    ~MenuCloseWatch() override { QApplication::instance()->removeEventFilter(this); }
    MenuCloseWatch(const MenuCloseWatch&) = delete;
    MenuCloseWatch& operator=(const MenuCloseWatch&) = delete;

    bool ClosedBeforeSecondPress() const { return closedAfterPresses_ == 1; }
    // Whether the first press chose New game.
    bool ChoseNewGame() const { return newGame_; }
    // Whether a press reached the window's control under the pointer as a press of its own: the
    // second of a double-click whose first closed a menu with its submenu open comes so.
    bool PressReachedTarget() const { return targetPresses_ > 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A press is seen by every object it passes; its window sees it first, once.
        if (event->type() == QEvent::MouseButtonPress && watched->isWindowType()) {
            ++presses_;
        } else if (event->type() == QEvent::MouseButtonPress && watched == target_) {
            ++targetPresses_;
        } else if (event->type() == QEvent::Hide && watched == menu_ && closedAfterPresses_ < 0) {
            closedAfterPresses_ = presses_;
        }
        return false;
    }

private:
    const QWidget* menu_;
    const QWidget* target_;
    int presses_ = 0;
    int targetPresses_ = 0;
    int closedAfterPresses_ = -1;
    bool newGame_ = false;
};

// Sends an action made of keys to a window, as a keyboard would; mouse actions send nothing.
// Returns whether the action was one of keys.
bool SendKeys(QWindow* window, const Action& action) {
    switch (action.kind) {
    case Action::Type:
        QTest::keyClick(window, action.key, Shift(action.key));
        return true;
    case Action::Hold: {
        const QString text(QChar::fromLatin1(action.key));
        const Qt::Key code = QTest::asciiToKey(action.key);
        QTest::keyPress(window, action.key, Shift(action.key));
        for (int i = 0; i < action.repeats; ++i) {
            QTest::simulateEvent(window, true, code, Shift(action.key), text, true);
        }
        QTest::keyRelease(window, action.key, Shift(action.key));
        return true;
    }
    case Action::Enter:
        QTest::keyClick(window, Qt::Key_Return);
        return true;
    case Action::KeypadEnter:
        QTest::keyClick(window, Qt::Key_Enter, Qt::KeypadModifier);
        return true;
    case Action::Tab:
        QTest::keyClick(window, Qt::Key_Tab);
        return true;
    case Action::MenuKey:
        QTest::keyClick(window, Qt::Key_Menu);
        return true;
    case Action::ShiftF10:
        QTest::keyClick(window, Qt::Key_F10, Qt::ShiftModifier);
        return true;
    case Action::Escape:
        QTest::keyClick(window, Qt::Key_Escape);
        return true;
    default:
        return false;
    }
}

class Performer {
public:
    explicit Performer(TForm2& form) : form_(form), window_(form.Handle()->windowHandle()) {}

    // Performs the action and returns the handler runs it must cause. A double-click on OK is
    // answered in two steps: its second press counts while the first left OK enabled.
    std::vector<Handler> Perform(const Action& action) {
        if (QApplication::activePopupWidget() != nullptr) {
            return PerformOnMenu(action);
        }
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            return PerformBehindDialog(*dialog, action);
        }
        switch (action.kind) {
        case Action::Click: {
            const QPoint at = PointIn(form_, action.target, action.x, action.y);
            std::vector<Handler> runs = ClickRuns(form_, at, at);
            QTest::mouseClick(window_, Qt::LeftButton, {}, at);
            return runs;
        }
        case Action::DoubleClick: {
            const QPoint at = PointIn(form_, action.target, action.x, action.y);
            std::vector<Handler> runs = ClickRuns(form_, at, at);
            doubleOK_ = runs == std::vector{Handler::OK};
            QTest::mouseDClick(window_, Qt::LeftButton, {}, at);
            return runs;
        }
        case Action::Drag: {
            const QPoint from = PointIn(form_, action.target, action.x, action.y);
            const QPoint to = PointIn(form_, action.target2, action.x2, action.y2);
            std::vector<Handler> runs = ClickRuns(form_, from, to);
            QTest::mousePress(window_, Qt::LeftButton, {}, from);
            QTest::mouseMove(window_, to);
            QTest::mouseRelease(window_, Qt::LeftButton, {}, to);
            return runs;
        }
        case Action::Type:
        case Action::Tab:
        case Action::Escape: // a typed character while no menu is open
            SendKeys(window_, action);
            return {Handler::Key};
        case Action::Hold:
            SendKeys(window_, action);
            return std::vector<Handler>(static_cast<std::size_t>(action.repeats) + 1, Handler::Key);
        case Action::Enter:
        case Action::KeypadEnter: {
            std::vector<Handler> runs;
            if (form_.btnOK->Enabled()) {
                runs.push_back(Handler::OK);
            }
            SendKeys(window_, action);
            return runs;
        }
        case Action::MinimiseRestore:
            MinimiseRestore();
            return {};
        case Action::RightClick:
            QTest::mouseClick(window_, Qt::RightButton, {},
                              PointIn(form_, action.target, action.x, action.y));
            return {};
        case Action::MenuKey:
        case Action::ShiftF10:
            SendKeys(window_, action);
            return {};
        }
        return {};
    }

    // A card that a press reached as its own is clicked by the release that follows.
    static std::vector<Handler> CardPassedOn(const MenuCloseWatch& watch,
                                             const std::vector<Handler>& runs) {
        return watch.PressReachedTarget() && runs == std::vector{Handler::Card}
                   ? runs
                   : std::vector<Handler>{};
    }

    // While the context menu is open every key is the menu's, and a press outside it closes it
    // and goes no further; so nothing runs but, for a double-click on the enabled OK button,
    // its second press, which comes after the first closed the menu, and a card that a press
    // reached as its own once the menus closed.
    std::vector<Handler> PerformOnMenu(const Action& action) {
        const QPoint at = PointIn(form_, action.target, action.x, action.y);
        switch (action.kind) {
        case Action::Click:
        case Action::RightClick: {
            const std::vector<Handler> runs = ClickRuns(form_, at, at);
            const MenuCloseWatch watch(form_.ClientArea()->childAt(at));
            QTest::mouseClick(
                window_, action.kind == Action::Click ? Qt::LeftButton : Qt::RightButton, {}, at);
            return action.kind == Action::Click ? CardPassedOn(watch, runs)
                                                : std::vector<Handler>{};
        }
        case Action::DoubleClick: {
            // Whether the menu closes on the first click, inside it or out, is the menu's own
            // business; once it is closed, the second press is the window's, and presses OK,
            // unless the item the first press chose took it: New game greys OK, and Statistics
            // opens its dialog. (Quit hides the window, which the test's events still reach.)
            const std::vector<Handler> second = ClickRuns(form_, at, at);
            const MenuCloseWatch watch(form_.ClientArea()->childAt(at));
            QTest::mouseDClick(window_, Qt::LeftButton, {}, at);
            if (watch.ClosedBeforeSecondPress() && second == std::vector{Handler::OK} &&
                !watch.ChoseNewGame() && QApplication::activeModalWidget() == nullptr) {
                return second;
            }
            return CardPassedOn(watch, second);
        }
        case Action::Drag: {
            const QPoint to = PointIn(form_, action.target2, action.x2, action.y2);
            QTest::mousePress(window_, Qt::LeftButton, {}, at);
            QTest::mouseMove(window_, to);
            QTest::mouseRelease(window_, Qt::LeftButton, {}, to);
            return {};
        }
        case Action::MinimiseRestore:
            MinimiseRestore();
            return {};
        default:
            SendKeys(window_, action);
            return {};
        }
        return {};
    }

    // While one of the game's dialogs is open (How to play, About, from the menu), it is modal:
    // the window takes no click, and the keys are the dialog's (Escape and Enter close it), so
    // nothing runs on the table.
    std::vector<Handler> PerformBehindDialog(QWidget& dialog, const Action& action) {
        if (!SendKeys(dialog.window()->windowHandle(), action)) {
            (void)PerformOnMenu(action); // the clicks aimed at the table, which the dialog blocks
        }
        return {};
    }

    // Whether the runs are the expected ones, with the second OK of a double-click on OK.
    bool Matches(std::vector<Handler> expected, const std::vector<TableLedger::Run>& runs) {
        if (std::exchange(doubleOK_, false) && runs.size() >= 1 && runs[0].okEnabledAfter) {
            expected.push_back(Handler::OK);
        }
        return std::equal(expected.begin(), expected.end(), runs.begin(), runs.end(),
                          [](Handler h, const TableLedger::Run& run) { return h == run.handler; });
    }

private:
    void MinimiseRestore() {
        form_.Handle()->showMinimized();
        QApplication::processEvents();
        form_.Handle()->showNormal();
        QApplication::processEvents();
    }

    TForm2& form_;
    QWindow* window_;
    bool doubleOK_ = false;
};

// Closes every popup menu and every dialog still open, as Escape would.
void CloseMenusAndDialogs() {
    while (QWidget* menu = QApplication::activePopupWidget()) {
        menu->close();
    }
    while (QWidget* dialog = QApplication::activeModalWidget()) {
        dialog->close();
    }
    QApplication::processEvents();
}

std::string RunsText(const std::vector<TableLedger::Run>& runs) {
    const char* const names[] = {"OK", "card", "key"};
    std::string text = "[";
    for (const TableLedger::Run& run : runs) {
        text += std::string(text.size() > 1 ? " " : "") + names[static_cast<int>(run.handler)];
    }
    return text + "]";
}

// Restores the random source to its generator when a play ends.
struct DealFrom {
    explicit DealFrom(std::uint32_t seed) : generator(seed) {
        RandomScript([this] { return static_cast<std::int32_t>(generator() >> 1U); });
    }
    ~DealFrom() { RandomScript({}); }
    DealFrom(const DealFrom&) = delete;
    DealFrom& operator=(const DealFrom&) = delete;

    std::mt19937 generator;
};

} // namespace

testing::AssertionResult Play(const Scenario& scenario, PlayTotals* totals) {
    const DealFrom deal(scenario.seed);
    const std::unique_ptr<TForm2, FreeComponent> form(new TForm2(Application));
    form->Show();
    if (!QTest::qWaitForWindowExposed(form->Handle()->windowHandle())) {
        return testing::AssertionFailure() << "the window was never shown";
    }
    const ErrorBoxWatcher boxes;
    TableLedger ledger(*form);
    Performer performer(*form);
    const auto failure = [&](std::size_t done, const std::string& what) {
        ::Scenario replay{scenario.seed, {}};
        replay.actions.assign(scenario.actions.begin(),
                              scenario.actions.begin() + static_cast<std::ptrdiff_t>(done));
        return testing::AssertionFailure()
               << what << "\nthe table: " << TableSnapshot::Of(*form).Text()
               << "\nreplay: PlayScript(R\"play(" << Describe(replay) << ")play\")";
    };
    if (auto dealt = ledger.Check(); !dealt) {
        return failure(0, dealt.message());
    }
    Watchdog watchdog(scenario);
    long menus = 0;
    long markChanges = 0;
    for (std::size_t i = 0; i < scenario.actions.size(); ++i) {
        const Action& action = scenario.actions[i];
        watchdog.Starting(i);
        const bool menuWasOpen = QApplication::activePopupWidget() != nullptr;
        const bool marks = form->ColourMarks();
        const std::vector<Handler> expected = performer.Perform(action);
        menus += !menuWasOpen && QApplication::activePopupWidget() != nullptr ? 1 : 0;
        markChanges += form->ColourMarks() != marks ? 1 : 0;
        const std::vector<TableLedger::Run> runs = ledger.TakeRuns();
        const auto where = [&] {
            return "action " + std::to_string(i + 1) + " " + Describe(action) + ": ";
        };
        if (auto table = ledger.Check(); !table) {
            return failure(i + 1, where() + table.message());
        }
        if (!performer.Matches(expected, runs)) {
            return failure(i + 1, where() + "ran the handlers " + RunsText(runs));
        }
        if (!boxes.Boxes().empty()) {
            return failure(i + 1, where() + "an error box opened: " +
                                      boxes.Boxes().front().text.toStdString());
        }
    }
    CloseMenusAndDialogs();
    if (totals != nullptr) {
        totals->actions += static_cast<long>(scenario.actions.size());
        totals->rounds += ledger.RoundsJudged();
        totals->games += ledger.GamesFinished();
        totals->menus += menus;
        totals->markChanges += markChanges;
        totals->paints += ledger.PaintsChecked();
    }
    return testing::AssertionSuccess();
}

Scenario Shrink(const Scenario& failing, int plays) {
    Scenario best = failing;
    for (std::size_t chunk = std::max<std::size_t>(1, best.actions.size() / 2); plays > 0;
         chunk /= 2) {
        for (std::size_t start = 0; start + chunk <= best.actions.size() && plays > 0;) {
            Scenario candidate = best;
            const auto from = candidate.actions.begin() + static_cast<std::ptrdiff_t>(start);
            candidate.actions.erase(from, from + static_cast<std::ptrdiff_t>(chunk));
            --plays;
            if (!Play(candidate)) {
                best = std::move(candidate);
            } else {
                start += chunk;
            }
        }
        if (chunk == 1) {
            break;
        }
    }
    return best;
}

testing::AssertionResult PlayScript(const std::string& text) {
    const std::optional<Scenario> scenario = ParseScenario(text);
    if (!scenario) {
        return testing::AssertionFailure() << "not a scenario: " << text;
    }
    return Play(*scenario);
}
