// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

class TForm2;
class TPopupMenu;

// The window's context menu, which a right-click anywhere in the window, the Menu key or
// Shift+F10 opens: "Colour marks", a check item that turns the marks on the faces on or off at
// once and keeps the choice for the next runs (checked as the window's setting stands each time
// the menu opens); "How to play" (F1) and "About Quorvel", which open those dialogs over the
// window; and a submenu "Zoom" with Zoom in (Ctrl++), Zoom out (Ctrl+-), Actual size (Ctrl+0) and
// "Fit table to window", a check item. Opening, using and closing it leaves the table as it is.
// Owned by the form.
TPopupMenu* NewContextMenu(TForm2& form);

// The captions of the items How to play quotes, in the player's language.
std::string ColourMarksCaption();
std::string ZoomCaption();
std::string FitToWindowCaption();
