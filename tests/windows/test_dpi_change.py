# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The running game moved onto a monitor of another scale, as Windows tells a per-monitor aware
window: the window probe sends it WM_GETDPISCALEDSIZE and WM_DPICHANGED, with their size and
rectangle in the game's own memory, and reads the result from Windows' side (GetClientRect,
GetWindowRect, the client area's pixels). The truth is the game started at that dpi: its client
area, to the pixel. Wine keeps one dpi for all monitors, so the frame it draws stays as it was, and
the message's dpi is the window's."""

import sys
import unittest

from wine_desktop import CAPTION, E2E, PortableGameTest, required

sys.path.insert(0, str(E2E))
from quobbel_e2e.waiting import wait_for  # noqa: E402

# From the dpi the game starts at to the one the message brings: a 100 % laptop screen and a
# 200 % monitor, both ways.
CHANGES = ((96, 192), (192, 96))
# A place on the desktop outside the game's window, where the pointer hovers over nothing of it.
OUTSIDE = (3, 3)


def fields(line):
    return dict(field.split("=", 1) for field in line.split())


def size(text):
    width, height = text.split("x")
    return int(width), int(height)


class DpiChangeTest(PortableGameTest):
    @classmethod
    def tearDownClass(cls):
        cls.wine.set_dpi(96)

    def start(self, dpi):
        self.wine.set_dpi(dpi)
        return self.wine.start_game(self, self.program)

    def stop(self, process):
        self.wine.desktop.processes.end(process)
        self.wine.wait_until_gone(CAPTION)

    def geometry(self):
        """(client size, window size) as Windows tells them."""
        found = fields(self.wine.output(required("QUOBBEL_WINDOW_PROBE"), "--geometry", CAPTION))
        self.assertEqual(found["found"], "1")
        return size(found["client"]), size(found["window"])

    def change_dpi(self, dpi):
        lines = self.wine.output(required("QUOBBEL_WINDOW_PROBE"), "--dpi-change", str(dpi),
                                 CAPTION).splitlines()
        self.assertEqual(fields(lines[0])["found"], "1", lines)

    def settled_geometry(self, client):
        """The geometry once the client area has that size (the last one read if it never does:
        the caller's comparison fails with it). The probe returns once the window has handled
        the messages, but Qt may apply the form's own size for the dpi a moment later."""
        seen = [self.geometry()]

        def matches():
            seen[0] = self.geometry()
            return seen[0][0] == client

        try:
            wait_for(matches, "the client area of a game started at that dpi", timeout=10)
        except AssertionError:
            pass
        return seen[0]

    def client_picture(self, window, client, reference=None):
        """The client area's pixels once they are steady, or, with a reference, once they equal
        it (the last picture if they never do: the caller's comparison fails with it). The guess
        box's caret blinks in both: a picture of the same phase comes within a blink."""
        rect = (0, 0, *client)
        if reference is None:
            return self.wine.steady_picture(window, rect)
        seen = [None]

        def matches():
            seen[0] = self.wine.picture(window, rect)
            return seen[0] == reference

        try:
            wait_for(matches, "the client area as drawn by a game started at that dpi")
        except AssertionError:
            pass
        return seen[0]

    def fresh_look(self, dpi):
        """The client area's size and pixels of a game started at that dpi."""
        process, window = self.start(dpi)
        try:
            client, _ = self.geometry()
            self.x.move_pointer(*OUTSIDE)
            return client, self.client_picture(window, client)
        finally:
            self.stop(process)

    def test_the_window_follows_a_monitor_of_another_scale(self):
        for start, changed in CHANGES:
            with self.subTest(start=start, changed=changed):
                fresh_client, fresh_picture = self.fresh_look(changed)
                process, window = self.start(start)
                try:
                    self.x.move_pointer(*OUTSIDE)
                    client_before, window_before = self.geometry()
                    self.assertNotEqual(client_before, fresh_client)
                    frame = (window_before[0] - client_before[0],
                             window_before[1] - client_before[1])
                    self.change_dpi(changed)
                    client, window_size = self.settled_geometry(fresh_client)
                    self.assertEqual(client, fresh_client)
                    self.assertEqual(window_size, (client[0] + frame[0], client[1] + frame[1]))
                    picture = self.client_picture(window, client, fresh_picture)
                    self.assertIsNotNone(picture)
                    self.assertTrue(picture == fresh_picture,
                                    "the client area's pixels differ from a fresh start's")
                finally:
                    self.stop(process)

if __name__ == "__main__":
    unittest.main(verbosity=2)
