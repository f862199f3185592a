# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""At 144 dpi the window lays itself out half as large again: the client area, every control's
place and size, and the window still in the middle of the screen."""

import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import ANSWERS
from quobbel_e2e.layout import CLIENT_SIZE, CONTROLS, control, scaled

SCALE = 1.5
SIZED_TO_TEXT = ("prompt",)


class HighDpiTest(GameTestCase):
    def setUp(self):
        self.game = self.start_and_show(env={"QT_FONT_DPI": "144"})

    def test_the_client_area_is_scaled_and_the_window_centred(self):
        window = self.game.window()
        info = self.x.window_info(window)
        self.assertEqual((info.width, info.height), scaled(CLIENT_SIZE, SCALE))
        self.assert_centred(window)

    def test_every_control_is_scaled_in_place_and_size(self):
        for name, place in CONTROLS.items():
            if name in SIZED_TO_TEXT:
                continue
            with self.subTest(control=name):
                self.assertEqual(self.game.place_in_window(control(self.game, name)),
                                 scaled(place, SCALE))

    def test_the_prompt_is_scaled_in_place_and_sized_to_its_scaled_text(self):
        # Font heights are whole pixels (15 px become 23), so the text is a little wider than
        # 1.5 times its box at 96 dpi; the label grows with it, short of the guess box. (That
        # the text fits the label exactly is checked offscreen, where the label's size hint is
        # at hand.)
        left, top, width, height = self.game.place_in_window(self.game.prompt())
        expected_left, expected_top, expected_width, expected_height = scaled(
            CONTROLS["prompt"], SCALE)
        self.assertEqual((left, top, height), (expected_left, expected_top, expected_height))
        self.assertGreaterEqual(width, expected_width)
        self.assertLess(left + width, self.game.place_in_window(self.game.guess_box())[0])

    def test_the_scaled_window_plays(self):
        self.assertIn(self.game.guess("50"), ANSWERS)


if __name__ == "__main__":
    unittest.main(verbosity=2)
