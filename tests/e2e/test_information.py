# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The information dialog: how it opens and closes, what it shows and a screen reader reads,
its Ctrl+C, and the main window unchanged afterwards."""

import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import ANSWERS, RIGHT, caption_pattern
from quobbel_e2e.waiting import hold_for, wait_for, wait_until_equal

CAPTION = "Informationen"
LINES = [
    "Quobbel (V1.0)",
    "Kleines Quobbel-Programm gegen den Computer.",
    "",
    "Das Quobbel-Team, 2026",
    "",
    "Der Computer denkt sich eine Zahl von 1 bis 100.",
    "Raten Sie sie: Das Programm sagt Ihnen, ob Ihr Tipp",
    "zu klein, zu groß oder richtig ist.",
    "",
    "Kontakt: quobbel@example.org",
]
RULE = "-" * 27
# What Ctrl+C puts on the clipboard: framed lines ending in CR LF; the text keeps its CRs.
COPIED = "".join(
    line + "\r\n" for line in (RULE, CAPTION, RULE, "\r".join(LINES), RULE, "OK   ", RULE)
).encode("utf-8")


def tab_to_information(game):
    # Tab order from the guess box: Raten, Neue Zahl, Information.
    game.x.key("Tab", "Tab", "Tab")
    wait_for(lambda: game.button("Information").focused, "the focus on Information")


OPENINGS = {
    "Alt+I": lambda game: game.x.key("alt+i"),
    "a click": lambda game: game.x.click_at(*game.button("Information").centre),
    "Enter on the button": lambda game: (tab_to_information(game), game.x.key("Return")),
    "Space on the button": lambda game: (tab_to_information(game), game.x.key("space")),
    "I while a button has the focus": lambda game: (tab_to_information(game), game.x.key("i")),
}


class InformationTest(GameTestCase):
    def open_dialog(self, game, open_it=OPENINGS["Alt+I"]):
        open_it(game)
        window = wait_for(lambda: self.x.windows_of(game.pid, caption_pattern(CAPTION), True),
                          "the information dialog")[0]
        wait_for(lambda: self.x.focused_window() == window, "the dialog to have the focus")
        dialog = game.top_level(CAPTION)
        ok = wait_for(lambda: dialog.find(role="push button", name="OK"), "the OK button")
        wait_for(lambda: ok.focused, "the focus on OK")
        return window, dialog

    def wait_until_closed(self, game):
        wait_for(lambda: not self.x.windows_of(game.pid, caption_pattern(CAPTION), True),
                 "the dialog to close")
        wait_for(lambda: self.x.focused_window() == game.window(), "the main window's focus back")

    def test_each_way_opens_it(self):
        for name, open_it in OPENINGS.items():
            with self.subTest(name):
                game = self.start_and_show()
                game.wait_for_focus_in_guess_box()
                self.open_dialog(game, open_it)
                self.x.key("Escape")
                self.wait_until_closed(game)
                game.stop()

    def test_it_shows_and_reads_out_the_information_text_in_the_middle_of_the_screen(self):
        with self.desktop_bridge().record("window:activate") as recording:
            game = self.start_and_show()
            window, dialog = self.open_dialog(game)
            wait_for(lambda: [e for e in recording.events
                              if (e["source_role"], e["source_name"]) == ("dialog", CAPTION)],
                     "the dialog's activation on the accessibility bus")
        self.assertEqual(dialog.role, "dialog")
        self.assertEqual(self.x.run("xdotool", "getwindowname", str(window)).strip(), CAPTION)
        text = wait_for(lambda: [n for n in dialog.descendants()
                                 if n.role == "label" and n.name.startswith(LINES[0])],
                        "the text")[0]
        self.assertEqual(text.name.split("\n"), LINES)
        self.assertEqual([n.name for n in dialog.descendants() if n.role == "push button"],
                         ["OK"])
        # Centred within the pixels by which its frame can differ from the main window's, which
        # the dialog goes by before the window manager has framed it.
        info = self.x.window_info(window)
        left, right, top, bottom = self.x.frame_extents(window)
        screen_width, screen_height = self.x.screen_size()
        self.assertAlmostEqual(info.x - left + (info.width + left + right) / 2, screen_width / 2,
                               delta=3)
        self.assertAlmostEqual(info.y - top + (info.height + top + bottom) / 2, screen_height / 2,
                               delta=3)

    def test_each_way_closes_it_and_the_window_is_as_it_was(self):
        closings = {
            "Enter": lambda game, window: self.x.key("Return"),
            "Space": lambda game, window: self.x.key("space"),
            "Escape": lambda game, window: self.x.key("Escape"),
            "a click on OK": lambda game, window: self.x.click_at(
                *game.top_level(CAPTION).find(role="push button", name="OK").centre),
            "the close box": lambda game, window: self.x.click_at(
                *self.x.close_box_centre(window)),
            "Alt+F4": lambda game, window: self.x.key("alt+F4"),
        }
        game = self.start_and_show()
        answer = game.guess("50")
        self.assertIn(answer, ANSWERS)
        box = game.wait_for_focus_in_guess_box()
        # A guess typed but not confirmed, the caret at its end.
        self.x.key("BackSpace")
        self.x.type("42")
        wait_until_equal(lambda: (box.text, box.selection), ("42", None), "the typed text")
        for name, close in closings.items():
            with self.subTest(name):
                window, _ = self.open_dialog(game)
                close(game, window)
                self.wait_until_closed(game)
                wait_for(lambda: box.focused, "the focus back in the guess box")
                self.assertEqual((box.text, box.selection), ("42", None))
                self.assertEqual(game.result_panel().text, answer)
                self.assertTrue(game.running())

    def test_the_focus_goes_back_to_the_button_that_had_it(self):
        game = self.start_and_show()
        game.wait_for_focus_in_guess_box()
        tab_to_information(game)
        self.open_dialog(game, lambda game: self.x.key("Return"))
        self.x.key("Escape")
        self.wait_until_closed(game)
        wait_for(lambda: game.button("Information").focused, "the focus back on Information")

    def test_the_main_window_takes_no_input_while_it_is_open(self):
        game = self.start_and_show()
        answer = game.guess("50")
        box = game.wait_for_focus_in_guess_box()
        self.x.type("42")
        wait_until_equal(lambda: box.text, "42", "the typed text")
        self.open_dialog(game)
        # "Neue Zahl" would empty the box and the panel; typing would add to the box.
        self.x.click_at(*game.button("Neue Zahl").centre)
        self.x.click_at(*box.centre)
        self.x.type("7")
        self.x.key("Escape")
        self.wait_until_closed(game)
        wait_for(lambda: box.focused, "the focus back in the guess box")
        self.assertEqual((box.text, game.result_panel().text), ("42", answer))

    def test_ctrl_c_copies_the_framed_text_and_the_dialog_stays_open(self):
        game = self.start_and_show()
        window, _ = self.open_dialog(game)
        sentinel = self.x.offer_clipboard(b"vorher")
        try:
            # Only Ctrl alone copies.
            self.x.key("ctrl+shift+c", "c")
            hold_for(lambda: self.x.clipboard() == b"vorher", "the clipboard unchanged", 1.0)
            self.x.key("ctrl+c")
            wait_until_equal(self.x.clipboard, COPIED, "the dialog's text on the clipboard")
        finally:
            self.desktop.processes.end(sentinel)
        self.assertTrue(self.x.window_info(window).viewable)
        self.assertEqual(self.x.focused_window(), window)
        self.x.key("Escape")
        self.wait_until_closed(game)

    def test_opening_and_closing_it_many_times_leaves_the_round_as_it_was(self):
        game = self.start_and_show()
        secret, _ = game.find_secret_by_halving()
        for _ in range(5):
            self.open_dialog(game)
            self.x.key("Escape")
            self.wait_until_closed(game)
        self.assertEqual(game.result_panel().text, RIGHT)
        box = game.wait_for_focus_in_guess_box()
        # Compared without showing the number: a failure must not print the secret.
        self.assertTrue(box.text == str(secret), "the guess box lost the right guess")
        self.assertEqual(game.guess(str(secret)), RIGHT)


if __name__ == "__main__":
    unittest.main(verbosity=2)
