# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a window asks an X11 window manager to let it do (its Motif functions) and what the window
manager allows it (_NET_WM_ALLOWED_ACTIONS), read with xprop, and maximising as a taskbar does
it."""

import re
import subprocess

from .layout import CLIENT_SIZE
from .waiting import wait_for

# The Motif functions' bits (Xm/MwmUtil.h).
MWM_FUNC_ALL, MWM_FUNC_RESIZE, MWM_FUNC_MAXIMIZE = 1 << 0, 1 << 1, 1 << 4
MAXIMISED = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
MAXIMISE_ACTIONS = {"MAXIMIZE_HORZ", "MAXIMIZE_VERT"}


def functions_in(text):
    """The Motif functions that xprop's text of _MOTIF_WM_HINTS names, as a set of "resize" and
    "maximize"; None where the hints name no functions, which leaves them all to the window
    manager."""
    match = re.search(r"=\s*(0x[0-9a-f]+),\s*(0x[0-9a-f]+)", text)
    if match is None or not int(match.group(1), 16) & 1:
        return None
    bits = int(match.group(2), 16)
    if bits & MWM_FUNC_ALL:
        return None
    return {name for name, bit in (("resize", MWM_FUNC_RESIZE), ("maximize", MWM_FUNC_MAXIMIZE))
            if bits & bit}


def motif_functions(x, window):
    """The Motif functions the window asks for now (functions_in)."""
    return functions_in(x.property_text(window, "_MOTIF_WM_HINTS"))


class MotifHintsSpy:
    """Every value the window's Motif hints take from now on, as xprop -spy reports them (the
    first is the one they have as it starts)."""

    def __init__(self, desktop, window):
        self._log = desktop.folder / f"motif-hints-{window:#x}.log"
        with open(self._log, "wb") as log:
            self._process = desktop.processes.start(
                ["xprop", "-spy", "-id", hex(window), "_MOTIF_WM_HINTS"], env=desktop.env,
                stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.DEVNULL)
        self._desktop = desktop

    def functions_seen(self):
        """The functions of each value seen so far, in order (a line still being written is left
        out)."""
        lines = self._log.read_text(errors="replace").split("\n")[:-1]
        return [functions_in(line) for line in lines if "_MOTIF_WM_HINTS" in line]

    def stop(self):
        self._desktop.processes.end(self._process)


def allowed_actions(x, window):
    text = x.property_text(window, "_NET_WM_ALLOWED_ACTIONS")
    return set(re.findall(r"_NET_WM_ACTION_(\w+)", text))


def maximise_and_restore(x, window):
    """Maximises the window and restores it again through the window manager (wmctrl, as a
    taskbar asks); fails unless it fills the screen, frame included, and then has its own client
    size again."""
    x.run("wmctrl", "-i", "-r", hex(window), "-b", "add,maximized_vert,maximized_horz")
    wait_for(lambda: MAXIMISED <= x.net_wm_state(window), "the maximised state")
    screen_width, screen_height = x.screen_size()

    def fills_the_screen():
        left, right, top, bottom = x.frame_extents(window)
        info = x.window_info(window)
        return (info.width + left + right, info.height + top + bottom) == (screen_width,
                                                                           screen_height)

    wait_for(fills_the_screen, "the maximised window to fill the screen")
    x.run("wmctrl", "-i", "-r", hex(window), "-b", "remove,maximized_vert,maximized_horz")
    wait_for(lambda: not MAXIMISED & x.net_wm_state(window), "the window restored")
    wait_for(lambda: x.window_info(window).rect[2:] == CLIENT_SIZE, "the client size again")


def window_manager_name(x):
    """The name the running window manager gives itself (EWMH), or None."""
    text = x.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)
    if "window id #" not in text:
        return None
    check = text.rsplit("#", 1)[1].strip()
    name = x.run("xprop", "-id", check, "_NET_WM_NAME", check=False)
    return name.split("=", 1)[1].strip().strip('"') if "=" in name else None
