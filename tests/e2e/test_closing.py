"""Every way of closing the window ends the program with exit code 0; "Neue Zahl" does not."""

import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import ANSWERS
from quobbel_e2e.waiting import hold_for, wait_for


def focus_schliessen(game):
    # Tab order from the guess box: Raten, Neue Zahl, Information, Schließen.
    game.x.key("Tab", "Tab", "Tab", "Tab")
    button = game.button("Schließen")
    wait_for(lambda: button.focused, "the focus on Schließen")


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


def click_schliessen(game):
    game.x.click_at(*game.button("Schließen").centre)


def alt_s(game):
    game.x.key("alt+s")


def enter_on_schliessen(game):
    focus_schliessen(game)
    game.x.key("Return")


def space_on_schliessen(game):
    focus_schliessen(game)
    game.x.key("space")


def bare_s_on_a_button(game):
    game.x.key("Tab")
    wait_for(lambda: game.button("Raten").focused, "the focus on Raten")
    game.x.key("s")


CLOSE_PATHS = {
    "Alt+F4": alt_f4,
    "the close box": close_box,
    "the window menu's Close": system_menu_close,
    "a taskbar's close request": taskbar_close,
    "a click on Schließen": click_schliessen,
    "Alt+S": alt_s,
    "Enter on Schließen": enter_on_schliessen,
    "Space on Schließen": space_on_schliessen,
    "S while a button has the focus": bare_s_on_a_button,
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
