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

        # The whole window, frame included, sits in the middle of the screen.
        left, right, top, bottom = self.x.frame_extents(window)
        screen_width, screen_height = self.x.screen_size()
        frame_left, frame_top = info.x - left, info.y - top
        frame_width, frame_height = info.width + left + right, info.height + top + bottom
        self.assertAlmostEqual(frame_left, (screen_width - frame_width) / 2, delta=1)
        self.assertAlmostEqual(frame_top, (screen_height - frame_height) / 2, delta=1)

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
