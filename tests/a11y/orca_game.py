# SPDX-FileCopyrightText: 2026 The Quorvel developers
# SPDX-License-Identifier: MIT
"""A whole game played by keys with Orca listening, and what Orca says of each step checked
against the table as the accessible tree shows it: the lifted card, the rival's answer with the
result and the score, the cleared round ("Ready" and the cards left) or GAME SET with the games
won, and the new deal. The scoreboard is read once with Orca's title-bar command, as the title
now is; flat review reads both rows of cards and its click lifts a card and puts it back.

Usage: orca_game.py play WINDOW-ID ORCA-LOG EXPECTED   plays, writing what must be heard
       orca_game.py verify ORCA-LOG EXPECTED           after Orca has exited: everything was
                                                       heard once, in order, and nothing else,
                                                       the scoreboard only when asked
"""

import re
import subprocess
import sys
import time

from quorvel_atspi import (Table, fail, listed, read_table, run, sentence, title, told_cleared,
                           told_dealt, told_judged, wait_for)

SLOT_KEYS = "zxcvb"
RESULTS = ("Win", "Lose", "Draw")
# An utterance of Orca's log; Orca 43 gives one of several voices as a list.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\[?\{'established")
# The shapes of the game's messages, which no other utterance of Orca's has.
MESSAGE = re.compile(r"^(.+ (raised|lowered)\.|Rival plays .*|Ready\. .*|GAME SET.*|New deal\. .*)$")
# The scoreboard, as the window's title reads.
SCOREBOARD = re.compile(r"^Quorvel - .* Rival \S+")
# Orca's echo of a key: its name or its character.
ECHO = re.compile(r"^([a-z ]+|\W)$")
# Marks what the test had Orca read of the scoreboard, among the messages it must say.
READ = "read: "
# Orca's flat-review keys of its desktop layout, by keycode: xdotool would reach the keypad's
# digits through Num Lock. With Insert held, KP_Home goes to the top of the window.
KP_INSERT, KP_HOME, KP_PAGE_UP, KP_DIVIDE = "90", "79", "81", "106"


def press(*keys):
    """Presses keys as a person does, the first ones held down while the last goes down and up,
    each held for a moment. Orca 51 runs a key's command after it has echoed the key: a release
    that came in meanwhile (xdotool's taps are 12 ms long) makes flat review forget where it
    was, and start again at the focus."""
    chord = []
    for key in keys:
        chord += ["keydown", key, "sleep", "0.15"]
    for key in reversed(keys):
        chord += ["keyup", key]
    subprocess.run(["xdotool", *chord], check=True)


def spoken(path):
    with open(path, encoding="utf-8", errors="replace") as log:
        return log.read().splitlines()


def utterances(path):
    return [match.group(1) for match in map(UTTERANCE.search, spoken(path)) if match]


def reads_row(said, row):
    """Whether an utterance reads each card of a row, in order."""
    at = 0
    for card in row:
        at = said.find(card.name, at)
        if at < 0:
            return False
        at += len(card.name)
    return True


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
        press(key)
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
        before = len(utterances(self.log))
        press("KP_Insert", "KP_Enter")
        wait_for(f"Orca to read the title '{caption}'",
                 lambda: caption in utterances(self.log)[before:], seconds=10)
        self.heard.append(READ + caption)
        print(f"a11y: title bar: {caption}")

    def line_after(self, keys, what):
        """Presses keys and returns what Orca says next, past its echo of the keys."""
        before = len(utterances(self.log))
        press(*keys)
        said = wait_for(what, lambda: next(
            (u for u in utterances(self.log)[before:] if not ECHO.match(u)), None), seconds=5)
        if SCOREBOARD.match(said):
            self.heard.append(READ + said)
        return said

    def flat_review(self, table):
        """Orca's flat review goes from the top of the window (Insert+KP_Home) down line by line
        (KP_Page_Up), reading the rival's row and then the player's, each card where it lies.
        There its click (KP_Divide) lifts the player's first card, and a second click puts it
        back, as mouse clicks do."""
        lines = [self.line_after([KP_INSERT, KP_HOME], "Orca to read the window's top line")]
        for whose, row in (("the rival's", table.rival), ("the player's", table.player)):
            for _ in range(4):
                if reads_row(lines[-1], row):
                    break
                lines.append(self.line_after([KP_PAGE_UP], f"Orca to read a line ({whose} row)"))
            else:
                fail(f"flat review did not reach {whose} row; it read: '" + "', '".join(lines) + "'")
            print(f"a11y: flat review: {lines[-1]}")
        face = Table.face(table.player[0])
        table = self.step(KP_DIVIDE, "flat review's click on the first card",
                          lambda t: t.player[0].description == "raised",
                          lambda t: sentence(f"{face} raised."))
        # Past Orca's double-press time, so that the second click is a click of its own.
        time.sleep(0.6)
        return self.step(KP_DIVIDE, "flat review's second click on the first card",
                         lambda t: t.player[0].description == "in hand",
                         lambda t: sentence(f"{face} lowered."))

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
                expected.append(sentence(f"{face[slot]} lowered."))
            elif raised and face[raised[0]].split()[0] != face[slot].split()[0]:
                lowered = sorted(raised)
                raised = [slot]
                expected.append(sentence(f"{face[slot]} raised, "
                                         f"{listed([face[s] for s in lowered])} lowered."))
            else:
                raised.append(slot)
                expected.append(sentence(f"{face[slot]} raised."))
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
                table = self.flat_review(table)
                table = self.typed_fast(table, 10)
            else:
                slot = table.slots_in_hand()[0]
                face = Table.face(table.player[slot])
                table = self.step(SLOT_KEYS[slot], f"the key of slot {slot + 1}",
                                  lambda t, s=slot: t.player[s].description == "raised",
                                  lambda t, f=face: sentence(f"{f} raised."))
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
        messages = [line for line in expected if not line.startswith(READ)]
        heard = notifications(sys.argv[2])
        if heard != messages:
            fail("Orca's notifications differ from the steps':\n  heard:    " +
                 "\n            ".join(heard) + "\n  expected: " + "\n            ".join(messages))
        # The score is said once a round, by the narration: Orca reads the scoreboard when the
        # window first shows (with its role on Orca 43 and 48) and when asked, never by itself.
        asked = [line[len(READ):] for line in expected if line.startswith(READ)]
        boards = [said for said in utterances(sys.argv[2]) if SCOREBOARD.match(said)]
        if boards[1:] != asked:
            fail("Orca read the scoreboard other than when asked:\n  heard:    " +
                 "\n            ".join(boards) + "\n  asked for: " + "\n             ".join(asked))
        print(f"a11y: Orca said each of the {len(messages)} steps once, and nothing else; it read"
              f" the scoreboard when asked ({len(asked)} times), and at the start alone besides")


run(main)
