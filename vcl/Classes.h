// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <vector>

// Root of the layer's class tree: what an event's Sender points at.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;
// Key is the typed character; a handler that sets it to 0 keeps the key from the focused control.
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;

// The modifier keys held with a key: a set of the flags below.
using TShiftState = unsigned;
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;

// Virtual key codes of keys that type no character.
inline constexpr unsigned short VK_F1 = 0x70; // F2..F12 follow in order

// Key is the virtual key code of a key pressed; a handler that sets it to 0 keeps the key from
// the focused control.
using TKeyEvent = std::function<void(TObject* Sender, unsigned short& Key, TShiftState Shift)>;

// A component owns the components created with it as their owner and destroys them, newest
// first, when it is destroyed itself.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* Owner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    int Tag = 0;

    // The components it owns, in the order they were created.
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const {
        return components_.at(static_cast<std::size_t>(index));
    }

    // Runs BeforeDestruction, then deletes the component. Owners free their components this way.
    void Free();

protected:
    // Called once, before any destructor runs, while the whole object is still intact.
    virtual void BeforeDestruction() {}
    void DestroyComponents();

private:
    TComponent* owner_;
    std::vector<TComponent*> components_; // owned
};

// Calls an event handler; an exception it throws is shown in the standard error box, and the
// caller carries on. Qt frames must never be unwound by an exception. Returns whether the
// handler returned normally.
bool DispatchEvent(const std::function<void()>& call);
