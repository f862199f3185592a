# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The main window's single, fixed frame under openbox, which lets a window be maximised only if
it may be resized: the window asks for no resizing, openbox takes the maximise action away, and
the window asks for resizing again, so that its maximise box works (a drag on its frame it undoes
itself). Under mutter, which lets a window be maximised apart from resizing:
test_fixed_frame_mutter.py."""

import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.frame import (MAXIMISE_ACTIONS, allowed_actions, maximise_and_restore,
                               motif_functions)
from quobbel_e2e.waiting import wait_for


class FixedFrameOpenboxTest(GameTestCase):
    def test_the_window_may_be_resized_so_that_openbox_lets_it_be_maximised(self):
        game = self.start_and_show()
        window = game.window()
        # Openbox may first allow the window no maximising, while it is asked for no resizing.
        wait_for(lambda: MAXIMISE_ACTIONS <= allowed_actions(self.x, window),
                 "openbox to allow maximising")
        self.assertEqual(motif_functions(self.x, window), {"resize", "maximize"})
        maximise_and_restore(self.x, window)


if __name__ == "__main__":
    unittest.main(verbosity=2)
