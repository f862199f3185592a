# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game on a Wayland output of scale 2 (weston): laid out as at 96 dpi, drawn with two device
pixels to every logical one, its glyphs as crisp as their pictures."""

import re
import subprocess
import unittest
from pathlib import Path

from quobbel_e2e.game import ANSWERS
from quobbel_e2e.layout import CLIENT_SIZE
from quobbel_e2e.waiting import wait_until_equal
from quobbel_e2e.wayland import WaylandTestCase

GLYPHS = Path(__file__).resolve().parents[2] / "resources" / "glyphs"
BUTTONS = {"Raten": "ok", "Information": "help", "Neue Zahl": "retry", "Schließen": "close"}


def colour_counts(picture, crop=None):
    """{colour: number of pixels} of a picture's opaque pixels (ImageMagick's histogram)."""
    args = ["convert", str(picture)]
    if crop:
        x, y, width, height = crop
        args += ["-crop", f"{width}x{height}+{x}+{y}", "+repage"]
    text = subprocess.run(args + ["-format", "%c", "histogram:info:-"], capture_output=True,
                          check=True, text=True).stdout
    counts = {}
    for count, rgba in re.findall(r"^\s*(\d+): \(([\d,]+)\)", text, re.M):
        channels = tuple(int(c) for c in rgba.split(","))
        if len(channels) == 3 or channels[3] == 255:
            counts[channels[:3]] = int(count)
    return counts


class WaylandScaleTest(WaylandTestCase):
    scale = 2

    def test_the_layout_is_the_stored_one_and_the_game_plays(self):
        game = self.start_and_show()
        self.assertEqual(game.client_area()[2:], CLIENT_SIZE)
        self.assertIn(game.guess("50"), ANSWERS)

    def test_each_glyph_shows_every_pixel_of_its_picture_as_a_block_of_two_by_two(self):
        # The button's own colours (face, frame, text) are none of the glyphs', but for black.
        game = self.start_and_show()
        shot = self.desktop.folder / "scale-2.png"
        for label, picture in BUTTONS.items():
            with self.subTest(button=label):
                x, y, width, height = game.output_place(game.button(label))
                crop = (x * 2, y * 2, width * 2, height * 2)
                expected = {colour: count * 4
                            for colour, count in colour_counts(GLYPHS / f"{picture}.png").items()
                            if colour != (0, 0, 0)}

                def glyph_colours():
                    self.x.screenshot(shot)
                    counts = colour_counts(shot, crop)
                    return {colour: counts.get(colour, 0) for colour in expected}

                wait_until_equal(glyph_colours, expected, f"the glyph of {label} on the screen")


if __name__ == "__main__":
    unittest.main(verbosity=2)
