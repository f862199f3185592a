# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The main window's single, fixed frame under mutter on X11 (Debian's mutter 43 in place of
openbox on the test's own desktop), which lets a window be maximised whether or not it may be
resized: the window asks for no resizing and keeps its maximise action. (Mutter takes the
window's minimum size, not its Motif functions, for whether it may be resized, so it still allows
a drag, which the window undoes itself.)"""

import subprocess
import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.frame import (MAXIMISE_ACTIONS, allowed_actions, maximise_and_restore,
                               motif_functions, window_manager_name)
from quobbel_e2e.waiting import wait_for, wait_until_equal


class FixedFrameMutterTest(GameTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        x = cls.desktop.x
        with open(cls.desktop.folder / "mutter-x11.log", "ab") as log:
            cls.desktop.processes.start(["mutter", "--x11", "--replace", "--sm-disable"],
                                        env=cls.desktop.env, stdin=subprocess.DEVNULL,
                                        stdout=log, stderr=log)
        wait_for(lambda: window_manager_name(x) == "Mutter", "mutter in openbox's place",
                 timeout=60)

    def test_the_window_asks_for_no_resizing_and_stays_maximisable(self):
        game = self.start_and_show()
        window = game.window()
        # Qt's hints allow resizing until the window asks, once framed and activated.
        wait_until_equal(lambda: motif_functions(self.x, window), {"maximize"},
                         "the window's request without resizing")
        self.assertLessEqual(MAXIMISE_ACTIONS, allowed_actions(self.x, window))
        maximise_and_restore(self.x, window)
        # Asked no more after maximising and restoring.
        self.assertEqual(motif_functions(self.x, window), {"maximize"})

if __name__ == "__main__":
    unittest.main(verbosity=2)
