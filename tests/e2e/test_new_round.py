# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

""""Neue Zahl" starts a new round and the program keeps running."""

import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import ANSWERS, RIGHT
from quobbel_e2e.pressing import ways_to_press
from quobbel_e2e.waiting import wait_for

WAYS = ways_to_press("Neue Zahl", "n")


class NewRoundTest(GameTestCase):
    def test_each_way_empties_the_guess_box_and_the_result_panel(self):
        for name, start_new_round in WAYS.items():
            with self.subTest(name):
                game = self.start_and_show()
                self.assertIn(game.guess("50"), ANSWERS)
                start_new_round(game)
                box = game.guess_box()
                wait_for(lambda: (box.text, game.result_panel().text) == ("", ""),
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
            self.assertEqual(game.result_panel().text, RIGHT)
            secrets.append(secret)
            self.x.key("alt+n")
            wait_for(lambda: game.result_panel().text == "", "the result panel emptied")
            wait_for(lambda: game.guess_box().focused, "the focus in the guess box")


if __name__ == "__main__":
    unittest.main(verbosity=2)
