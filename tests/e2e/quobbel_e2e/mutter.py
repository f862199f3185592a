# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""A Wayland desktop of GNOME's compositor for one test file: Debian's mutter, nested on the
private Xvfb display in place of openbox, without XWayland.

Mutter shows its output in one X window and takes the X input sent to that window, so the XTEST
input of the X tools reaches mutter's seat and from there the game, a native Wayland client.
Mutter tells no client, and no test, where it put a window: where the windows are is read off the
screen, from the pixels of mutter's output."""

import re
import subprocess

import numpy

from .case import GameTestCase
from .desktop import Desktop, shared
from .game import CAPTION, Game
from .waiting import wait_for

# Mutter's output on the Xvfb screen, at its top left, in the screen's pixels. The pointer is
# parked in its bottom right corner, where mutter draws it and no window is: the windows are read
# off the rest of the output.
OUTPUT_PIXELS = (1200, 960)
PARKING = (OUTPUT_PIXELS[0] - 4, OUTPUT_PIXELS[1] - 4)
READ = (OUTPUT_PIXELS[0] - 48, OUTPUT_PIXELS[1] - 48)
WAYLAND_DISPLAY = "wayland-quobbel-mutter"


class MutterDesktop(Desktop):
    def __init__(self, scale=1):
        self.scale = scale
        self.wayland_display = WAYLAND_DISPLAY
        self._output_window = None
        super().__init__()

    def _start_window_manager(self):
        width, height = OUTPUT_PIXELS
        env = {**self.env,
               # The nested output's size in pixels and its scale.
               "MUTTER_DEBUG_DUMMY_MODE_SPECS": f"{width}x{height}",
               "MUTTER_DEBUG_DUMMY_MONITOR_SCALES": str(self.scale)}
        with self._log("mutter") as log:
            self._servers.append(self.processes.start(
                ["mutter", "--nested", "--wayland", "--no-x11",
                 f"--wayland-display={self.wayland_display}"],
                env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log))
        self.env["WAYLAND_DISPLAY"] = self.wayland_display
        self._output_window = wait_for(self._find_output_window, "mutter's output window")
        socket = f"{self.env['XDG_RUNTIME_DIR']}/{self.wayland_display}"
        wait_for(lambda: subprocess.run(["test", "-S", socket]).returncode == 0,
                 "mutter's Wayland socket")
        # Keys go to the X window with the input focus; X gives it only to a window that is
        # mapped, which mutter's may not be yet when it appears in the tree.
        wait_for(lambda: "IsViewable" in self.x.run("xwininfo", "-id", str(self._output_window)),
                 "mutter's output window to be mapped")
        self.x.run("xdotool", "windowfocus", "--sync", str(self._output_window))
        self.x.move_pointer(*PARKING)

    def _find_output_window(self):
        tree = self.x.run("xwininfo", "-root", "-children")
        match = re.search(r'^\s+(0x[0-9a-f]+) "mutter":', tree, re.M)
        return int(match.group(1), 16) if match else None

    def screen_pixels(self):
        """The X screen as an array of rows of (r, g, b)."""
        width, height = self.x.screen_size()
        return numpy.frombuffer(self.x.screen_rgb(), numpy.uint8).reshape(height, width, 3)


def _window_mask(pixels):
    """Which pixels of the read part of mutter's output belong to a window. Mutter's own
    background is a dark blue gradient, dithered anew with every frame; the windows Qt draws are
    light grey and white, with their text on them."""
    read = pixels[:READ[1], :READ[0]]
    darkest, brightest = read.min(axis=2), read.max(axis=2)
    return (darkest > 150) & (brightest - darkest < 40)


def window_box(pixels):
    """(left, top, width, height) on the X screen of the windows on mutter's output, or None."""
    return _box(_window_mask(pixels))


def new_window_box(before, after, leave_out):
    """(left, top, width, height) of what has come onto mutter's output as a window between two
    screenshots, counted outside the rectangle leave_out (a window that was there before); or
    None. A window whose top left corner lies outside leave_out is found whole."""
    left, top, width, height = leave_out
    new = _window_mask(after) & ~_window_mask(before)
    new[top:top + height, left:left + width] = False
    return _box(new)


def _box(mask):
    rows, columns = numpy.nonzero(mask)
    if rows.size == 0:
        return None
    left, top = int(columns.min()), int(rows.min())
    return (left, top, int(columns.max()) - left + 1, int(rows.max()) - top + 1)


class MutterGame(Game):
    """The game on mutter, started as a Wayland session without XWayland starts it:
    WAYLAND_DISPLAY set, DISPLAY and QT_QPA_PLATFORM unset. Its windows are read through the
    accessibility bridge."""

    def __init__(self, desktop, env=None, **options):
        session = {"DISPLAY": None, "WAYLAND_DISPLAY": desktop.wayland_display}
        super().__init__(desktop, env={**session, **(env or {})}, **options)

    def window(self, caption=CAPTION):
        return self.top_level(caption)

    def has_window(self, caption):
        return any(w.name == caption for w in self.top_levels())

    def wait_until_shown(self):
        window = self.main_window()
        wait_for(lambda: self._alive_and("active" in window.states), "the window to be active")
        return window


def shared_mutter_desktop(scale=1):
    """The one mutter desktop of this test process for that output scale, started on first use."""
    return shared(MutterDesktop, scale)


class MutterTestCase(GameTestCase):
    """A desktop test case on mutter; `scale` is mutter's output scale."""

    scale = 1

    @classmethod
    def setUpClass(cls):
        cls.desktop = shared_mutter_desktop(cls.scale)
        cls.x = cls.desktop.x

    def start_game(self, **options):
        game = MutterGame(self.desktop, **options)
        self.addCleanup(game.stop)
        return game
