# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game on GNOME's compositor (Debian's mutter 43, nested, Wayland only): it plays, its dialogs
open and close, Alt+F4 ends it; and where mutter puts the dialogs, which the game names their
owner but cannot place itself. At output scale 2 in test_wayland_mutter_scale.py."""

import unittest

from quobbel_e2e.game import ANSWERS
from quobbel_e2e.mutter import MutterTestCase, new_window_box, window_box
from quobbel_e2e.waiting import wait_for

INFORMATION = "Informationen"
ERROR_TITLE = "pquobbel1"


def open_information(game):
    game.x.key("alt+i")


def open_error_box(game):
    game.x.type("abc")
    game.x.key("Return")


DIALOGS = {INFORMATION: (open_information, "Escape"), ERROR_TITLE: (open_error_box, "Return")}


class OnMutter:
    """The tests at either scale."""

    def shown_window_box(self, name, client_size):
        """The box of everything on mutter's output once a window of at least client_size (in
        logical pixels) shows there and two screenshots in a row agree on it, with the last."""
        width, height = client_size
        seen = [None, None]

        def shown():
            pixels = self.desktop.screen_pixels()
            box = window_box(pixels)
            previous, seen[:] = seen[0], [box, pixels]
            whole = box and box[2] >= width * self.scale and box[3] >= height * self.scale
            return box if whole and box == previous else None

        return wait_for(shown, f"the window {name} drawn on mutter's output"), seen[1]

    def test_it_plays_and_its_dialogs_open_and_close(self):
        game = self.start_and_show()
        box = game.wait_for_focus_in_guess_box()
        self.assertIn(game.guess("50"), ANSWERS)
        for title, (open_dialog, close_key) in DIALOGS.items():
            with self.subTest(title):
                game.wait_for_focus_in_guess_box()
                open_dialog(game)
                dialog = game.top_level(title)
                wait_for(lambda: "active" in dialog.states, f"the dialog {title} to be active")
                self.x.key(close_key)
                wait_for(lambda: not game.has_window(title), f"the dialog {title} to close")
                wait_for(lambda: box.focused, "the focus back in the guess box")

    def test_alt_s_and_mutter_s_alt_f4_end_the_program_with_exit_code_0(self):
        for keys in ("alt+s", "alt+F4"):
            with self.subTest(keys):
                game = self.start_and_show()
                game.wait_for_focus_in_guess_box()
                self.x.key(keys)
                self.assertEqual((game.wait_for_exit(), game.output()), (0, ""))

    def where_the_dialogs_go(self):
        """{title: (the dialog's left and top on the screen, its owner's box)} as mutter places
        them, read off the screen."""
        places = {}
        for title, (open_dialog, _) in DIALOGS.items():
            game = self.start_and_show()
            game.wait_for_focus_in_guess_box()
            main_client = game.main_window().extents[2:]
            main, before = self.shown_window_box("before", main_client)
            # What mutter draws around a window besides its client area: Qt's decoration.
            frame = (main[2] - main_client[0] * self.scale, main[3] - main_client[1] * self.scale)
            open_dialog(game)
            dialog = game.top_level(title)
            wait_for(lambda: "active" in dialog.states, f"the dialog {title} to be active")
            width, height = dialog.extents[2:]
            expected_size = (width * self.scale + frame[0], height * self.scale + frame[1])
            seen = []

            def drawn_whole():
                seen[:] = [new_window_box(before, self.desktop.screen_pixels(), main)]
                return seen[0] is not None and seen[0][2:] == expected_size

            wait_for(drawn_whole, f"the dialog {title} drawn whole beside its owner {main}")
            places[title] = (seen[0][:2], main)
            game.stop()
        return places


class MutterScaleOneTest(OnMutter, MutterTestCase):
    scale = 1

    def test_the_dialogs_go_below_their_owners_lower_left_corner(self):
        for title, (place, owner) in self.where_the_dialogs_go().items():
            with self.subTest(title):
                left, top, _, height = owner
                self.assertEqual(place, (left, top + height))


if __name__ == "__main__":
    unittest.main(verbosity=2)
