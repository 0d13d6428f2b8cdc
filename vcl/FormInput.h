// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QKeyCombination>
#include <QObject>

#include <set>
#include <vector>

class QContextMenuEvent;
class QKeyEvent;
class QShortcut;
class TForm;

// Routes a form's keys and context-menu requests: Enter to its default button, function keys and
// typed characters to its key preview (a letter of another script as the character of its key on
// the Latin layout), the menu keys and right-clicks to its popup menu, and the keys these
// consumed away from the focused control. FormInput.cpp states the rules.
class FormInputRouter : public QObject {
public:
    explicit FormInputRouter(TForm& form) : form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Key(QObject* watched, QEvent* event);
    bool ContextMenu(QObject* watched, const QContextMenuEvent& event);
    bool IsAddressedToForm(QObject* watched) const;
    // The Latin keys: shortcuts on the form's window for the characters a Latin layout types,
    // which Qt matches by the key's place on the keyboard's Latin layout. They are enabled only
    // from the moment a key that types another script is about to be matched until it is.
    void ArmLatinKeys(const QKeyEvent& key);
    void DisarmLatinKeys();
    void LatinKey(QKeyCombination key);

    TForm& form_;
    std::set<int> consumed_;            // keys whose press was consumed, until their release
    std::vector<QShortcut*> latinKeys_; // owned by the form's window; made when first armed
    bool armed_ = false;
    char32_t armedFor_ = U'\0'; // the character the armed key types on the active layout
    int armedKey_ = 0;          // and its key code
};
