# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
"""An AT-SPI client's view of the real game, played through accessible actions: the window is a
frame named by its caption, the player's cards can be pressed and do what a click does, the
rival's cards offer no action, the label offers its text, only the OK button ever takes the
focus, and each step is told once by a message outside the window's tree, word for word and in
order even when the slot keys come faster than the messages are read. F1's How to play and its
About are dialogs whose text a reader reaches, and tell nothing; Statistics, from the menu, reads
its lines as labels and tells them as it opens. The context menu, opened by the
Menu key, is a popup menu of its own, outside the window's tree, whose item "Colour marks" reads
as checked once chosen; Return and Escape close it, and it tells nothing.

Usage: atspi_client.py WINDOW-ID (the game's X window, for its title)
"""

import re
import sys

import pyatspi

from quorvel_atspi import (Failure, Notifications, Table, actions, application, fail, key, listed,
                           pump, read_table, run, sentence, states, title, told_cleared,
                           told_dealt, told_judged, wait_for, walk)

RESULTS = ("Win", "Lose", "Draw")


def check_frame(table, window):
    if table.frame.getRole() != pyatspi.ROLE_FRAME:
        fail(f"the top level is a {table.frame.getRoleName()}, not a frame")
    now = title(window)
    if table.frame.name != now:
        fail(f"the frame is named '{table.frame.name}', the window's title is '{now}'")


def check_tree(table):
    """No announcer in the tree a person browses, and only the OK button can take the focus."""
    for node in table.nodes:
        if node.getRole() == pyatspi.ROLE_NOTIFICATION:
            fail(f"a notification '{node.name}' is in the window's tree")
        if node is table.button:
            continue
        taken = states(node) & {"focusable", "focused"}
        if taken:
            fail(f"{node.getRoleName()} '{node.name}' is {', '.join(sorted(taken))}")
    for card in table.rival:
        if actions(card):
            fail(f"the rival's card '{card.name}' offers actions {actions(card)}")
    for card in table.player:
        expected = [] if card.description == "played" else ["Press"]
        if actions(card) != expected:
            fail(f"the card '{card.name}' ({card.description}) offers {actions(card)}, "
                 f"expected {expected}")
    if table.label.name != table.label_text():
        fail(f"the label is named '{table.label.name}' but its text is '{table.label_text()}'")


class MenuFocus:
    """The menu items of the game that take the focus, as a screen reader hears of them: a
    toolkit menu is no child of the application but tells of the item it highlights."""

    def __init__(self):
        self.items = []
        pyatspi.Registry.registerEventListener(self._focused, "object:state-changed:focused")

    def _focused(self, event):
        source = event.source
        if not event.detail1 or source is None or source.getApplication() is None or \
                source.getApplication().name != "Quorvel":
            return
        if source.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM):
            self.items.append((source.name, states(source), source.parent))


def check_menu(table, focus):
    """Menu, Down, Down, Return, then again with Escape: the menu opens on New game, the third
    item turns the marks on, and reads as checked after."""
    for checked, close in ((False, "Return"), (True, "Escape")):
        heard = len(focus.items)
        key("Menu")
        name, _, _ = wait_for(
            "the context menu's item to take the focus",
            lambda: focus.items[heard] if len(focus.items) > heard else None)
        if name != "New game":
            fail(f"the menu's first item is '{name}', expected 'New game'")
        key("Down")
        key("Down")
        name, item_states, menu = wait_for(
            "the third item to take the focus",
            lambda: focus.items[heard + 2] if len(focus.items) > heard + 2 else None)
        if name != "Colour marks":
            fail(f"the menu's third item is '{name}', expected 'Colour marks'")
        # Qt 6.4's bridge gives a check item the role of a menu item and says only when it is
        # checked.
        if ("checked" in item_states) != checked:
            fail(f"'Colour marks' is {sorted(item_states)}, expected it "
                 f"{'checked' if checked else 'not checked'}")
        if menu is None or menu.getRole() != pyatspi.ROLE_POPUP_MENU:
            fail(f"the item's parent is {menu.getRoleName() if menu else None}, "
                 "not a popup menu")
        if any(node.name == "Colour marks" for node in Table().nodes):
            fail("the menu is in the window's tree")
        key(close)
        wait_for("the menu to close", lambda: "showing" not in states(menu))
        if Table().label_text() != table.label_text():
            fail("the menu changed the table")


def press(node):
    node.queryAction().doAction(0)


def dialog(name):
    """The game's dialog of that name, once it is up and its text has the focus."""
    def find():
        app = application()
        for top in (child for child in app if child is not None):
            if top.getRole() == pyatspi.ROLE_DIALOG and top.name == name:
                # The read-only view is offered as static text: a label with a text interface.
                texts = [n for n in walk(top) if "focused" in states(n)
                         and n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_LABEL)]
                if texts:
                    return top, texts[0].queryText().getText(0, -1)
        return None
    def seen():
        return "; ".join(f"{n.getRoleName()} '{n.name}' {sorted(states(n) & {'focused'})}"
                         for top in application() if top is not None for n in walk(top)
                         if n.getRole() != pyatspi.ROLE_FILLER)
    try:
        return wait_for(f"the dialog '{name}' with its text focused", find)
    except Failure as failure:
        raise Failure(f"{failure}; the game shows: {seen()}") from None


def check_help(window):
    """F1 opens How to play, whose text a reader reaches; its About button opens About over
    it; Escape closes each, and the table is as it was, with nothing told."""
    before = Table()
    label, caption = before.label_text(), title(window)
    key("F1")
    how_to_play, text = dialog("How to play")
    for part in ("more cards wins the round", "the larger sum wins", "Z or H", "F1: this help",
                 "Colour marks"):
        if part not in text:
            fail(f"How to play lacks '{part}': {text!r}")
    about = [n for n in walk(how_to_play)
             if n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "About Quorvel"]
    if not about:
        fail("How to play has no button 'About Quorvel'")
    press(about[0])
    _, text = dialog("About Quorvel")
    if not re.match(r"^Quorvel \d+\.\d+\.\d+\n", text) or "MIT licence" not in text:
        fail(f"About does not give the version and licence: {text!r}")
    key("Escape")
    dialog("How to play")
    key("Escape")
    table = wait_for("the window alone again", Table)
    if table.label_text() != label or title(window) != caption:
        fail("the table changed while the dialogs were open")


def check_statistics(focus, told, heard_so_far, games):
    """Menu, Down, Return opens Statistics: each line a label a reader reads whole, the games
    finished counted, and a reader told the lines as it opens; Escape closes it."""
    heard = len(focus.items)
    key("Menu")
    wait_for("the menu's first item", lambda: len(focus.items) > heard)
    key("Down")
    name, _, _ = wait_for("the second item", lambda: focus.items[heard + 1]
                          if len(focus.items) > heard + 1 else None)
    if name != "Statistics":
        fail(f"the menu's second item is '{name}', expected 'Statistics'")
    key("Return")

    def opened():
        for top in (child for child in application() if child is not None):
            if top.getRole() == pyatspi.ROLE_DIALOG and top.name == "Statistics":
                labels = [n.name for n in walk(top) if n.getRole() == pyatspi.ROLE_LABEL]
                if labels:
                    return top, labels
        return None
    statistics, labels = wait_for("the dialog 'Statistics' with its lines", opened)
    names = [label.split(": ")[0] for label in labels]
    if names != ["Games played", "Won", "Lost", "Drawn", "Abandoned", "Win rate",
                 "Current streak", "Best streak", "Rounds won", "Rounds lost", "Rounds drawn"]:
        fail(f"Statistics reads {labels}")
    if labels[0] != f"Games played: {games}" or labels[4] != "Abandoned: 0":
        fail(f"Statistics reads {labels} after {games} game(s) finished")
    said = told.next("Statistics opening", len(heard_so_far))
    if said != "Statistics. " + ". ".join(labels) + ".":
        fail(f"opening Statistics told '{said}'")
    heard_so_far.append(said)
    key("Escape")
    wait_for("Statistics to close", lambda: "showing" not in states(statistics) or None)


def description_of(side, slot, state):
    def check():
        table = Table()
        card = (table.player if side == "player" else table.rival)[slot]
        return table if card.description == state else None
    return check


# The slot keys of the left hand, then of the right: each toggles the card of its slot.
BURST = ("z", "x", "c", "v", "b", "h", "j", "k", "l", "semicolon")
SLOT_OF_KEY = {"z": 0, "x": 1, "c": 2, "v": 3, "b": 4,
               "h": 0, "j": 1, "k": 2, "l": 3, "semicolon": 4}


def told_for_keys(faces, keys):
    """What the game tells of each slot key on a fresh round, by the selection rule: a raised card
    is lowered, a card of the selection's colour joins it, a card of another colour replaces it.
    Returns the messages and the keys that lower what the keys left raised."""
    raised, told = [], []
    for name in keys:
        slot = SLOT_OF_KEY[name]
        colour = faces[slot].split()[0]
        if slot in raised:
            raised.remove(slot)
            up, down = [], [slot]
        elif raised and faces[raised[0]].split()[0] != colour:
            up, down = [slot], sorted(raised)
            raised = [slot]
        else:
            up, down = [slot], []
            raised.append(slot)
        moves = [f"{listed([faces[i] for i in group])} {how}"
                 for group, how in ((up, "raised"), (down, "lowered")) if group]
        told.append(sentence(", ".join(moves)) + ".")
    lowering = [BURST[slot] for slot in sorted(raised)]
    return told, lowering


def check_burst(told, expected_so_far):
    """Slot keys sent at once, without waiting for the game, and read only afterwards: every
    message is heard once, in order, with its own words."""
    table = read_table()
    faces = [Table.face(card) for card in table.player]
    _, lowering = told_for_keys(faces, BURST)
    keys = BURST + tuple(lowering)
    expected, _ = told_for_keys(faces, keys)
    key(*keys)
    said = told.following("a burst of slot keys", len(expected_so_far), len(expected))
    for i, (heard, wanted) in enumerate(zip(said, expected)):
        if heard != wanted:
            fail(f"key {i + 1} of a burst was told as '{heard}', expected '{wanted}'; "
                 f"heard {said}")
    expected_so_far.extend(expected)
    wait_for("the burst's cards to rest again",
             lambda: (lambda t: t if all(c.description == "in hand" for c in t.player) else None)(
                 Table()))


def main():
    window = sys.argv[1]
    told = Notifications()
    focus = MenuFocus()
    table = read_table()

    def expect(what, expected):
        said = told.next(what, len(expected_so_far))
        if said != expected:
            fail(f"after {what} the game told '{said}', expected '{expected}'")
        expected_so_far.append(expected)

    expected_so_far = []
    check_frame(table, window)
    check_tree(table)
    check_menu(table, focus)
    if table.label_text() != "Ready":
        fail(f"the label reads '{table.label_text()}' at start")
    start = title(window)
    check_burst(told, expected_so_far)

    games = 0
    while True:
        slot = table.slots_in_hand()[0]
        # A press lifts the card and enables OK; a second puts it back, a third lifts it again.
        face = Table.face(table.player[slot])
        for state, told_as in (("raised", "raised"), ("in hand", "lowered"), ("raised", "raised")):
            press(table.player[slot])
            table = wait_for(f"the press on slot {slot + 1} to leave it {state}",
                             description_of("player", slot, state))
            expect(f"the press on slot {slot + 1}", sentence(f"{face} {told_as}."))
        if "sensitive" not in states(table.button):
            fail("OK stays disabled with a card raised")
        check_tree(table)

        press(table.button)  # the rival answers and the round is judged
        table = wait_for("the round's result",
                         lambda: (lambda t: t if t.label_text() in RESULTS else None)(Table()))
        check_frame(table, window)
        check_tree(table)
        if not table.cards(table.rival, "raised"):
            fail("the rival raised no card")
        expect("OK judging the round", told_judged(table, title(window)))

        # While the result shows, a press changes nothing, as a click does not: the card is still
        # in hand once the round is cleared.
        resting = [i for i in table.slots_in_hand() if table.player[i].description == "in hand"]
        if resting:
            press(table.player[resting[0]])
        press(table.button)
        table = wait_for("the round to be cleared",
                         lambda: (lambda t: t if t.label_text() not in RESULTS else None)(Table()))
        if resting and table.player[resting[0]].description != "in hand":
            fail(f"a press while the result showed changed slot {resting[0] + 1}: "
                 f"{table.player[resting[0]].description}")
        check_frame(table, window)
        check_tree(table)
        # The next notification is the cleared round's: the press in between told nothing.
        expect("OK clearing the round", told_cleared(table, title(window)))

        if table.label_text().startswith("GAME SET"):
            games += 1
            press(table.button)  # a new deal
            table = wait_for("the new deal",
                             lambda: (lambda t: t if t.label_text() == "Ready" else None)(Table()))
            check_tree(table)
            expect("OK dealing a new game", told_dealt(table))
        # Until the caption has moved, so that the frame is seen to follow it; all rounds drawn
        # for three games running would be a deal in millions.
        if title(window) != start or games == 3:
            break
    if title(window) == start:
        fail("the caption never changed in three games")
    check_frame(table, window)
    check_help(window)
    check_statistics(focus, told, expected_so_far, games)
    pump()
    if told.heard != expected_so_far:
        fail(f"the game told {told.heard}, expected {expected_so_far}")


run(main)
