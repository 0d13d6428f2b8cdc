// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

class QString;
class QWidget;

// Sets a window's title and tells a screen reader of it as the Qt release at hand needs: the
// screen reader reads the title as it now is when asked for it, and does not speak each new one,
// which the narration has said already. Each release does something else of its own; the
// definition says what it does and how it is met.
void SetTitleTellingScreenReaders(QWidget& window, const QString& title);
