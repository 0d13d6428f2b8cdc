// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// A scenario as text, as a failing play prints it for replay, and read back.

#include "Scenario.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

const char* const targetNames[] = {"P0", "P1", "P2", "P3", "P4", "E0",
                                   "E1", "E2", "E3", "E4", "OK", "W"};

} // namespace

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
