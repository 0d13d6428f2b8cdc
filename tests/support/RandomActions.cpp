// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

// Actions made at random, for random play, or read from bytes, for the fuzzer: both aim at the
// same targets, within their sizes as the window lays them out.

#include "RandomActions.h"

#include <QSize>

#include "ui/Unit2.h"

namespace {

constexpr QSize imageSize(73, 105);
constexpr QSize okSize(393, 33);
constexpr QSize clientSize(designedClientWidth, designedClientHeight);

constexpr char firstPrintable = ' ';
constexpr char lastPrintable = '~';

QSize TargetSize(int target) {
    if (target == Action::okTarget) {
        return okSize;
    }
    return target == Action::windowTarget ? clientSize : imageSize;
}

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
