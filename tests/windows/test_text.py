# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's texts under Wine as a player's machine shows them: with a desktop's fonts visible
to Wine (Debian's Noto, Noto Color Emoji and Cantarell beside DejaVu and Liberation, as
scripts/desktop-fonts.sh makes them visible), guesses beyond ASCII, and the dialogs and tooltips
at 96, 120 and 144 dpi, read back off the screen: every glyph of each text drawn, as judged from
OCR reads that may misread a letter but find none where nothing is drawn (quobbel_e2e.glyphs);
and the dialogs' icons twice as large at 192 dpi as at 96, as Windows draws its own.

Noto Color Emoji holds colour bitmaps and no outlines: GDI cannot describe it
(GetOutlineTextMetrics fails), and it is among the fonts Qt loads when it looks for a character
no font has, such as the isolates around a quoted guess."""

import subprocess
import sys
import unittest
from pathlib import Path

from wine_desktop import CAPTION, E2E, WineDesktop

sys.path.insert(0, str(E2E))
from quobbel_e2e.glyphs import check_whole  # noqa: E402
from quobbel_e2e.icons import icon_size  # noqa: E402
from quobbel_e2e.waiting import wait_for, wait_until_equal  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
# The error box's caption: the program file's name.
TITLE = "pQuobbel1"
INFORMATION = "Informationen"
# What the error box says after the quoted guess, capital I and all.
ERROR_TAIL = "ist kein gültiger Integerwert."

# Guesses a player can type or paste, each a character beyond ASCII (the guess box holds three):
# Latin letters and signs of the Western code page, a CJK ideograph and an emoji (which the
# dialog's font lacks: a fallback font is loaded for them), a right-to-left override and a stray
# end of isolation (which must not turn the message round or end its isolation early).
GUESSES = {
    "a with diaeresis": "1ä",
    "e with acute": "1é",
    "sharp s": "ß",
    "euro sign": "€",
    "CJK ideograph": "中",
    "emoji": "\U0001f600",
    "right-to-left override": "1\u202e2",
    "pop directional isolate": "\u2069",
}

# The texts drawn with every capital I and exclamation mark of the program: the error box, the
# information dialog and a tooltip.
INFORMATION_LINES = ("sagt Ihnen, ob Ihr",)
TOOLTIP = "Und tschüs...!"
# Where "Schließen" is in the main window's client area at 96 dpi (left, top, width, height).
CLOSE_BUTTON = (128, 280, 105, 28)


def desktop_fonts_config():
    return subprocess.run([str(ROOT / "scripts" / "desktop-fonts.sh"), "--emoji"], check=True,
                          capture_output=True, text=True, timeout=600).stdout.strip()


class TextTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = WineDesktop()
        cls.x = cls.wine.x
        cls.wine.env["FONTCONFIG_FILE"] = desktop_fonts_config()
        unpacked = cls.wine.unpack_portable("portable")
        cls.program = unpacked / "pQuobbel1.exe"

    @classmethod
    def tearDownClass(cls):
        cls.wine.set_dpi(96)
        cls.wine.stop_wine()

    def start(self, dpi):
        self.wine.set_dpi(dpi)
        self.process, window = self.wine.start_game(self, self.program)
        return window

    def picture_of(self, window):
        """A window's client area once it is drawn and steady (PPM bytes)."""
        info = self.x.window_info(window)
        return self.wine.steady_picture(window, (0, 0, info.width, info.height))

    def assert_shows(self, picture, expected, where):
        fault = check_whole(picture, expected)
        self.assertIsNone(fault, f"{where}: {fault}")

    def error_box_after(self, guess):
        """Pastes a guess into the emptied guess box, confirms it with Enter and returns a picture
        of the error box; closes the box again."""
        self.x.key("End", "BackSpace", "BackSpace", "BackSpace")
        before = self.wine.clipboard_sequence()
        clipboard = self.x.offer_clipboard(guess.encode("utf-8"))
        self.addCleanup(self.wine.desktop.processes.end, clipboard)
        # Wine takes the X clipboard over into Windows' own in the background: pasted before that,
        # the box would get what was there before.
        wait_for(lambda: self.wine.clipboard_sequence() != before,
                 "Windows' clipboard to take the guess over")
        # The guess box holds the whole guess: copied back out of it, the program takes the
        # clipboard over, and xclip, which has lost it, ends (an empty box copies nothing).
        self.x.key("ctrl+v", "ctrl+a", "ctrl+c")
        wait_for(lambda: clipboard.poll() is not None, "the guess box's copy on the clipboard")
        wait_until_equal(self.x.clipboard, guess.encode("utf-8"), "the guess box's text")
        self.x.key("Return")
        box = self.wine.wait_for_window(TITLE)
        self.wine.wait_for_focus(box)
        picture = self.picture_of(box)
        self.x.key("Return")
        self.wine.wait_until_gone(TITLE)
        return picture

    def test_guesses_beyond_ascii(self):
        window = self.start(96)
        for name, guess in GUESSES.items():
            with self.subTest(guess=name):
                self.assert_shows(self.error_box_after(guess), ERROR_TAIL, f"error box for {name}")
                self.wine.wait_for_focus(window)

    def test_dialogs_and_tooltips_whole(self):
        widths = {}
        for dpi in (96, 120, 144):
            with self.subTest(dpi=dpi):
                window = self.start(dpi)
                try:
                    widths[dpi] = self.x.window_info(window).width
                    self.assert_dialogs_whole(window, dpi)
                finally:
                    self.wine.desktop.processes.end(self.process)
                    self.wine.wait_until_gone(CAPTION)
        # The dots per inch reached the program: its layout grew with them.
        if 96 in widths:
            for dpi, width in widths.items():
                self.assertAlmostEqual(width / widths[96], round(16 * dpi / 96) / 16, delta=0.02)

    def assert_dialogs_whole(self, window, dpi):
        self.assert_shows(self.error_box_after("abc"), ERROR_TAIL, f"error box at {dpi} dpi")
        self.wine.wait_for_focus(window)

        self.x.key("alt+i")
        dialog = self.wine.wait_for_window(INFORMATION)
        self.wine.wait_for_focus(dialog)
        self.assert_shows(self.picture_of(dialog), INFORMATION_LINES,
                          f"information dialog at {dpi} dpi")
        self.x.key("Escape")
        self.wine.wait_until_gone(INFORMATION)
        self.wine.wait_for_focus(window)

        self.assert_shows(self.tooltip_of_close_button(window, dpi), TOOLTIP,
                          f"tooltip at {dpi} dpi")
        self.x.key("alt+s")

    def test_the_dialogs_icons_grow_with_the_dots_per_inch(self):
        """The error and the information icon, measured off the screen: at 192 dpi twice as
        large as at 96, give or take a pixel of their edges' smoothing (Windows' larger icon may
        be drawn a little apart from a doubled smaller one)."""
        sizes = {}
        for dpi in (96, 192):
            window = self.start(dpi)
            try:
                sizes[dpi] = {"error box": icon_size(self.error_box_after("abc"))}
                self.wine.wait_for_focus(window)
                self.x.key("alt+i")
                dialog = self.wine.wait_for_window(INFORMATION)
                self.wine.wait_for_focus(dialog)
                sizes[dpi]["information dialog"] = icon_size(self.picture_of(dialog))
                self.x.key("Escape")
                self.wine.wait_until_gone(INFORMATION)
            finally:
                self.wine.desktop.processes.end(self.process)
                self.wine.wait_until_gone(CAPTION)
        for name, usual in sizes[96].items():
            with self.subTest(box=name):
                for at_192, at_96 in zip(sizes[192][name], usual):
                    self.assertAlmostEqual(at_192, 2 * at_96, delta=3,
                                           msg=f"{sizes[192][name]} at 192 dpi, {usual} at 96")

    def tooltip_of_close_button(self, window, dpi):
        """Rests the pointer on "Schließen" and returns a picture of the tooltip window that shows
        then."""
        # The layout's scale: its 16-pixel line at the display's dots per inch, in whole pixels.
        scale = round(16 * dpi / 96) / 16
        client = self.x.window_info(window)
        left, top, width, height = (round(value * scale) for value in CLOSE_BUTTON)
        # From outside the button, so that the pointer's arrival is a move onto it.
        self.x.move_pointer(client.x + 2, client.y + 2)
        shown = self.program_windows()
        self.x.move_pointer(client.x + left + width // 2, client.y + top + height // 2)
        (tooltip,) = wait_for(lambda: self.program_windows() - shown, "a tooltip window")
        return self.picture_of(tooltip)

    def program_windows(self):
        """The program's visible top-level windows (Wine names their X class after the program
        file)."""
        text = self.x.run("xdotool", "search", "--onlyvisible", "--class", "pquobbel1",
                          check=False)
        return {int(line) for line in text.split()}

if __name__ == "__main__":
    unittest.main()
