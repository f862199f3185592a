# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The main window's fixed frame under Wine, read from Windows' side: its style has no sizing
border (WS_THICKFRAME), so Windows offers no sizing cursor on it, and a maximise box
(WS_MAXIMIZEBOX), which maximises the window and whose restore gives it its own size again.

Wine hands the style to the X11 window manager as Motif hints (no resizing, maximising): openbox,
which maximises only what may be resized, would refuse the maximise box's request, and Wine would
restore the window at once. So the window manager here is mutter (on X11, in openbox's place on
this test's own desktop), which maximises a window that may not be resized, as Windows does."""

import subprocess
import sys
import unittest

from wine_desktop import CAPTION, E2E, WineDesktop

sys.path.insert(0, str(E2E))
from quobbel_e2e.waiting import wait_for, wait_until_equal  # noqa: E402
from quobbel_e2e.frame import window_manager_name  # noqa: E402


class FixedFrameTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = WineDesktop()
        cls.x = cls.wine.x
        desktop = cls.wine.desktop
        with open(desktop.folder / "mutter-x11.log", "ab") as log:
            desktop.processes.start(["mutter", "--x11", "--replace", "--sm-disable"],
                                    env=desktop.env, stdin=subprocess.DEVNULL, stdout=log,
                                    stderr=log)
        wait_for(lambda: window_manager_name(cls.x) == "Mutter", "mutter in openbox's place",
                 timeout=60)
        cls.program = cls.wine.unpack_portable("portable") / "pQuobbel1.exe"

    @classmethod
    def tearDownClass(cls):
        cls.wine.stop_wine()

    def fixed_frame(self):
        state = self.wine.window_state(CAPTION)
        return state["sizingborder"], state["maximizebox"]

    def test_no_sizing_border_and_a_maximise_box_that_maximises_and_restores(self):
        process = self.wine.start(self.program)
        self.addCleanup(self.wine.desktop.processes.end, process)
        window = self.wine.wait_for_window(CAPTION)
        self.wine.wait_for_focus(window)
        self.assertEqual(self.fixed_frame(), ("0", "1"))
        normal = self.x.window_info(window).rect[2:]
        screen_width, _ = self.x.screen_size()

        self.wine.system_command("--maximize", CAPTION)
        wait_for(lambda: self.x.window_info(window).width == screen_width,
                 "the maximised window as wide as the screen")
        self.assertEqual(self.wine.window_state(CAPTION)["zoomed"], "1")
        self.assertEqual(self.fixed_frame(), ("0", "1"))

        self.wine.system_command("--restore", CAPTION)
        wait_until_equal(lambda: self.x.window_info(window).rect[2:], normal,
                         "the window's own size again")
        self.assertEqual(self.wine.window_state(CAPTION)["zoomed"], "0")
        self.x.key("alt+s")
        self.wine.wait_until_gone(CAPTION)
        self.assertEqual(process.wait(timeout=30), 0)


if __name__ == "__main__":
    unittest.main()
