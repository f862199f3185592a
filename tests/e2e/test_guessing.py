# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Guessing with the keyboard and the mouse, as a player does."""

import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import ANSWERS, RIGHT, TOO_LARGE, TOO_SMALL
from quobbel_e2e.waiting import wait_for

CONFIRMING_KEYS = {
    "Enter": ("Return",),
    "keypad Enter": ("KP_Enter",),
    "Alt+R": ("alt+r",),
    "Alt+Shift+R": ("alt+shift+r",),
}


class GuessingTest(GameTestCase):
    def test_each_confirming_key_judges_the_guess_and_leaves_text_and_focus_in_the_box(self):
        for name, keys in CONFIRMING_KEYS.items():
            with self.subTest(confirm=name):
                game = self.start_and_show()
                box = game.wait_for_focus_in_guess_box()
                self.x.type("50")
                self.x.key(*keys)
                # The panel starts empty, so any answer shows that the guess was judged.
                answer = wait_for(lambda: game.result_panel().text, "an answer in the result panel")
                self.assertIn(answer, ANSWERS)
                self.assertEqual(box.text, "50")
                self.assertTrue(box.focused)
                game.stop()

    def test_enter_with_shift_or_ctrl_judges_nothing(self):
        game = self.start_and_show()
        for keys in (("shift+Return",), ("ctrl+Return",), ("shift+KP_Enter",)):
            with self.subTest(keys=keys):
                game.wait_for_focus_in_guess_box()
                answer = game.guess("50", confirm=keys)
                self.assertEqual(answer, "")

    def test_answers_that_do_not_depend_on_the_secret(self):
        game = self.start_and_show()
        for guess, expected in (("0", TOO_SMALL), ("-7", TOO_SMALL), ("101", TOO_LARGE),
                                ("999", TOO_LARGE), (" 1", None), ("+99", None)):
            with self.subTest(guess=guess):
                answer = game.guess(guess)
                if expected is None:
                    self.assertIn(answer, ANSWERS)
                else:
                    self.assertEqual(answer, expected)

    def test_halving_finds_the_secret_in_at_most_seven_guesses(self):
        game = self.start_and_show()
        confirms = tuple(CONFIRMING_KEYS.values())
        _, guesses = game.find_secret_by_halving(confirms)
        self.assertLessEqual(guesses, 7)
        self.assertEqual(game.result_panel().text, RIGHT)
        self.assertTrue(game.running())

    def test_a_click_on_raten_judges_and_takes_the_focus_from_the_box(self):
        game = self.start_and_show()
        box = game.wait_for_focus_in_guess_box()
        self.x.type("42")
        raten = game.button("Raten")
        self.x.click_at(*raten.centre)
        answer = wait_for(lambda: game.result_panel().text, "an answer in the result panel")
        self.assertIn(answer, ANSWERS)
        wait_for(lambda: raten.focused, "the focus on Raten")
        # Digits typed now go nowhere: the box keeps the guess.
        self.x.type("7")
        self.x.key("shift+Tab")
        wait_for(lambda: box.focused, "the focus back in the guess box")
        self.assertEqual(box.text, "42")


if __name__ == "__main__":
    unittest.main(verbosity=2)
