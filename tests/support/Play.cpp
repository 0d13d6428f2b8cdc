// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#include "Play.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "ErrorBox.h"
#include "Invariants.h"
#include "Table.h"
#include "model/Random.h"

namespace {

using Handler = TableLedger::Handler;

constexpr QSize imageSize(73, 105);
constexpr QSize okSize(393, 33);
constexpr QSize clientSize(526, 467);

constexpr char firstPrintable = ' ';
constexpr char lastPrintable = '~';

const char* const targetNames[] = {"P0", "P1", "P2", "P3", "P4", "E0",
                                   "E1", "E2", "E3", "E4", "OK", "W"};

QSize TargetSize(int target) {
    if (target == Action::okTarget) {
        return okSize;
    }
    return target == Action::windowTarget ? clientSize : imageSize;
}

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
// double-click.
class MenuCloseWatch : public QObject {
public:
    MenuCloseWatch() : menu_(QApplication::activePopupWidget()) {
        QApplication::instance()->installEventFilter(this);
    }
    ~MenuCloseWatch() override { QApplication::instance()->removeEventFilter(this); }
    MenuCloseWatch(const MenuCloseWatch&) = delete;
    MenuCloseWatch& operator=(const MenuCloseWatch&) = delete;

    bool ClosedBeforeSecondPress() const { return closedAfterPresses_ == 1; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A press is seen by every object it passes; its window sees it first, once.
        if (event->type() == QEvent::MouseButtonPress && watched->isWindowType()) {
            ++presses_;
        } else if (event->type() == QEvent::Hide && watched == menu_ && closedAfterPresses_ < 0) {
            closedAfterPresses_ = presses_;
        }
        return false;
    }

private:
    const QWidget* menu_;
    int presses_ = 0;
    int closedAfterPresses_ = -1;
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

    // While the context menu is open every key is the menu's, and a press outside it closes it
    // and goes no further; so nothing runs but, for a double-click on the enabled OK button,
    // its second press, which comes after the first closed the menu.
    std::vector<Handler> PerformOnMenu(const Action& action) {
        const QPoint at = PointIn(form_, action.target, action.x, action.y);
        switch (action.kind) {
        case Action::Click:
        case Action::RightClick:
            QTest::mouseClick(
                window_, action.kind == Action::Click ? Qt::LeftButton : Qt::RightButton, {}, at);
            return {};
        case Action::DoubleClick: {
            // Whether the menu closes on the first click, inside it or out, is the menu's own
            // business; once it is closed, the second press is the window's.
            const std::vector<Handler> second = ClickRuns(form_, at, at);
            const MenuCloseWatch watch;
            QTest::mouseDClick(window_, Qt::LeftButton, {}, at);
            if (watch.ClosedBeforeSecondPress() && second == std::vector{Handler::OK}) {
                return second;
            }
            return {};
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

// Ends the process when one action runs for longer than any action may: a handler that never
// returns would hang the run, so the scenario up to that action is printed for replay first.
class Watchdog {
public:
    explicit Watchdog(const Scenario& scenario)
        : scenario_(scenario), thread_([this] { Watch(); }) {}
    ~Watchdog() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void Starting(std::size_t action) {
        const std::lock_guard lock(mutex_);
        action_ = action;
        deadline_ = Clock::now() + limit;
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds limit{30};

    void Watch() {
        std::unique_lock lock(mutex_);
        while (!done_) {
            wake_.wait_until(lock, deadline_);
            if (!done_ && Clock::now() >= deadline_) {
                Scenario replay{scenario_.seed, {}};
                replay.actions.assign(scenario_.actions.begin(),
                                      scenario_.actions.begin() +
                                          static_cast<std::ptrdiff_t>(action_ + 1));
                std::fprintf(stderr, "action %zu has run for %lld s: %s\n", action_ + 1,
                             static_cast<long long>(limit.count()), Describe(replay).c_str());
                std::abort();
            }
        }
    }

    const Scenario& scenario_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::size_t action_ = 0;
    Clock::time_point deadline_ = Clock::now() + limit;
    bool done_ = false;
    std::thread thread_; // last: it starts watching once everything above is set
};

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool Empty() const { return next_ >= bytes_.size(); }
    int Byte() { return Empty() ? 0 : bytes_[next_++]; }
    // A value in 0..n-1 spread over the byte's range.
    int Scaled(int n) { return Byte() * n / 256; }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t next_ = 0;
};

void ReadPoint(Reader& reader, int& target, int& x, int& y) {
    target = reader.Byte() % 12;
    const QSize size = TargetSize(target);
    x = reader.Scaled(size.width());
    y = reader.Scaled(size.height());
}

void RandomPoint(std::mt19937& generator, int target, int& x, int& y) {
    const QSize size = TargetSize(target);
    x = std::uniform_int_distribution(0, size.width() - 1)(generator);
    y = std::uniform_int_distribution(0, size.height() - 1)(generator);
}

} // namespace

Action RandomAction(std::mt19937& generator) {
    // Mostly typing and card clicks, with OK often enough that whole games are played.
    enum Pick {
        CardClick,
        OKClick,
        WindowClick,
        DoubleClick,
        Drag,
        Type,
        Hold,
        Enter,
        Keypad,
        Tab,
        Minimise,
        RightClick,
        MenuKey,
        ShiftF10,
        Escape
    };
    std::discrete_distribution<int> pick({22, 8, 3, 6, 3, 40, 3, 5, 2, 2, 1, 3, 1, 1, 2});
    const auto below = [&generator](int n) {
        return std::uniform_int_distribution(0, n - 1)(generator);
    };
    const auto printable = [&] {
        return static_cast<char>(firstPrintable + below(lastPrintable - firstPrintable + 1));
    };
    Action action;
    switch (pick(generator)) {
    case CardClick:
        action.target = below(10);
        break;
    case OKClick:
        action.target = Action::okTarget;
        break;
    case WindowClick:
        action.target = Action::windowTarget;
        break;
    case DoubleClick:
        action.kind = Action::DoubleClick;
        action.target = below(12);
        break;
    case Drag:
        action.kind = Action::Drag;
        action.target = below(12);
        action.target2 = below(12);
        RandomPoint(generator, action.target2, action.x2, action.y2);
        break;
    case Type:
        action.kind = Action::Type;
        action.key = printable();
        return action;
    case Hold:
        action.kind = Action::Hold;
        action.key = printable();
        action.repeats = 1 + below(8);
        return action;
    case Enter:
        action.kind = Action::Enter;
        return action;
    case Keypad:
        action.kind = Action::KeypadEnter;
        return action;
    case Tab:
        action.kind = Action::Tab;
        return action;
    case Minimise:
        action.kind = Action::MinimiseRestore;
        return action;
    case RightClick:
        action.kind = Action::RightClick;
        action.target = below(12);
        break;
    case MenuKey:
        action.kind = Action::MenuKey;
        return action;
    case ShiftF10:
        action.kind = Action::ShiftF10;
        return action;
    default:
        action.kind = Action::Escape;
        return action;
    }
    RandomPoint(generator, action.target, action.x, action.y);
    return action;
}

std::vector<Action> DecodeActions(std::span<const std::uint8_t> bytes) {
    constexpr int printableCount = lastPrintable - firstPrintable + 1;
    Reader reader(bytes);
    std::vector<Action> actions;
    while (!reader.Empty()) {
        Action action;
        action.kind = static_cast<Action::Kind>(reader.Byte() % (Action::Escape + 1));
        switch (action.kind) {
        case Action::Click:
        case Action::DoubleClick:
        case Action::RightClick:
            ReadPoint(reader, action.target, action.x, action.y);
            break;
        case Action::Drag:
            ReadPoint(reader, action.target, action.x, action.y);
            ReadPoint(reader, action.target2, action.x2, action.y2);
            break;
        case Action::Type:
            action.key = static_cast<char>(firstPrintable + reader.Byte() % printableCount);
            break;
        case Action::Hold:
            action.key = static_cast<char>(firstPrintable + reader.Byte() % printableCount);
            action.repeats = 1 + reader.Byte() % 8;
            break;
        default:
            break;
        }
        actions.push_back(action);
    }
    return actions;
}

std::string Describe(const Action& action) {
    const auto point = [](int target, int x, int y) {
        return std::string(targetNames[target]) + "," + std::to_string(x) + "," + std::to_string(y);
    };
    switch (action.kind) {
    case Action::Click:
        return "click(" + point(action.target, action.x, action.y) + ")";
    case Action::DoubleClick:
        return "dclick(" + point(action.target, action.x, action.y) + ")";
    case Action::Drag:
        return "drag(" + point(action.target, action.x, action.y) + "," +
               point(action.target2, action.x2, action.y2) + ")";
    case Action::Type:
        return std::string("type(") + action.key + ")";
    case Action::Hold:
        return std::string("hold(") + action.key + "," + std::to_string(action.repeats) + ")";
    case Action::Enter:
        return "enter";
    case Action::KeypadEnter:
        return "kpenter";
    case Action::Tab:
        return "tab";
    case Action::MinimiseRestore:
        return "minimise";
    case Action::RightClick:
        return "rclick(" + point(action.target, action.x, action.y) + ")";
    case Action::MenuKey:
        return "menu";
    case Action::ShiftF10:
        return "shiftf10";
    case Action::Escape:
        return "escape";
    }
    return "?";
}

std::string Describe(const Scenario& scenario) {
    std::string text = "seed " + std::to_string(scenario.seed) + ":";
    for (const Action& action : scenario.actions) {
        text += " " + Describe(action);
    }
    return text;
}

namespace {

// Reads the text Describe writes, one action at a time.
class Parser {
public:
    explicit Parser(const std::string& text) : text_(text) {}

    std::optional<Scenario> Read() {
        Scenario scenario;
        long long seed = 0;
        if (!Word("seed") || !Number(seed) || !Char(':')) {
            return std::nullopt;
        }
        scenario.seed = static_cast<std::uint32_t>(seed);
        while (SkipSpaces()) {
            std::optional<Action> action = NextAction();
            if (!action) {
                return std::nullopt;
            }
            scenario.actions.push_back(*action);
        }
        return scenario;
    }

private:
    std::optional<Action> NextAction() {
        Action action;
        std::string name;
        while (at_ < text_.size() && std::isalnum(static_cast<unsigned char>(text_[at_]))) {
            name += text_[at_++];
        }
        const struct {
            const char* name;
            Action::Kind kind;
        } plain[] = {{"enter", Action::Enter},  {"kpenter", Action::KeypadEnter},
                     {"tab", Action::Tab},      {"minimise", Action::MinimiseRestore},
                     {"menu", Action::MenuKey}, {"shiftf10", Action::ShiftF10},
                     {"escape", Action::Escape}};
        for (const auto& p : plain) {
            if (name == p.name) {
                action.kind = p.kind;
                return action;
            }
        }
        if (!Char('(')) {
            return std::nullopt;
        }
        bool ok = false;
        if (name == "click" || name == "dclick" || name == "rclick") {
            action.kind = name == "click"    ? Action::Click
                          : name == "dclick" ? Action::DoubleClick
                                             : Action::RightClick;
            ok = Point(action.target, action.x, action.y);
        } else if (name == "drag") {
            action.kind = Action::Drag;
            ok = Point(action.target, action.x, action.y) && Char(',') &&
                 Point(action.target2, action.x2, action.y2);
        } else if (name == "type" || name == "hold") {
            action.kind = name == "type" ? Action::Type : Action::Hold;
            ok = at_ < text_.size();
            if (ok) {
                action.key = text_[at_++];
            }
            long long repeats = 0;
            if (ok && action.kind == Action::Hold) {
                ok = Char(',') && Number(repeats);
                action.repeats = static_cast<int>(repeats);
            }
        }
        if (!ok || !Char(')')) {
            return std::nullopt;
        }
        return action;
    }

    bool Point(int& target, int& x, int& y) {
        const auto name =
            std::find_if(std::begin(targetNames), std::end(targetNames), [this](const char* n) {
                return text_.compare(at_, std::strlen(n), n) == 0;
            });
        if (name == std::end(targetNames)) {
            return false;
        }
        target = static_cast<int>(name - std::begin(targetNames));
        at_ += std::strlen(*name);
        long long px = 0;
        long long py = 0;
        if (!Char(',') || !Number(px) || !Char(',') || !Number(py)) {
            return false;
        }
        x = static_cast<int>(px);
        y = static_cast<int>(py);
        return true;
    }

    bool SkipSpaces() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) {
            ++at_;
        }
        return at_ < text_.size();
    }

    bool Word(const std::string& word) {
        SkipSpaces();
        if (text_.compare(at_, word.size(), word) != 0) {
            return false;
        }
        at_ += word.size();
        return true;
    }

    bool Char(char c) {
        if (at_ >= text_.size() || text_[at_] != c) {
            return false;
        }
        ++at_;
        return true;
    }

    bool Number(long long& value) {
        SkipSpaces();
        const std::size_t start = at_;
        value = 0;
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])) &&
               at_ - start < 10) {
            value = value * 10 + (text_[at_++] - '0');
        }
        return at_ > start;
    }

    const std::string& text_;
    std::size_t at_ = 0;
};

} // namespace

std::optional<Scenario> ParseScenario(const std::string& text) {
    return Parser(text).Read();
}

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
