# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The main window as it comes up on a desktop with a window manager."""

import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import CAPTION
from quobbel_e2e.layout import CLIENT_SIZE, CONTROLS, control


class MainWindowTest(GameTestCase):
    def test_caption_client_size_and_place_in_the_middle_of_the_screen(self):
        game = self.start_and_show()
        window = game.window()
        self.assertEqual(self.x.run("xdotool", "getwindowname", str(window)).strip(), CAPTION)

        info = self.x.window_info(window)
        self.assertEqual((info.width, info.height), CLIENT_SIZE)
        self.assert_centred(window)

    def test_controls_sit_where_the_layout_puts_them(self):
        game = self.start_and_show()
        for name, place in CONTROLS.items():
            with self.subTest(control=name):
                self.assertEqual(game.place_in_window(control(game, name)), place)

    def test_at_start_the_focus_is_in_the_empty_guess_box_and_the_result_panel_is_empty(self):
        game = self.start_and_show()
        box = game.wait_for_focus_in_guess_box()
        self.assertEqual(box.text, "")
        self.assertEqual(game.result_panel().name, "")
        self.assertEqual(self.x.focused_window(), game.window())


if __name__ == "__main__":
    unittest.main(verbosity=2)
