# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""At 144 dpi the window lays itself out half as large again: the client area, every control's
place and size, and the window still in the middle of the screen; the message boxes' icons grow
with them, measured off the screen against the same boxes at 96 dpi."""

import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import ANSWERS, caption_pattern
from quobbel_e2e.icons import icon_size
from quobbel_e2e.layout import CLIENT_SIZE, CONTROLS, control, scaled
from quobbel_e2e.waiting import wait_for

SCALE = 1.5
SIZED_TO_TEXT = ("prompt",)
# The message boxes, each with what is typed into the guess box and the key that opens it, and
# its caption.
BOXES = {
    "error box": ("abc", "Return", "pquobbel1"),
    "information dialog": ("", "alt+i", "Informationen"),
}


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

    def icon_sizes(self, game):
        """{box: (width, height)} of each message box's icon as drawn on the screen."""
        sizes = {}
        for name, (typed, key, caption) in BOXES.items():
            game.wait_for_focus_in_guess_box()
            if typed:
                self.x.type(typed)
            self.x.key(key)
            box = wait_for(lambda: self.x.windows_of(game.pid, caption_pattern(caption), True),
                           f"the {name}")[0]
            wait_for(lambda: self.x.focused_window() == box, f"the focus in the {name}")
            seen = [None]

            def steady():
                picture = self.x.window_ppm(box)
                previous, seen[0] = seen[0], picture
                return picture is not None and picture == previous

            wait_for(steady, f"the {name} drawn")
            sizes[name] = icon_size(seen[0])
            self.x.key("Return")
            wait_for(lambda: not self.x.windows_of(game.pid, caption_pattern(caption), True),
                     f"the {name} closed")
        return sizes

    def test_the_message_boxes_icons_grow_with_the_dots_per_inch(self):
        # Whatever the icons' pictures, the same ones are drawn at both sizes: half as large
        # again, give or take a pixel of their edges' smoothing.
        large = self.icon_sizes(self.game)
        self.game.stop()
        usual = self.icon_sizes(self.start_and_show())
        for name in BOXES:
            with self.subTest(box=name):
                for at_144, at_96 in zip(large[name], usual[name]):
                    self.assertAlmostEqual(at_144, SCALE * at_96, delta=2,
                                           msg=f"{large[name]} at 144 dpi, {usual[name]} at 96")

    def test_the_scaled_window_plays(self):
        self.assertIn(self.game.guess("50"), ANSWERS)


if __name__ == "__main__":
    unittest.main(verbosity=2)
