# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The main window's fixed frame under Wine, read from Windows' side: its style has no sizing
border (WS_THICKFRAME), so Windows offers no sizing cursor on it, and a maximise box
(WS_MAXIMIZEBOX), whose command maximises the window and whose restore gives it its own size
again.

Wine hands a window's frame to the X11 window manager where it can, as Motif hints and a window
type: a window without a sizing border becomes a dialog that may not be resized, which neither
openbox nor mutter maximises, and Wine then restores it at once. So here Wine draws the frames
itself, as Windows does (the X11 driver's "Managed" off, in a prefix of this test's own)."""

import sys
import unittest

from wine_desktop import CAPTION, E2E, WineDesktop

sys.path.insert(0, str(E2E))
from quobbel_e2e.waiting import wait_for, wait_until_equal  # noqa: E402


class FixedFrameTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.wine = WineDesktop(prefix="unmanaged")
        cls.x = cls.wine.x
        code = cls.wine.run("reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed",
                            "/t", "REG_SZ", "/d", "N", "/f")
        if code != 0:
            raise AssertionError("could not have Wine draw the frames itself")
        # Read as Wine's server starts.
        cls.wine.stop_wine()
        cls.program = cls.wine.unpack_portable("portable") / "pQuobbel1.exe"

    @classmethod
    def tearDownClass(cls):
        cls.wine.stop_wine()

    def frame(self):
        """(zoomed, sizing border, maximise box) as Windows has the window."""
        state = self.wine.window_state(CAPTION)
        return state["zoomed"], state["sizingborder"], state["maximizebox"]

    def test_no_sizing_border_and_a_maximise_box_that_maximises_and_restores(self):
        process, window = self.wine.start_game(self, self.program)
        self.assertEqual(self.frame(), ("0", "0", "1"))
        normal = self.x.window_info(window).rect[2:]
        screen_width, _ = self.x.screen_size()

        # Wine's window holds the frame, which a maximised window has beyond the screen's edges.
        self.wine.system_command("maximize", CAPTION)
        wait_for(lambda: self.x.window_info(window).width >= screen_width,
                 "the maximised window across the whole screen")
        wait_until_equal(self.frame, ("1", "0", "1"), "Windows to have the window maximised")

        self.wine.system_command("restore", CAPTION)
        wait_until_equal(lambda: self.x.window_info(window).rect[2:], normal,
                         "the window's own size again")
        self.assertEqual(self.frame(), ("0", "0", "1"))
        self.x.key("alt+s")
        self.wine.wait_until_gone(CAPTION)
        self.assertEqual(process.wait(timeout=30), 0)


if __name__ == "__main__":
    unittest.main()
