# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The guess box holds at most three characters, however they arrive, and takes the keys as a
Windows edit box does."""

import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.waiting import wait_until_equal

# Typed first, then pasted from the clipboard (which xclip owns, as another program would),
# and what the box then holds.
PASTES = {
    "a long paste is cut": ("", "98765", "987"),
    "a paste fills the room left": ("1", "2345", "123"),
    "a full box takes no paste": ("123", "4", "123"),
    "a pasted line break is dropped": ("", "4\n2", "42"),
    "a pasted CR LF is dropped": ("", "7\r\n", "7"),
    "umlauts count as one character each": ("", "äöüß", "äöü"),
}


class GuessBoxTest(GameTestCase):
    def setUp(self):
        self.game = self.start_and_show()
        self.box = self.game.wait_for_focus_in_guess_box()

    def empty_the_box(self):
        self.x.key("ctrl+a", "BackSpace")
        wait_until_equal(lambda: self.box.text, "", "an empty guess box")

    def test_a_fourth_typed_character_is_refused(self):
        for typed, held in (("1234", "123"), ("abcde", "abc"), ("9 9 9", "9 9")):
            with self.subTest(typed=typed):
                self.empty_the_box()
                self.x.type(typed)
                self.game.tab_round_to_guess_box()
                self.assertEqual(self.box.text, held)

    def test_alt_with_a_letter_or_digit_types_nothing_and_up_moves_the_caret_left(self):
        self.empty_the_box()
        self.x.type("1")
        self.x.key("alt+x", "alt+5", "alt+q")
        self.x.type("2")
        wait_until_equal(lambda: self.box.text, "12", "the box without the keys pressed with Alt")
        # Up twice from the end: the caret at the start, where the next character goes.
        self.x.key("Up", "Up")
        self.x.type("3")
        wait_until_equal(lambda: self.box.text, "312", "the character typed at the start")
        self.game.tab_round_to_guess_box()

    def test_a_pasted_text_is_cut_to_the_room_left(self):
        for name, (typed, pasted, held) in PASTES.items():
            with self.subTest(name):
                self.empty_the_box()
                owner = self.x.offer_clipboard(pasted.encode())
                try:
                    if typed:
                        self.x.type(typed)
                        wait_until_equal(lambda: self.box.text, typed, "the typed text")
                    self.x.key("ctrl+v")
                    self.game.tab_round_to_guess_box()
                    self.assertEqual(self.box.text, held)
                finally:
                    self.desktop.processes.end(owner)

    def test_a_middle_click_pastes_the_selection_cut_to_three_characters(self):
        self.empty_the_box()
        owner = self.x.offer_clipboard("56789".encode(), selection="primary")
        try:
            self.x.click_at(*self.box.centre, button=2)
            wait_until_equal(lambda: self.box.text, "567", "the pasted selection, cut")
        finally:
            self.desktop.processes.end(owner)


if __name__ == "__main__":
    unittest.main(verbosity=2)
