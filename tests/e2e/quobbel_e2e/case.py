# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The base of the desktop test cases: one desktop per test file, one game per test."""

import unittest

from .accessibility import Bridge
from .desktop import shared_desktop
from .game import Game
from .waiting import wait_for


class GameTestCase(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.desktop = shared_desktop()
        cls.x = cls.desktop.x

    def desktop_bridge(self):
        return Bridge(self.desktop)

    def start_game(self, **options):
        """Starts the game; it is ended after the test, whatever the test's outcome."""
        game = Game(self.desktop, **options)
        self.addCleanup(game.stop)
        return game

    def start_and_show(self, **options):
        game = self.start_game(**options)
        game.wait_until_shown()
        return game

    def assert_centred(self, window):
        """The whole window, frame included, sits in the middle of the screen (to the pixel that
        an odd difference leaves). Polled: where the window manager does not tell its frame
        ahead, the window centres itself anew once it is framed."""
        screen_width, screen_height = self.x.screen_size()

        def offsets():
            info = self.x.window_info(window)
            left, right, top, bottom = self.x.frame_extents(window)
            frame_width, frame_height = info.width + left + right, info.height + top + bottom
            return (info.x - left - (screen_width - frame_width) / 2,
                    info.y - top - (screen_height - frame_height) / 2)

        seen = []

        def centred():
            seen[:] = [offsets()]
            return all(abs(offset) <= 1 for offset in seen[0])

        try:
            wait_for(centred, "the window in the middle of the screen", timeout=5)
        except AssertionError:
            self.fail(f"the window is off the middle of the screen by {seen[0]}")
