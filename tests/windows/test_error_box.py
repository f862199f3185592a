# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the error box does on Windows as a system message box with the stop icon does: it
sounds the critical stop as it opens (under Wine a bell on the X server, which the XKB watcher
hears), and a copy the clipboard refuses is reported in it. Its message is read as UI Automation
gets it, through the tests' stand-in for UI Automation Core."""

import subprocess
import sys
import threading
import unittest
from pathlib import Path

from uia_game import RecordedGameTest
from wine_desktop import E2E, required

sys.path.insert(0, str(E2E))
from quobbel_e2e.waiting import wait_for, wait_until_equal  # noqa: E402
from test_information import CAPTION as INFORMATION  # noqa: E402

TITLE = "pquobbel1"
NOT_A_NUMBER = "'abc' ist kein gültiger Integerwert."
CLIPBOARD_REFUSED = "Zwischenablage kann nicht geöffnet werden."
WATCHER = Path(__file__).resolve().parent / "xkb_bell_watch.py"


class BellWatch:
    """The bells the X server rings, in order, as the watcher prints them ("bell", "mark")."""

    def __init__(self, desktop):
        self.heard = []
        self.process = desktop.processes.start([sys.executable, str(WATCHER)], env=desktop.env,
                                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                               text=True)
        if self.process.stdout.readline().strip() != "ready":
            raise AssertionError("the bell watcher did not start")
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        for line in self.process.stdout:
            self.heard.append(line.strip())

    def bells(self):
        return self.heard.count("bell")

    def bells_before_a_mark(self, env):
        """The bells rung before now, by programs that have ended included: a mark rung now
        comes after all of them."""
        marks = self.heard.count("mark")
        subprocess.run([sys.executable, "-c", "import xkb_bell_watch; xkb_bell_watch.ring_mark()"],
                       env=env, cwd=WATCHER.parent, check=True, timeout=60)
        wait_for(lambda: self.heard.count("mark") > marks, "the mark bell")
        heard = list(self.heard)
        latest_mark = [i for i, sound in enumerate(heard) if sound == "mark"][marks]
        return heard[:latest_mark].count("bell")


class ErrorBoxTest(RecordedGameTest):
    portable = "error-box"

    def test_the_error_box_sounds_the_critical_stop_as_it_opens(self):
        watch = BellWatch(self.wine.desktop)
        process = self.start_with_a_client()
        # An answer, a new round and the information dialog open in silence.
        self.guess("0")
        self.x.key("alt+n")
        self.x.key("alt+i")
        dialog = self.wine.wait_for_window(INFORMATION)
        self.wine.wait_for_focus(dialog)
        self.x.key("Escape")
        self.wine.wait_until_gone(INFORMATION)
        self.assertEqual(watch.bells_before_a_mark(self.wine.env), 0)

        self.guess("abc")
        error_box = self.wine.wait_for_window(TITLE)
        wait_until_equal(watch.bells, 1, "the error box's sound")
        self.wine.wait_for_focus(error_box)
        self.x.key("Return")
        self.wine.wait_until_gone(TITLE)
        self.x.key("alt+s")
        self.assertEqual(process.wait(timeout=60), 0)
        # Once, as it opened, and no more: the mark comes after every bell of the game.
        self.assertEqual(watch.bells_before_a_mark(self.wine.env), 1)

    def test_a_clipboard_another_program_holds_open_is_reported(self):
        process = self.start_with_a_client()
        self.x.key("alt+i")
        dialog = self.wine.wait_for_window(INFORMATION)
        self.wine.wait_for_focus(dialog)

        holder = subprocess.Popen([self.wine.wine_run, required("QUOBBEL_WINDOW_PROBE"),
                                   "--hold-clipboard"], env=self.wine.env,
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.addCleanup(holder.wait, timeout=60)
        self.addCleanup(holder.stdin.close)
        self.assertEqual(holder.stdout.readline().strip(), "held=1")
        sequence = self.wine.clipboard_sequence()
        self.x.key("ctrl+c")
        error_box = self.wine.wait_for_window(TITLE)
        wait_for(lambda: self.spoken()[-1:] == [CLIPBOARD_REFUSED],
                 "the clipboard's refusal in the error box")
        self.assertEqual(self.wine.clipboard_sequence(), sequence)
        self.wine.wait_for_focus(error_box)
        self.x.key("Return")
        self.wine.wait_until_gone(TITLE)
        self.wine.wait_for_focus(dialog)

        # Let go, the same key copies.
        holder.stdin.close()
        self.assertEqual(holder.wait(timeout=60), 0)
        self.x.key("ctrl+c")
        wait_for(lambda: self.wine.clipboard_sequence() > sequence, "the copy on the clipboard")
        self.x.key("Escape")
        self.wine.wait_until_gone(INFORMATION)
        self.x.key("alt+s")
        self.assertEqual(process.wait(timeout=60), 0)
        self.assertEqual(self.spoken().count(CLIPBOARD_REFUSED), 1)


if __name__ == "__main__":
    unittest.main()
