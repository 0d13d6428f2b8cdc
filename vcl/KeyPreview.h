// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <set>

class QContextMenuEvent;
class TForm;

// Routes a form's keys: Enter to its default button, typed characters to its key preview, the
// menu keys and right-clicks to its popup menu, and the keys these consumed away from the
// focused control. KeyPreview.cpp states the rules.
class KeyPreviewFilter : public QObject {
public:
    explicit KeyPreviewFilter(TForm& form) : form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Key(QObject* watched, QEvent* event);
    bool ContextMenu(QObject* watched, const QContextMenuEvent& event);
    bool IsAddressedToForm(QObject* watched) const;

    TForm& form_;
    std::set<int> consumed_; // keys whose press was consumed, until their release
};
