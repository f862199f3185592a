# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Starting maximised or minimised, as the show command in QUOBBEL_SHOW_COMMAND says."""

import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import ANSWERS
from quobbel_e2e.layout import CLIENT_SIZE, CONTROLS, control
from quobbel_e2e.waiting import wait_for

MAXIMISED = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}


class ShowCommandTest(GameTestCase):
    def start_with(self, command):
        return self.start_game(env={"QUOBBEL_SHOW_COMMAND": command})

    def test_maximised_fills_the_screen_with_the_controls_at_the_top_left(self):
        for command in ("maximized", "MAXIMIZED"):
            with self.subTest(command=command):
                game = self.start_with(command)
                game.wait_until_shown()
                window = game.window()
                wait_for(lambda: MAXIMISED <= self.x.net_wm_state(window), "the maximised state")
                left, right, top, bottom = self.x.frame_extents(window)
                screen_width, screen_height = self.x.screen_size()
                wait_for(lambda: self.x.window_info(window).rect == (
                    left, top, screen_width - left - right, screen_height - top - bottom),
                    "the window to fill the screen")
                for name, place in CONTROLS.items():
                    self.assertEqual(game.place_in_window(control(game, name)), place, name)
                box = game.wait_for_focus_in_guess_box()
                self.assertEqual(box.text, "")
                game.stop()

    def test_minimised_starts_as_an_inactive_icon_and_plays_once_restored(self):
        game = self.start_with("minimized")
        window = game.window()
        wait_for(lambda: self.x.icccm_state(window) == "Iconic", "the window to be an icon")
        self.assertIn("_NET_WM_STATE_HIDDEN", self.x.net_wm_state(window))
        self.assertFalse(self.x.window_info(window).viewable)
        # Not activated: neither the input focus nor the accessible window's state says so.
        # (The window manager's _NET_ACTIVE_WINDOW may still name an ended game's window, whose
        # id the X server hands out again.)
        self.assertNotEqual(self.x.focused_window(), window)
        self.assertNotIn("active", game.main_window().states)

        self.x.activate(window)
        game.wait_until_shown()
        self.assertEqual(self.x.window_info(window).rect[2:], CLIENT_SIZE)
        box = game.wait_for_focus_in_guess_box()
        self.assertEqual((box.text, game.result_panel().text), ("", ""))
        self.assertIn(game.guess("50"), ANSWERS)

    def test_any_other_command_shows_the_window_normally(self):
        for command in ("", "normal", "hidden"):
            with self.subTest(command=command):
                game = self.start_with(command)
                game.wait_until_shown()
                window = game.window()
                self.assertEqual(self.x.icccm_state(window), "Normal")
                self.assertFalse(MAXIMISED & self.x.net_wm_state(window))
                self.assertEqual(self.x.window_info(window).rect[2:], CLIENT_SIZE)
                game.stop()


if __name__ == "__main__":
    unittest.main(verbosity=2)
