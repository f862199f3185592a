# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Windows program under Wine on a private X desktop: the desktop tests' own desktop (Xvfb,
openbox), a Wine prefix of the desktop tests' own whose server runs on that display, and the
program's windows read from outside, through the X server."""

import json
import os
import shutil
import subprocess
import sys
import unittest
from pathlib import Path

E2E = Path(__file__).resolve().parent.parent / "e2e"
sys.path.insert(0, str(E2E))

from quobbel_e2e.desktop import shared_desktop  # noqa: E402
from quobbel_e2e.game import caption_pattern  # noqa: E402
from quobbel_e2e.waiting import wait_for  # noqa: E402

CAPTION = "Quobbel (V1.0)"
# Wine's own overrides for the tests (scripts/windows/wine-env.sh), and the tests' stand-in for
# UI Automation Core before Wine's.
UIA_RECORDER_OVERRIDES = "mscoree,mshtml=;winemenubuilder.exe=d;uiautomationcore=n"


def windows_path(path):
    """A Unix path as Wine's drive Z: sees it."""
    return "Z:" + str(path).replace("/", "\\")


def required(name):
    value = os.environ.get(name)
    if not value:
        raise AssertionError(f"{name} is not set: run the Windows desktop tests through CTest")
    return value


def cache_dir():
    """The cache of the Qt build and the Wine prefixes, as the scripts find it; the desktop
    gives its programs a HOME of their own, so it is named to them."""
    if os.environ.get("QUOBBEL_CACHE_DIR"):
        return os.environ["QUOBBEL_CACHE_DIR"]
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "quobbel")


def uia_records(log):
    """The calls the UI Automation recorder has written into `log` so far, as dictionaries; a
    line still being written is left out."""
    if not log.exists():
        return []
    lines = log.read_text(encoding="utf-8").split("\n")
    return [json.loads(line) for line in lines[:-1]]


def uia_spoken(log):
    """The texts of the UI Automation notifications recorded so far, in order."""
    return [r["text"] for r in uia_records(log) if r["call"] == "UiaRaiseNotificationEvent"]


class WineDesktop:
    """The shared desktop with Wine set up on it. Wine's server and services belong to the display
    they were started on, so the prefix's server is ended before and after. A test that changes
    the prefix's settings beyond the dots per inch names a prefix of its own."""

    def __init__(self, prefix="desktop"):
        self.desktop = shared_desktop()
        self.x = self.desktop.x
        self.wine_run = required("QUOBBEL_WINE_RUN")
        self.env = dict(self.desktop.env)
        # One locale whatever the machine's: Wine's own programs (Notepad) speak English and
        # write text in the Western code page 1252.
        self.env.update(QUOBBEL_CACHE_DIR=cache_dir(), QUOBBEL_WINE_PREFIX=prefix,
                        LANG="C.UTF-8", LC_ALL="C.UTF-8")
        self.stop_wine()
        # Wine's own dots per inch, which the pictures and places of these tests are for, also
        # after a run that changed them and was cut short.
        self.set_dpi(96)

    def unpack_portable(self, name):
        """Unpacks the portable zip into a folder of that name in the desktop's own folder and
        returns the folder the zip holds (with pQuobbel1.exe in it)."""
        folder = self.desktop.folder / name
        folder.mkdir()
        subprocess.run(["unzip", "-q", required("QUOBBEL_WINDOWS_ZIP"), "-d", str(folder)],
                       check=True)
        (unpacked,) = folder.iterdir()
        return unpacked

    def stop_wine(self):
        subprocess.run([self.wine_run, "--stop"], env=self.env, check=True,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, timeout=120)

    def set_dpi(self, dpi):
        """Windows' dots per inch for the programs started from now on (Wine reads it as each one
        starts); 96 is Wine's own."""
        code = self.run("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                        "/t", "REG_DWORD", "/d", str(dpi), "/f")
        if code != 0:
            raise AssertionError(f"could not set Wine's dots per inch to {dpi}")

    def run(self, *args, timeout=300):
        """Runs a Windows program to its end (installer, uninstaller); returns its exit code."""
        with open(self.desktop.folder / "wine-run.log", "ab") as log:
            return subprocess.run([self.wine_run, *map(str, args)], env=self.env,
                                  stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                  timeout=timeout).returncode

    def output(self, *args):
        """What a Windows console program prints; fails with what Wine said if it fails."""
        result = subprocess.run([self.wine_run, *map(str, args)], env=self.env,
                                stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                timeout=120)
        if result.returncode != 0:
            raise AssertionError(f"{args} ended with {result.returncode}: {result.stderr}")
        return result.stdout

    def start(self, *args, env=None):
        """Starts a Windows program (ended after the test by the caller's clean-up), with the
        variables of `env` added to the desktop's."""
        log = open(self.desktop.folder / "program.log", "ab")
        try:
            return self.desktop.processes.start([self.wine_run, *map(str, args)],
                                                env={**self.env, **(env or {})},
                                                stdin=subprocess.DEVNULL, stdout=log,
                                                stderr=subprocess.STDOUT)
        finally:
            log.close()

    def start_game(self, test, program, env=None):
        """Starts the game for `test` (ended by its clean-up) and waits until its main window
        shows and has the keyboard focus; returns the process and the window."""
        process = self.start(program, env=env)
        test.addCleanup(self.desktop.processes.end, process)
        window = self.wait_for_window(CAPTION)
        self.wait_for_focus(window)
        return process, window

    def window_state(self, caption):
        """What Windows says about the visible top-level window of that caption (the probe's
        fields: found, iconic, zoomed, show, foreground) and the foreground window's caption
        (active); found is "0" when there is no such window."""
        lines = self.output(required("QUOBBEL_WINDOW_PROBE"), caption).splitlines()
        state = dict(field.split("=", 1) for field in lines[0].split())
        state["active"] = lines[1].removeprefix("active=")
        return state

    def window_controls(self, caption):
        """The texts of the visible controls of the window of that caption, as Windows gives
        them to any program (line breaks as spaces)."""
        lines = self.output(required("QUOBBEL_WINDOW_PROBE"), "--controls", caption).splitlines()
        return [line.removeprefix("control=") for line in lines[2:]]

    def window_scroll_bars(self, caption):
        """(class, shows a horizontal scroll bar) for each visible control of the window of that
        caption."""
        lines = self.output(required("QUOBBEL_WINDOW_PROBE"), "--scroll-bars",
                            caption).splitlines()
        fields = [dict(f.split("=", 1) for f in line.split()) for line in lines[2:]]
        return [(f["scroll"], f["horizontal"] == "1") for f in fields]

    def install_uia_core_recorder(self):
        """Puts the tests' stand-in for UI Automation Core (UiaCoreRecorder.cpp) in the prefix's
        system folder, where Qt loads it from; a program started with `uia_recorder_env` loads it
        instead of Wine's, every other one Wine's own first. Returns the function that puts Wine's
        file back."""
        system = Path(self.output("winepath.exe", "-u", r"C:\windows\system32").strip())
        installed = system / "uiautomationcore.dll"
        wine_own = installed.read_bytes()
        shutil.copyfile(required("QUOBBEL_UIA_CORE_RECORDER"), installed)
        return lambda: installed.write_bytes(wine_own)

    @staticmethod
    def uia_recorder_env(log):
        """The variables that have a program load the recorder and record into `log` (JSON
        lines)."""
        return {"WINEDLLOVERRIDES": UIA_RECORDER_OVERRIDES, "QUOBBEL_UIA_LOG": windows_path(log)}

    def clipboard_sequence(self):
        """Windows' clipboard sequence number, which grows with every change of its content."""
        line = self.output(required("QUOBBEL_WINDOW_PROBE"), "--clipboard-sequence").splitlines()[0]
        return int(line.removeprefix("sequence="))

    def top_level_windows(self, program):
        """What Windows says about each top-level window of the running program of that file name
        (the probe's --top-level), from the top: dictionaries with text, owner (the owner's text
        or None), visible, iconic, tool, appWindow, icon, width, height and foreground."""
        lines = self.output(required("QUOBBEL_WINDOW_PROBE"), "--top-level", program).splitlines()
        return [json.loads(line) for line in lines]

    def taskbar_buttons(self, program):
        """The top-level windows of the program that Windows' taskbar shows a button for:
        visible, not tool windows, and unowned or marked as application windows."""
        return [w for w in self.top_level_windows(program)
                if w["visible"] and not w["tool"] and (w["owner"] is None or w["appWindow"])]

    def system_command(self, command, caption):
        """Posts the visible window of that caption SC_MAXIMIZE ("maximize"), SC_MINIMIZE
        ("minimize"), SC_RESTORE ("restore") or SC_CLOSE ("close"), as its maximise and minimise
        boxes, its system menu's restore entry, a taskbar button and the close entry of the
        button's menu do."""
        line = self.output(required("QUOBBEL_WINDOW_PROBE"), f"--{command}", caption).strip()
        if line != "found=1":
            raise AssertionError(f"no visible window {caption!r} to {command}")

    def windows_named(self, caption, visible_only=True, prefix=False):
        """The X windows of that caption; with visible_only False also those not mapped (as an
        icon's is not), with prefix True those whose caption starts so. The program's
        application window is left out (application_window)."""
        return [w for w in self._x_windows_named(caption, visible_only, prefix)
                if not self._one_pixel(w)]

    def application_window(self, title):
        """The X window of the program's application window, which carries its taskbar button
        and has the application title as its text; mapped or not (as an icon's is not). Windows
        gives it no area, and Wine's X11 side makes it one pixel, the size of no other window."""
        (window,) = [w for w in self._x_windows_named(title, False, False) if self._one_pixel(w)]
        return window

    def _x_windows_named(self, caption, visible_only, prefix):
        pattern = caption_pattern(caption)
        if prefix:
            pattern = pattern.removesuffix("$")
        text = self.x.run("xdotool", "search", *(["--onlyvisible"] if visible_only else []),
                          "--name", pattern, check=False)
        return [int(line) for line in text.split()]

    def _one_pixel(self, window):
        text = self.x.run("xwininfo", "-id", str(window), check=False)
        return "Width: 1\n" in text and "Height: 1\n" in text

    def wait_for_window(self, caption, timeout=60, prefix=False):
        return wait_for(lambda: self.windows_named(caption, prefix=prefix),
                        f"a window {caption!r}", timeout=timeout)[0]

    def wait_until_gone(self, caption):
        wait_for(lambda: not self.windows_named(caption), f"the window {caption!r} to close")

    def wait_for_focus(self, window):
        wait_for(lambda: self.x.focused_window() == window, f"the focus in window {window:#x}")

    def picture(self, window, rect):
        """The pixels of a rectangle (left, top, width, height) of a window, as PPM bytes."""
        left, top, width, height = rect
        result = subprocess.run(
            ["import", "-window", str(window), "-crop", f"{width}x{height}+{left}+{top}",
             "+repage", "ppm:-"],
            env=self.env, capture_output=True, timeout=30)
        return result.stdout if result.returncode == 0 else None

    def steady_picture(self, window, rect, unlike=()):
        """Waits until the rectangle shows a picture that is none of `unlike` and is the same in
        two reads in a row (a repaint is not caught half way); returns it."""
        seen = [None]

        def steady():
            picture = self.picture(window, rect)
            previous, seen[0] = seen[0], picture
            return picture is not None and picture == previous and picture not in unlike

        wait_for(steady, "the window's new picture")
        return seen[0]


class PortableGameTest(unittest.TestCase):
    """Tests of the portable game, unpacked into a folder of the class's own (`portable`), on
    the shared Wine desktop; Wine's server is ended after the class."""

    portable = "portable"

    @classmethod
    def setUpClass(cls):
        cls.wine = WineDesktop()
        cls.addClassCleanup(cls.wine.stop_wine)
        cls.x = cls.wine.x
        cls.program = cls.wine.unpack_portable(cls.portable) / "pQuobbel1.exe"
