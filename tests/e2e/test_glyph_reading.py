# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""How the desktop tests judge that a text is drawn whole (quobbel_e2e.glyphs): by the rule on
reads as OCR makes them, and on real pictures of the program's windows drawn with other machines'
fonts (Noto Sans, Cantarell, DejaVu Sans at 96 dpi), each of which passes as it is and fails with
any one of its glyphs painted over in the background's colour, as a font engine that loses a
glyph draws it."""

import subprocess
import tempfile
import unittest
from pathlib import Path

from quobbel_e2e import glyphs

PICTURES = Path(__file__).resolve().parent / "pictures"

# Each picture, the text it shows, and where some of its glyphs are (left, top, right, bottom,
# pixels included): the capitals and the exclamation mark that a font engine once lost, a letter
# that OCR misreads in Noto Sans (the r of "Integerwert"), an umlaut, a glyph at a line's end.
SHOWN = {
    "error-box-noto-sans.png": ("'abc' ist kein gültiger Integerwert.", {
        "I of Integerwert": (181, 19, 185, 33),
        "ü of gültiger": (141, 19, 148, 33),
        "r of gültiger": (173, 19, 178, 33),
        "a of abc": (72, 19, 78, 33),
    }),
    "information-cantarell.png": ("sagt Ihnen, ob Ihr", {
        "I of Ihnen": (244, 107, 246, 120),
        "I of Ihr": (295, 107, 298, 120),
        "r of Ihr": (306, 107, 310, 120),
    }),
    "main-window-dejavu-sans.png": ("Die Zahl ist zu klein! :-(", {
        "exclamation mark": (245, 129, 249, 142),
        "D of Die": (99, 129, 110, 142),
        "opening bracket": (264, 129, 269, 146),
    }),
}


def painted_over(picture, box):
    """The picture (PNG bytes) with the box filled in the colour of its top left pixel, the
    background's."""
    left, top, right, bottom = box
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder) / "picture.png"
        result = Path(folder) / "painted.png"
        source.write_bytes(picture)
        colour = subprocess.run(["convert", str(source), "-format", f"%[pixel:p{{{left},{top}}}]",
                                 "info:"], check=True, capture_output=True, text=True).stdout
        subprocess.run(["convert", str(source), "-fill", colour, "-draw",
                        f"rectangle {left},{top} {right},{bottom}", str(result)], check=True)
        return result.read_bytes()


class ReadRuleTest(unittest.TestCase):
    """The rule on reads alone: what OCR misreads counts as drawn, what it has nothing for does
    not."""

    def test_reads(self):
        cases = [
            # (read, text, the characters missing)
            ("'abc' ist kein gültiger Integerwert.", "'abc' ist kein gültiger Integerwert.", ""),
            ("'abc' ist kein gültiger Integenwert.", "'abc' ist kein gültiger Integerwert.", ""),
            ("x) abc ist kein gultiger Integerwert.\n| OK |",
             "'abc' ist kein gültiger Integerwert.", ""),
            ("'abc' ist kein gültiger ntegerwert.", "'abc' ist kein gültiger Integerwert.", "I"),
            ("'abc' ist kein gltiger Integerwert.", "'abc' ist kein gültiger Integerwert.", "ü"),
            ("Die Zahl ist zu klein! :{", "Die Zahl ist zu klein! :-(", ""),
            ("Die Zahl ist zu klein :-(", "Die Zahl ist zu klein! :-(", "!"),
            ("Und tschüs...", "Und tschüs...!", "!"),
            ("Und tschüs..!", "Und tschüs...!", ""),
            ("sagt hnen, ob hr Tipp", "sagt Ihnen, ob Ihr", "II"),
        ]
        for read, text, missing in cases:
            with self.subTest(read=read):
                found = glyphs.missing_glyphs([read], text)
                self.assertEqual("".join(character for index, character in found), missing)

    def test_one_read_with_every_glyph_is_enough(self):
        text = "sagt Ihnen, ob Ihr"
        self.assertEqual(glyphs.missing_glyphs(["sagt hnen, ob Ihr", "sagt Ihnen, ob Ihr"], text),
                         [])
        # Misreads spread over the reads each leave a glyph out of every read: still missing.
        self.assertTrue(glyphs.missing_glyphs(["sagt hnen, ob Ihr", "sagt Ihnen, ob hr"], text))

    def test_another_text_is_no_read_of_it(self):
        self.assertIsNone(glyphs.missing_glyphs(["Das ist richtig! :-)"], "Und tschüs...!"))


class PictureTest(unittest.TestCase):
    """The rule with tesseract, on the pictures."""

    def test_whole_pictures_pass(self):
        for name, (text, _) in SHOWN.items():
            with self.subTest(picture=name):
                self.assertIsNone(glyphs.check_whole((PICTURES / name).read_bytes(), text))

    def test_a_glyph_painted_over_fails(self):
        for name, (text, boxes) in SHOWN.items():
            picture = (PICTURES / name).read_bytes()
            for glyph, box in boxes.items():
                with self.subTest(picture=name, glyph=glyph):
                    self.assertIsNotNone(glyphs.check_whole(painted_over(picture, box), text))


if __name__ == "__main__":
    unittest.main()
