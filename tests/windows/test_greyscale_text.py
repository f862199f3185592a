# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The portable zip under Wine with the registry value from which Qt's FreeType engine takes
subpixel anti-aliasing (WPF's PixelStructure, 1: RGB), in a Wine prefix of its own: the text is
drawn in greyscale all the same, as on every other machine, in the form and in the error box."""

import unittest

from test_contrast import pixels
from wine_desktop import WineDesktop

PIXEL_STRUCTURE = r"HKLM\SOFTWARE\Microsoft\Avalon.Graphics\DISPLAY1"
# The prompt's black text in the client area at 96 dpi (left, top, width, height).
PROMPT = (8, 80, 279, 17)
# The error box's caption: the program file's name.
TITLE = "pQuobbel1"
# Greyscale anti-aliasing blends each channel alike and leaves a grey pixel grey but for rounding;
# subpixel anti-aliasing gives a glyph's edges red and blue fringes far apart from that.
GREY_SPREAD = 8


def colour_spread(pixel):
    return max(pixel) - min(pixel)


class GreyscaleTextTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = WineDesktop(prefix="subpixel")
        cls.x = cls.wine.x
        code = cls.wine.run("reg", "add", PIXEL_STRUCTURE, "/v", "PixelStructure",
                            "/t", "REG_DWORD", "/d", "1", "/f")
        if code != 0:
            raise AssertionError("could not set PixelStructure")
        cls.program = cls.wine.unpack_portable("subpixel") / "pQuobbel1.exe"

    @classmethod
    def tearDownClass(cls):
        cls.wine.stop_wine()

    def assert_text_in_greyscale(self, picture, where):
        shown = pixels(picture)
        # Text is there to judge: pixels far darker than the grey background.
        self.assertTrue([p for p in shown if max(p) < 96], f"{where}: no dark text drawn")
        coloured = [p for p in shown if colour_spread(p) > GREY_SPREAD]
        self.assertFalse(coloured, f"{where}: {len(coloured)} coloured pixels in the text, such as "
                                   f"{coloured[:4]}")

    def test_the_prompt_and_the_error_box_are_grey(self):
        window = self.wine.start_game(self, self.program)[1]
        self.assert_text_in_greyscale(self.wine.steady_picture(window, PROMPT), "the prompt")

        self.x.type("abc")
        self.x.key("Return")
        box = self.wine.wait_for_window(TITLE)
        self.wine.wait_for_focus(box)
        info = self.x.window_info(box)
        # The message, right of the red icon and above the button with its focus frame.
        message = (56, 0, info.width - 56, info.height // 2)
        self.assert_text_in_greyscale(self.wine.steady_picture(box, message), "the error box")
        self.x.key("Return")
        self.wine.wait_until_gone(TITLE)


if __name__ == "__main__":
    unittest.main()
