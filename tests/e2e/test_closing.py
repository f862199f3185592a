# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Every way of closing the window ends the program with exit code 0; "Neue Zahl" does not."""

import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import ANSWERS
from quobbel_e2e.pressing import ways_to_press
from quobbel_e2e.waiting import hold_for


def alt_f4(game):
    game.x.key("alt+F4")


def close_box(game):
    game.x.click_at(*game.x.close_box_centre(game.window()))


def system_menu_close(game):
    # Openbox's window menu (Alt+Space) has Close as its last entry.
    game.x.key("alt+space")
    game.x.key("Up", "Return")


def taskbar_close(game):
    game.x.close_through_window_manager(game.window())


CLOSE_PATHS = {
    "Alt+F4": alt_f4,
    "the close box": close_box,
    "the window menu's Close": system_menu_close,
    "a taskbar's close request": taskbar_close,
    **ways_to_press("Schließen", "s"),
}


class ClosingTest(GameTestCase):
    def test_each_close_path_ends_the_program_with_exit_code_0(self):
        for name, close in CLOSE_PATHS.items():
            with self.subTest(name):
                game = self.start_and_show()
                game.wait_for_focus_in_guess_box()
                close(game)
                self.assertEqual(game.wait_for_exit(), 0)
                self.assertEqual(game.output(), "")

    def test_neue_zahl_keeps_the_program_running(self):
        game = self.start_and_show()
        game.wait_for_focus_in_guess_box()
        self.x.key("alt+n")
        self.x.click_at(*game.button("Neue Zahl").centre)
        # Play goes on: the game still answers, and is still there a moment later.
        self.x.click_at(*game.guess_box().centre)
        self.assertIn(game.guess("50"), ANSWERS)
        hold_for(game.running, "the program running", 1.0)
        self.assertTrue(self.x.window_info(game.window()).viewable)


if __name__ == "__main__":
    unittest.main(verbosity=2)
