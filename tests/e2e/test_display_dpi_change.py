# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The desktop's text scaling changed while the game runs: an XSETTINGS manager (xsettingsd, as
a desktop's settings daemon does for its "large text") changes Xft/DPI, and the main window, a
message box opened afterwards and a tooltip shown before and again afterwards look exactly as
they do in a game started at the new dpi, both ways. The truth is that fresh start, on this
machine with its fonts: the same sizes and the same pixels. A maximised window is laid out anew
too, stays maximised, and restored takes the size of that fresh start."""

import signal
import subprocess
import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import caption_pattern
from quobbel_e2e.layout import CONTROLS, control
from quobbel_e2e.waiting import wait_for

# From the dpi the game starts at to the one the desktop switches to while it runs.
CHANGES = ((96, 144), (144, 96))

INFORMATION_CAPTION = "Informationen"
TIP_CONTROL = "Schließen"
# A place on the desktop outside every window of the game: the pointer rests there between the
# looks, so that no control is drawn hovered and no tooltip shows.
OUTSIDE = (3, 3)
MAXIMISED = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}


class XSettings:
    """An XSETTINGS manager on the desktop whose Xft/DPI (dots per inch times 1024) is changed
    while it runs: xsettingsd reads its file again on SIGHUP and tells the programs."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.file = desktop.folder / "xsettingsd.conf"
        self.write(96)
        with open(desktop.folder / "xsettingsd.log", "wb") as log:
            self.process = desktop.processes.start(
                ["xsettingsd", "--config", str(self.file)],
                env=desktop.env, stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        wait_for(lambda: desktop.x.selection_owner("_XSETTINGS_S0"), "the XSETTINGS manager")
        wait_for(lambda: self.published() == 96, "Xft/DPI 96 published")

    def write(self, dpi):
        self.file.write_text(f"Xft/DPI {dpi * 1024}\n")

    def published(self):
        """The dpi the manager tells the programs, as dump_xsettings reads it."""
        text = self.desktop.x.run("dump_xsettings", check=False)
        for line in text.splitlines():
            name, _, value = line.partition(" ")
            if name == "Xft/DPI" and value.strip().isdigit():
                return int(value) / 1024
        return None

    def set_dpi(self, dpi):
        if self.published() == dpi:
            return
        self.write(dpi)
        self.process.send_signal(signal.SIGHUP)
        wait_for(lambda: self.published() == dpi, f"Xft/DPI {dpi} published")


class DpiChangeTest(GameTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.settings = XSettings(cls.desktop)

    def pixels(self, window):
        """The window's own contents (the window manager's frame left out), 8-bit RGB."""
        result = subprocess.run(["import", "-window", str(window), "-depth", "8", "rgb:-"],
                                env=self.desktop.env, capture_output=True, timeout=30)
        return result.stdout if result.returncode == 0 else None

    def park_pointer(self, game):
        self.x.move_pointer(*OUTSIDE)
        wait_for(lambda: game.tooltip_window() is None, "no tooltip")

    def settled(self, read, reference, what):
        """What read() (a geometry and the pixels) gives once it equals the reference; the last
        reading if it never does (the caller's comparison then fails with it). Without a
        reference, a reading that the next one repeats, once painting is done. A reading without
        pixels (the window was not mapped as it was read) never counts."""
        seen = [read()]

        def matches():
            last, seen[0] = seen[0], read()
            return seen[0][1] is not None and seen[0] == (
                reference if reference is not None else last)

        try:
            wait_for(matches, what, timeout=10)
        except AssertionError:
            if reference is None:
                raise
        return seen[0]

    def show_tip(self, game):
        self.park_pointer(game)
        x, y = control(game, TIP_CONTROL).centre
        self.x.move_pointer(x, y)
        return wait_for(game.tooltip_window, f"the tooltip of {TIP_CONTROL}")

    def look(self, game, reference=None):
        """The main window, the tooltip of "Schließen" and the information dialog: the window's
        size and pixels (the focus on "Raten", so that no caret blinks), the tip's size and
        pixels, the dialog's place, size and pixels. With a reference, each is read until it
        equals the reference's, as a window being laid out anew takes its time."""
        seen = {}
        window = game.window()
        game.wait_for_focus_in_guess_box()
        self.x.key("Tab")
        wait_for(lambda: game.button("Raten").focused, "the focus on Raten")
        self.park_pointer(game)
        seen["window"] = self.settled(
            lambda: ((self.x.window_info(window).width, self.x.window_info(window).height),
                     self.pixels(window)),
            reference and reference["window"], "the window as started at that dpi")

        tip = self.show_tip(game)
        seen["tooltip"] = self.settled(
            lambda: ((self.x.window_info(tip).width, self.x.window_info(tip).height),
                     self.pixels(tip)),
            reference and reference["tooltip"], "the tooltip as at that dpi")
        self.park_pointer(game)

        self.x.key("alt+i")
        dialog = wait_for(lambda: self.x.windows_of(
            game.pid, caption_pattern(INFORMATION_CAPTION), True), "the information dialog")[0]
        wait_for(lambda: self.x.focused_window() == dialog, "the dialog to have the focus")
        seen["box"] = self.settled(
            lambda: (self.x.window_info(dialog).rect, self.pixels(dialog)),
            reference and reference["box"], "the dialog as at that dpi")
        self.x.key("Escape")
        wait_for(lambda: not self.x.windows_of(game.pid, caption_pattern(INFORMATION_CAPTION),
                                               True), "the dialog to close")
        wait_for(lambda: self.x.focused_window() == window, "the focus back in the window")
        return seen

    def assert_looks_alike(self, seen, reference):
        for part in ("window", "tooltip", "box"):
            with self.subTest(part=part):
                geometry, pixels = seen[part]
                expected_geometry, expected_pixels = reference[part]
                self.assertEqual(geometry, expected_geometry)
                self.assertIsNotNone(pixels)
                # Compared as a whole: a message of two megabytes would say nothing more.
                self.assertTrue(pixels == expected_pixels,
                                f"the {part}'s pixels differ from a fresh start's")

    def test_the_windows_follow_a_change_of_the_desktops_dpi(self):
        for start, changed in CHANGES:
            with self.subTest(start=start, changed=changed):
                self.settings.set_dpi(changed)
                fresh = self.start_and_show()
                reference = self.look(fresh)
                fresh.stop()

                self.settings.set_dpi(start)
                game = self.start_and_show()
                # A tooltip shown once before the change, and a window laid out for the old dpi.
                self.show_tip(game)
                self.park_pointer(game)
                started_size = self.x.window_info(game.window()).width
                self.assertNotEqual(started_size, reference["window"][0][0])

                self.settings.set_dpi(changed)
                self.assert_looks_alike(self.look(game, reference), reference)
                game.stop()

    def places(self, game):
        """Each control's place in the client area, as a screen reader finds it."""
        return {name: game.place_in_window(control(game, name)) for name in CONTROLS}

    def test_a_maximised_window_is_laid_out_anew_and_stays_maximised(self):
        self.settings.set_dpi(144)
        fresh = self.start_and_show()
        fresh_size = (self.x.window_info(fresh.window()).width,
                      self.x.window_info(fresh.window()).height)
        fresh_places = self.places(fresh)
        fresh.stop()

        self.settings.set_dpi(96)
        game = self.start_game(env={"QUOBBEL_SHOW_COMMAND": "maximized"})
        game.wait_until_shown()
        window = game.window()
        wait_for(lambda: MAXIMISED <= self.x.net_wm_state(window), "the maximised state")
        maximised_rect = self.x.window_info(window).rect
        self.settings.set_dpi(144)
        seen = [None]

        def laid_out():
            seen[0] = self.places(game)
            return seen[0] == fresh_places

        try:
            wait_for(laid_out, "the controls where a game started at 144 dpi has them")
        except AssertionError:
            pass
        self.assertEqual(seen[0], fresh_places)
        self.assertLessEqual(MAXIMISED, self.x.net_wm_state(window))
        self.assertEqual(self.x.window_info(window).rect, maximised_rect)

        # Restored, the window takes the size of a game started there.
        self.x.run("wmctrl", "-i", "-r", hex(window), "-b",
                   "remove,maximized_vert,maximized_horz")
        wait_for(lambda: not MAXIMISED & self.x.net_wm_state(window), "the window restored")
        wait_for(lambda: (self.x.window_info(window).width,
                          self.x.window_info(window).height) == fresh_size,
                 "the window at the size of a game started at 144 dpi")


if __name__ == "__main__":
    unittest.main(verbosity=2)
