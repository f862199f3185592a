"""The base of the desktop test cases: one desktop per test file, one game per test."""

import unittest

from .accessibility import Bridge
from .desktop import shared_desktop
from .game import Game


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
