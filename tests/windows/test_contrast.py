# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The portable zip under Wine with Windows' "High Contrast Black" colours (white text on black),
in a Wine prefix of its own so that the other tests keep Wine's default colours: the window takes
the scheme's black, and every text that names a colour of its own in the form (the navy heading,
the black prompt and result panel) reads on it, as measured off the screen."""

import unittest
from collections import Counter

from wine_desktop import WineDesktop

# The system colours of "High Contrast Black" as Windows writes them (HKCU\Control Panel\Colors),
# which GetSysColor gives the programs started after them.
HIGH_CONTRAST_BLACK = {
    "Window": "0 0 0",
    "WindowText": "255 255 255",
    "ButtonFace": "0 0 0",
    "ButtonText": "255 255 255",
    "ButtonHilight": "255 255 255",
    "ButtonLight": "255 255 255",
    "ButtonShadow": "255 255 255",
    "ButtonDkShadow": "255 255 255",
    "GrayText": "63 242 63",
    "Hilight": "26 235 255",
    "HilightText": "0 0 0",
    "InfoWindow": "0 0 0",
    "InfoText": "255 255 255",
    "WindowFrame": "255 255 255",
}
BLACK = (0, 0, 0)
# The texts that name their colour, where they are in the client area at 96 dpi (left, top,
# width, height), less the panels' bevels.
NAMED_COLOUR_TEXTS = {
    "heading (navy)": (10, 10, 349, 45),
    "prompt (black)": (8, 80, 279, 17),
    "result panel (black)": (11, 115, 347, 43),
}
# What WCAG 2 asks of normal text against its background (level AA).
LEGIBLE = 4.5


def pixels(ppm):
    """The (red, green, blue) pixels of a binary PPM, as `import` writes it: with 16-bit channels
    from an 8-bit screen, of which the high byte is the screen's value."""
    magic, width, height, maxval = ppm.split(maxsplit=4)[:4]
    if magic != b"P6":
        raise AssertionError(f"not a binary PPM: {magic!r}")
    size = 3 * int(width) * int(height)
    # The header ends in one white-space character, and the pixels fill the rest.
    data = ppm[-2 * size::2] if int(maxval) > 255 else ppm[-size:]
    return [tuple(data[i:i + 3]) for i in range(0, size, 3)]


def luminance(colour):
    def linear(channel):
        channel /= 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4
    red, green, blue = map(linear, colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


class HighContrastTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = WineDesktop(prefix="contrast")
        cls.x = cls.wine.x
        for name, value in HIGH_CONTRAST_BLACK.items():
            code = cls.wine.run("reg", "add", r"HKCU\Control Panel\Colors", "/v", name,
                                "/t", "REG_SZ", "/d", value, "/f")
            if code != 0:
                raise AssertionError(f"could not set the system colour {name}")
        unpacked = cls.wine.unpack_portable("contrast")
        cls.program = unpacked / "pQuobbel1.exe"

    @classmethod
    def tearDownClass(cls):
        cls.wine.stop_wine()

    def assert_legible(self, seen):
        """The area's most common colour is the scheme's black, and its strongest colour, the
        text's, reads on it."""
        background = Counter(seen).most_common(1)[0][0]
        self.assertEqual(background, BLACK, "the scheme's window colour")
        strongest = max(contrast(colour, background) for colour in seen)
        self.assertGreaterEqual(strongest, LEGIBLE, "the text's contrast on the background")

    def test_named_colours_read_on_high_contrast_black(self):
        window = self.wine.start_game(self, self.program)[1]
        for name in ("heading (navy)", "prompt (black)"):
            with self.subTest(name):
                self.assert_legible(pixels(self.wine.steady_picture(window,
                                                                    NAMED_COLOUR_TEXTS[name])))

        # An answer in the panel (0 is always too small), waited for as a change on the screen:
        # an answer drawn in the scheme's black never shows.
        panel = NAMED_COLOUR_TEXTS["result panel (black)"]
        empty = self.wine.steady_picture(window, panel)
        self.x.type("0")
        self.x.key("Return")
        answer = self.wine.steady_picture(window, panel, unlike=(empty,))
        with self.subTest("result panel (black)"):
            self.assert_legible(pixels(answer))


if __name__ == "__main__":
    unittest.main()
