# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The main window as it comes up on a desktop with a window manager."""

import re
import shutil
import tempfile
import unittest
from pathlib import Path

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import CAPTION, game_binary
from quobbel_e2e.layout import CLIENT_SIZE, CONTROLS, control

# The program file's name and the application title made from it, which names the window's icon
# and task entry while its caption stays the form's: Latin-1 text in WM_ICON_NAME where it can
# be, UTF-8 beyond it; _NET_WM_ICON_NAME always UTF-8.
ICON_NAMES = {
    "the project's binary": (None, "pquobbel1", "STRING"),
    "an upper-case name with an umlaut": ("ZÄHLEN.EXE", "Zählen", "STRING"),
    "a name beyond Latin-1": ("ΖΆΡΙ", "Ζάρι", "UTF8_STRING"),
}


def text_property(x, window, name):
    """A text property of a window as (type, text), or None where the window has none."""
    match = re.search(r"^" + name + r"\((\w+)\) = \"(.*)\"$", x.property_text(window, name),
                      re.MULTILINE)
    return (match.group(1), match.group(2)) if match else None


class MainWindowTest(GameTestCase):
    def test_caption_client_size_and_place_in_the_middle_of_the_screen(self):
        game = self.start_and_show()
        window = game.window()
        self.assertEqual(self.x.run("xdotool", "getwindowname", str(window)).strip(), CAPTION)

        info = self.x.window_info(window)
        self.assertEqual((info.width, info.height), CLIENT_SIZE)
        self.assert_centred(window)

    def test_the_icon_name_is_the_application_title(self):
        for name, (file_name, title, icccm_type) in ICON_NAMES.items():
            with self.subTest(name):
                if file_name is None:
                    game = self.start_and_show()
                else:
                    folder = Path(tempfile.mkdtemp(prefix="quobbel-copy-"))
                    self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
                    shutil.copy2(game_binary(), folder / file_name)
                    game = self.start_and_show(binary=folder / file_name, cwd=folder)
                window = game.window()
                self.assertEqual(self.x.run("xdotool", "getwindowname", str(window)).strip(),
                                 CAPTION)
                self.assertEqual(text_property(self.x, window, "_NET_WM_ICON_NAME"),
                                 ("UTF8_STRING", title))
                self.assertEqual(text_property(self.x, window, "WM_ICON_NAME"),
                                 (icccm_type, title))
                game.stop()

    def test_controls_sit_where_the_layout_puts_them(self):
        game = self.start_and_show()
        for name, place in CONTROLS.items():
            with self.subTest(control=name):
                self.assertEqual(game.place_in_window(control(game, name)), place)

    def test_at_start_the_focus_is_in_the_empty_guess_box_and_the_result_panel_is_empty(self):
        game = self.start_and_show()
        box = game.wait_for_focus_in_guess_box()
        self.assertEqual(box.text, "")
        self.assertEqual(game.result_panel().text, "")
        self.assertEqual(self.x.focused_window(), game.window())


if __name__ == "__main__":
    unittest.main(verbosity=2)
