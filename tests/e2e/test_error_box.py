# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The error box for a guess that is no number: captioned with the application title, read out
by a screen reader, closed with Enter, and the window as it was afterwards."""

import shutil
import tempfile
import unittest
from pathlib import Path

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import ANSWERS, caption_pattern, game_binary
from quobbel_e2e.waiting import wait_for

MESSAGE = "'abc' ist kein gültiger Integerwert."

# The program file's name and the application title made from it.
TITLES = {
    "the project's binary": (None, "pquobbel1"),
    "a name with several dots": ("A.B.EXE", "A"),
    "an upper-case name": ("SPIEL.EXE", "Spiel"),
}


class ErrorBoxTest(GameTestCase):
    def start_as(self, file_name):
        """Starts the game from a copy named file_name in a folder of its own (None: the build's
        own binary)."""
        if file_name is None:
            return self.start_and_show()
        folder = Path(tempfile.mkdtemp(prefix="quobbel-copy-"))
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        copy = folder / file_name
        shutil.copy2(game_binary(), copy)
        return self.start_and_show(binary=copy, cwd=folder)

    def open_error_box(self, game, title):
        box = game.wait_for_focus_in_guess_box()
        self.x.type("abc")
        self.x.key("Return")
        window = wait_for(lambda: game.x.windows_of(game.pid, caption_pattern(title), True),
                          f"an error box captioned '{title}'")[0]
        wait_for(lambda: self.x.focused_window() == window, "the error box to take the focus")
        return box, window

    def test_the_caption_is_the_application_title(self):
        for name, (file_name, title) in TITLES.items():
            with self.subTest(name):
                game = self.start_as(file_name)
                self.open_error_box(game, title)
                alert = game.top_level(title)
                self.assertEqual(alert.role, "alert")
                self.x.key("Return")
                game.stop()

    def test_a_screen_reader_hears_of_it_and_reads_the_message_and_the_button(self):
        with self.desktop_bridge().record("window:activate") as recording:
            game = self.start_as(None)
            self.open_error_box(game, "pquobbel1")
            wait_for(lambda: [e for e in recording.events
                              if (e["source_role"], e["source_name"]) == ("alert", "pquobbel1")],
                     "the error box's activation on the accessibility bus")
        alert = game.top_level("pquobbel1")
        texts = alert.text_of_all()
        self.assertIn(MESSAGE, texts)
        self.assertIn("OK", texts)
        focused = [n for n in alert.descendants() if n.focused and n.role == "push button"]
        self.assertEqual([n.name for n in focused], ["OK"])

    def test_ctrl_c_copies_the_framed_message_under_the_application_title(self):
        game = self.start_as(None)
        self.x.offer_clipboard(b"vorher")
        self.open_error_box(game, "pquobbel1")
        self.x.key("ctrl+c")
        rule = b"-" * 27 + b"\r\n"
        copied = (rule + b"pquobbel1\r\n" + rule + MESSAGE.encode() + b"\r\n" + rule +
                  b"OK   \r\n" + rule)
        wait_for(lambda: self.x.clipboard() == copied, "the box's text on the clipboard")
        # The box stays open until it is closed.
        self.assertTrue(self.x.windows_of(game.pid, "^pquobbel1$", True))
        self.x.key("Return")

    def test_enter_closes_it_and_the_window_is_as_it_was(self):
        game = self.start_as(None)
        # An earlier answer stays in the panel; the unreadable guess changes nothing.
        answer = game.guess("50")
        self.assertIn(answer, ANSWERS)
        box = game.wait_for_focus_in_guess_box()
        self.x.key("BackSpace", "BackSpace", "BackSpace")
        _, error_window = self.open_error_box(game, "pquobbel1")
        # The main window takes no input while the box is open.
        self.x.click_at(*game.button("Neue Zahl").centre)
        self.x.key("Return")
        wait_for(lambda: not self.x.windows_of(game.pid, "^pquobbel1$", True), "the box to close")
        wait_for(lambda: self.x.focused_window() == game.window(), "the focus back in the window")
        wait_for(lambda: box.focused, "the focus back in the guess box")
        self.assertEqual(box.text, "abc")
        # The caret is back where it was, with nothing selected.
        self.assertIsNone(box.selection)
        self.assertEqual(game.result_panel().text, answer)
        self.assertTrue(game.running())
        # Play goes on.
        self.x.key("BackSpace", "BackSpace", "BackSpace")
        self.assertIn(game.guess("25"), ANSWERS)


if __name__ == "__main__":
    unittest.main(verbosity=2)
