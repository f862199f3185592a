# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The main window's single, fixed frame under openbox, which lets a window be maximised only if
it may be resized: once framed, the window asks for no resizing, openbox takes the maximise
action away, and the window asks for resizing again, so that its maximise box works (a drag on
its frame it undoes itself). Under mutter, which lets a window be maximised apart from resizing:
test_fixed_frame_mutter.py.

The window asks once it has been framed, placed and activated: started as an icon, it is watched
(xprop -spy) from before it is activated, so that the test sees each request."""

import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.frame import (MAXIMISE_ACTIONS, MotifHintsSpy, allowed_actions,
                               maximise_and_restore, motif_functions)
from quobbel_e2e.waiting import wait_for


def start_watched(test):
    """Starts the game as an icon, watches its Motif hints and activates it; returns the game, its
    window and the watch."""
    game = test.start_game(env={"QUOBBEL_SHOW_COMMAND": "minimized"})
    window = game.window()
    wait_for(lambda: test.x.icccm_state(window) == "Iconic", "the window to be an icon")
    spy = MotifHintsSpy(test.desktop, window)
    test.addCleanup(spy.stop)
    wait_for(spy.functions_seen, "the watch's first report")
    test.x.activate(window)
    game.wait_until_shown()
    return game, window, spy


class FixedFrameOpenboxTest(GameTestCase):
    def test_asked_for_no_resizing_openbox_allows_no_maximising_and_the_window_asks_again(self):
        game, window, spy = start_watched(self)
        without, again = {"maximize"}, {"resize", "maximize"}
        wait_for(lambda: spy.functions_seen()[-2:] == [without, again],
                 "the request without resizing, and then the one with it")
        wait_for(lambda: MAXIMISE_ACTIONS <= allowed_actions(self.x, window),
                 "openbox to allow maximising again")
        self.assertEqual(motif_functions(self.x, window), again)
        maximise_and_restore(self.x, window)


if __name__ == "__main__":
    unittest.main(verbosity=2)
