"""At 144 dpi the window lays itself out half as large again: the client area, every control's
place and size, and the window still in the middle of the screen."""

import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import ANSWERS
from quobbel_e2e.layout import CLIENT_SIZE, CONTROLS, control, scaled

SCALE = 1.5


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
            with self.subTest(control=name):
                self.assertEqual(self.game.place_in_window(control(self.game, name)),
                                 scaled(place, SCALE))

    def test_the_scaled_window_plays(self):
        self.assertIn(self.game.guess("50"), ANSWERS)


if __name__ == "__main__":
    unittest.main(verbosity=2)
