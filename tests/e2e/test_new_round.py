""""Neue Zahl" starts a new round and the program keeps running."""

import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import ANSWERS, RIGHT
from quobbel_e2e.waiting import wait_for


def click(game):
    game.x.click_at(*game.button("Neue Zahl").centre)


def alt_n(game):
    game.x.key("alt+n")


def focus_neue_zahl(game):
    # Tab order from the guess box: Raten, then Neue Zahl.
    game.x.key("Tab", "Tab")
    button = game.button("Neue Zahl")
    wait_for(lambda: button.focused, "the focus on Neue Zahl")


def enter_on_the_button(game):
    focus_neue_zahl(game)
    game.x.key("Return")


def space_on_the_button(game):
    focus_neue_zahl(game)
    game.x.key("space")


def bare_n_on_a_button(game):
    game.x.key("Tab")
    wait_for(lambda: game.button("Raten").focused, "the focus on Raten")
    game.x.key("n")


WAYS = {
    "a click": click,
    "Alt+N": alt_n,
    "Enter on the button": enter_on_the_button,
    "Space on the button": space_on_the_button,
    "N while a button has the focus": bare_n_on_a_button,
}


class NewRoundTest(GameTestCase):
    def test_each_way_empties_the_guess_box_and_the_result_panel(self):
        for name, start_new_round in WAYS.items():
            with self.subTest(name):
                game = self.start_and_show()
                self.assertIn(game.guess("50"), ANSWERS)
                start_new_round(game)
                box = game.guess_box()
                wait_for(lambda: (box.text, game.result_panel().name) == ("", ""),
                         "an empty guess box and result panel")
                self.assertTrue(game.running())
                # The new round is played like the first.
                if not box.focused:
                    self.x.click_at(*box.centre)
                wait_for(lambda: box.focused, "the focus in the guess box")
                self.assertIn(game.guess("50"), ANSWERS)
                game.stop()

    def test_a_new_round_draws_a_new_secret(self):
        game = self.start_and_show()
        secrets = []
        # Two rounds drawing the same secret happen once in a hundred: a few rounds are enough
        # to see a new one.
        while len(set(secrets)) < 2:
            self.assertLess(len(secrets), 5, "every round had the same secret")
            secret, _ = game.find_secret_by_halving()
            self.assertEqual(game.result_panel().name, RIGHT)
            secrets.append(secret)
            self.x.key("alt+n")
            wait_for(lambda: game.result_panel().name == "", "the result panel emptied")
            wait_for(lambda: game.guess_box().focused, "the focus in the guess box")


if __name__ == "__main__":
    unittest.main(verbosity=2)
