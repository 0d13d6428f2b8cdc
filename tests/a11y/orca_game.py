# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
"""A whole game played by keys with Orca listening, and what Orca says of each step checked
against the table as the accessible tree shows it: the lifted card, the rival's answer with the
result and the score, the cleared round ("Ready" and the cards left) or GAME SET with the games
won, and the new deal. The scoreboard is read once with Orca's title-bar command.

Usage: orca_game.py play WINDOW-ID ORCA-LOG EXPECTED   plays, writing what must be heard
       orca_game.py verify ORCA-LOG EXPECTED           after Orca has exited: everything was
                                                       heard once, in order, and nothing else
"""

import re
import subprocess
import sys

from quorvel_atspi import (Table, fail, listed, read_table, run, title, told_cleared,
                           told_dealt, told_judged, wait_for)

SLOT_KEYS = "zxcvb"
RESULTS = ("Win", "Lose", "Draw")
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established")
# The shapes of the game's messages, which no other utterance of Orca's has.
MESSAGE = re.compile(r"^(.+ (raised|lowered)\.|Rival plays .*|Ready\. .*|GAME SET.*|New deal\. .*)$")


def orca_version():
    out = subprocess.run(["orca", "--version"], capture_output=True, text=True, check=False).stdout
    match = re.search(r"Orca version (\d+)(?:\.(\d+))?", out)
    return (int(match.group(1)), int(match.group(2) or 0)) if match else (0, 0)


def spoken(path):
    with open(path, encoding="utf-8", errors="replace") as log:
        return log.read().splitlines()


def notifications(path):
    """The game's messages as Orca said them, in order. Orca 43 says a notification as one
    utterance, "notification" and its text; Orca 48 and later say "notification" and the text as
    two, and an announcement (Qt 6.8 and later) as its text alone."""
    heard = []
    for line in spoken(path):
        match = UTTERANCE.search(line)
        if not match:
            continue
        text = match.group(1)
        if text.startswith("notification "):
            heard.append(text[len("notification "):])
        elif MESSAGE.match(text):
            heard.append(text)
    return heard


class Game:
    def __init__(self, window, log):
        self.window = window
        self.log = log
        self.heard = []  # what Orca must have said, in order

    def step(self, key, what, changed, expected_from):
        """Presses a key, waits for the table to change, and for Orca to say what it must."""
        before = len(notifications(self.log))
        subprocess.run(["xdotool", "key", key], check=True)
        table = wait_for(what, lambda: (lambda t: t if changed(t) else None)(Table()))
        expected = expected_from(table)
        said = wait_for(f"Orca to speak after {what}",
                        lambda: notifications(self.log)[before:], seconds=10)
        if said[0] != expected:
            fail(f"after {what} Orca said '{said[0]}', expected '{expected}'")
        self.heard.append(expected)
        print(f"a11y: {key}: {expected}")
        return table

    def judged(self, table):
        return told_judged(table, title(self.window))

    def cleared(self, table):
        return told_cleared(table, title(self.window))

    def title_bar(self):
        """Orca's title-bar command (Insert+KP_Enter) reads the scoreboard, which the round
        has changed unless it was drawn."""
        caption = title(self.window)
        expected = re.escape(caption)
        if orca_version() >= (51,):
            # Orca 51 reads the title it took when the window was activated, whatever the
            # toolkit tells of later ones (a bare Qt window alike): any scoreboard will do there.
            expected = r"Quorvel - \d+ You [★× ]* Rival \d+"
        utterance = re.compile("SPEECH OUTPUT: '" + expected + "' ?{")
        before = len(spoken(self.log))
        subprocess.run(["xdotool", "keydown", "KP_Insert", "key", "KP_Enter", "keyup", "KP_Insert"],
                       check=True)
        wait_for(f"Orca to read the title '{caption}'",
                 lambda: any(utterance.search(line) for line in spoken(self.log)[before:]),
                 seconds=10)
        print(f"a11y: title bar: {caption}")

    def typed_fast(self, table, count):
        """Types count slot keys 150 ms apart, as a fast typist does, without waiting for Orca,
        then expects each key's message once, in order, word for word; leaves a card raised."""
        slots = table.slots_in_hand()
        face = {slot: Table.face(table.player[slot]) for slot in slots}
        keys, expected, raised = [], [], []
        while len(keys) < count or not raised:
            slot = slots[len(keys) * 2 % len(slots)] if len(keys) % 3 else slots[0]
            keys.append(SLOT_KEYS[slot])
            if slot in raised:
                raised.remove(slot)
                expected.append(f"{face[slot]} lowered.")
            elif raised and face[raised[0]].split()[0] != face[slot].split()[0]:
                lowered = sorted(raised)
                raised = [slot]
                expected.append(f"{face[slot]} raised, "
                                f"{listed([face[s] for s in lowered])} lowered.")
            else:
                raised.append(slot)
                expected.append(f"{face[slot]} raised.")
        before = len(notifications(self.log))
        subprocess.run(["xdotool", "key", "--delay", "150", *keys], check=True)
        said = wait_for(f"Orca to speak after {len(keys)} keys typed fast",
                        lambda: (lambda n: n if len(n) >= len(expected) else None)(
                            notifications(self.log)[before:]), seconds=20)
        if said != expected:
            fail("after keys typed 150 ms apart Orca said:\n  " + "\n  ".join(said) +
                 "\nexpected:\n  " + "\n  ".join(expected))
        table = wait_for("the table after the keys typed fast", lambda: (lambda t: t if sorted(
            s for s in slots if t.player[s].description == "raised") == sorted(raised) else None)(
                Table()))
        self.heard.extend(expected)
        print(f"a11y: {' '.join(keys)} at 150 ms a key: {len(expected)} messages, each once")
        return table

    def play(self):
        table = read_table()
        rounds = 0
        while not table.label_text().startswith("GAME SET"):
            if rounds == 0:
                table = self.typed_fast(table, 10)
            else:
                slot = table.slots_in_hand()[0]
                face = Table.face(table.player[slot])
                table = self.step(SLOT_KEYS[slot], f"the key of slot {slot + 1}",
                                  lambda t, s=slot: t.player[s].description == "raised",
                                  lambda t, f=face: f"{f} raised.")
            table = self.step("Return", "Enter judging the round",
                              lambda t: t.label_text() in RESULTS, self.judged)
            table = self.step("space", "space clearing the round",
                              lambda t: t.label_text() not in RESULTS, self.cleared)
            rounds += 1
            if rounds == 1:
                # Not right after Enter: Orca would take Enter and KP_Enter for a double press.
                self.title_bar()
        self.step("space", "space dealing a new game",
                  lambda t: t.label_text() == "Ready" and not t.cards(t.player, "played"),
                  told_dealt)


def main():
    if sys.argv[1] == "play":
        game = Game(sys.argv[2], sys.argv[3])
        game.play()
        with open(sys.argv[4], "w", encoding="utf-8") as out:
            out.write("\n".join(game.heard) + "\n")
    else:
        with open(sys.argv[3], encoding="utf-8") as expected_file:
            expected = expected_file.read().splitlines()
        heard = notifications(sys.argv[2])
        if heard != expected:
            fail("Orca's notifications differ from the steps':\n  heard:    " +
                 "\n            ".join(heard) + "\n  expected: " + "\n            ".join(expected))
        print(f"a11y: Orca said each of the {len(expected)} steps once, and nothing else")


run(main)
