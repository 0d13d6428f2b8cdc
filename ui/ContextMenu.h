// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

class TForm2;
class TPopupMenu;

// The window's context menu, which a right-click anywhere in the window, the Menu key or
// Shift+F10 opens, with three items: "Colour marks", a check item that turns the marks on the
// faces on or off at once and keeps the choice for the next runs (checked as the window's setting
// stands each time the menu opens), then "How to play" and "About Quorvel", which open those
// dialogs over the window. Opening, using and closing it leaves the table as it is. Owned by the
// form.
TPopupMenu* NewContextMenu(TForm2& form);

// The caption of the colour-marks item, in the player's language.
std::string ColourMarksCaption();
