# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
"""The game's window as a screen reader sees it over AT-SPI, for the accessibility tests.

Shared by atspi_client.py and orca_game.py; run with the system python, which has pyatspi.
"""

import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# No wait may run past the calling script's own deadline, which it passes in seconds.
DEADLINE = time.monotonic() + float(os.environ.get("A11Y_SECONDS_LEFT", "60"))


class Failure(Exception):
    pass


def fail(message):
    raise Failure(message)


def pump():
    """Hands the events that arrived to their listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, condition, seconds=15):
    """Calls condition every tenth of a second until it returns something true; returns that.
    Events that arrived meanwhile are handed to their listeners first."""
    until = min(time.monotonic() + seconds, DEADLINE)
    last = None
    while True:
        pump()
        try:
            value = condition()
        except Exception as error:  # the tree may change under a query
            value, last = None, error
        if value:
            return value
        if time.monotonic() >= until:
            fail(f"timed out waiting for {what}" + (f" (last error: {last})" if last else ""))
        time.sleep(0.1)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Quorvel":
            return app
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def states(node):
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


CARD = re.compile(r"^(Your|Rival's) card ([1-5]): (\w+ \d+)$")


class Table:
    """One reading of the window: the frame, the cards, the label and the OK button."""

    def __init__(self):
        app = application()
        if app is None:
            fail("the game is not on the accessibility bus")
        frames = [child for child in app if child is not None]
        if len(frames) != 1:
            fail(f"the application has {len(frames)} top-level objects, expected one frame")
        self.frame = frames[0]
        self.nodes = list(walk(self.frame))
        self.player = [None] * 5
        self.rival = [None] * 5
        self.label = None
        self.button = None
        for node in self.nodes:
            match = CARD.match(node.name or "")
            if match:
                row = self.player if match.group(1) == "Your" else self.rival
                row[int(match.group(2)) - 1] = node
            elif node.getRole() == pyatspi.ROLE_LABEL:
                self.label = node
            elif node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                self.button = node
        if None in self.player or None in self.rival or self.label is None or self.button is None:
            fail("the tree lacks cards, the label or the OK button: " + self.describe())

    def describe(self):
        return "; ".join(f"{n.getRoleName()} '{n.name}' ({n.description})" for n in self.nodes)

    @staticmethod
    def face(card):
        return CARD.match(card.name).group(3)

    def cards(self, row, state):
        """The faces of a row's cards in a state: 'in hand', 'raised' or 'played'."""
        return [self.face(card) for card in row if card.description == state]

    def slots_in_hand(self):
        return [i for i, card in enumerate(self.player) if card.description != "played"]

    def label_text(self):
        text = self.label.queryText()
        return text.getText(0, -1)


def read_table():
    return wait_for("the game's accessible tree", Table)


class Notifications:
    """What the game tells a screen reader, in the order heard, each message as its text. On Qt
    6.8 and later a message is an announcement, which carries its text; before, a notification
    object that raises its showing (its name is the text), and a failure when that object lies in
    the window's tree, which a person browses."""

    def __init__(self):
        self.heard = []
        self._listen("object:state-changed:showing", self._showing)
        self._listen("object:announcement", self._announced)

    def _listen(self, event_type, handler):
        def from_game(event):
            source = event.source
            if source is not None and source.getApplication() is not None and \
                    source.getApplication().name == "Quorvel":
                handler(event)
        pyatspi.Registry.registerEventListener(from_game, event_type)

    def _hear(self, source, text):
        node, in_window = source.parent, False
        while node is not None:
            in_window = in_window or node.getRole() == pyatspi.ROLE_FRAME
            node = node.parent
        self.heard.append(("in the window: " if in_window else "") + text)

    def _showing(self, event):
        if event.source.getRole() == pyatspi.ROLE_NOTIFICATION:  # not a control shown or hidden
            self._hear(event.source, event.source.name)

    def _announced(self, event):
        self.heard.append(str(event.any_data))

    def next(self, what, count):
        """Waits for the message after the first count and returns it."""
        return wait_for(f"a notification after {what}",
                        lambda: self.heard[count] if len(self.heard) > count else None)

    def following(self, what, count, number):
        """Waits for the number messages after the first count and returns them."""
        return wait_for(f"{number} notifications after {what}",
                        lambda: self.heard[count:count + number]
                        if len(self.heard) >= count + number else None)


def title(window):
    """The window's title as the window system has it."""
    line = subprocess.run(["xprop", "-id", window, "_NET_WM_NAME"], capture_output=True,
                          text=True, check=False).stdout.strip()
    match = re.match(r'^.* = "(.*)"$', line)
    return match.group(1) if match else None


def spoken_caption(caption):
    """The scoreboard as numbers: games won, and this game's rounds as counts of the marks."""
    match = re.match(r"^Quorvel - (\d+) You (★*) (×*) Rival (\d+)$", caption)
    if not match:
        fail(f"the caption '{caption}' is no scoreboard")
    return {"games": (int(match.group(1)), int(match.group(4))),
            "rounds": (len(match.group(2)), len(match.group(3)))}


# What the game must say of each step, composed from the tree and the title after the step.

def listed(faces):
    return faces[0] if len(faces) == 1 else ", ".join(faces[:-1]) + " and " + faces[-1]


def sentence(text):
    """A message as the game says it: its first letter a capital."""
    return text[:1].upper() + text[1:]


def hands(table):
    yours = ", ".join(f"{slot + 1}: {Table.face(table.player[slot])}"
                      for slot in table.slots_in_hand())
    rivals = ", ".join(Table.face(card) for card in table.rival if card.description != "played")
    return f"Your cards: {yours}. Rival's cards: {rivals}."


def told_judged(table, caption):
    """The rival's answer, the result as the label shows it, and this game's rounds."""
    rounds = spoken_caption(caption)["rounds"]
    answer = listed(table.cards(table.rival, "raised"))
    return f"Rival plays {answer}. {table.label_text()}. Rounds: you {rounds[0]}, rival {rounds[1]}."


def told_cleared(table, caption):
    """A new round with the cards left, or the game's end as the label shows it and the games."""
    label = table.label_text()
    if label == "Ready":
        return "Ready. " + hands(table)
    games = spoken_caption(caption)["games"]
    said = label.replace("\n", ". ")
    return said + (" " if said[-1] in ".!?" else ". ") + f"Games: you {games[0]}, rival {games[1]}."


def told_dealt(table):
    return "New deal. Ready. " + hands(table)


# Keys sent by their keycode on the X display's keyboard (the PC keyboard's, which Xvfb loads):
# xdotool's own look-up of F1 in newer keyboard data finds it on a level that needs Alt, and
# sends Alt+F1.
KEYCODES = {"F1": "67"}


def key(*names):
    """Types the keys by XTEST, as a keyboard would, one after the other without waiting for the
    game (xdotool's 12 ms apart)."""
    subprocess.run(["xdotool", "key", *(KEYCODES.get(name, name) for name in names)], check=True)


def run(main):
    try:
        main()
    except Failure as failure:
        print(f"a11y: FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
    print("a11y: PASS")
