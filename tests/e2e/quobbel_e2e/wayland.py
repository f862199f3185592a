# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""A Wayland desktop for one test file: weston on the private Xvfb display in place of openbox.

Weston's X11 backend shows its output in one X window and takes the X input sent to that window,
so the XTEST input of the X tools reaches weston's seat and from there the game, a native Wayland
client. Weston runs with its debug protocol, through which weston-debug reads its scene graph:
every surface with its role, its client's process id, its title and its place on the output.
Its XWayland gives the session a DISPLAY of its own, as a GNOME session has one. Weston takes the
first free display number from :0 for it and cannot be told another, so where QUOBBEL_DISPLAYS
keeps the run to a range weston runs without XWayland, and the tests that need it are skipped."""

import re
import subprocess

from .case import GameTestCase
from .desktop import Desktop, shared
from .displays import RANGE_VARIABLE, display_range
from .game import CAPTION, Game
from .waiting import wait_for
from .x11 import X11

# Weston's output window on the Xvfb screen, at its top left, in the screen's pixels; weston's
# output is as large divided by its scale. Smaller than the screen, so that the pointer can be
# parked outside it: weston follows the X pointer once it has entered its window.
OUTPUT_PIXELS = (1200, 960)
PARKING = (1250, 1000)

# No panel, no screen lock and no input method: weston's on-screen keyboard would pop up over the
# window whenever the guess box takes the focus.
WESTON_INI = """\
[core]
idle-time=0

[shell]
panel-position=none
background-color=0xff405060
locking=false

[input-method]
path=
"""


class View:
    """One surface in weston's scene graph."""

    def __init__(self, header, body):
        self.role = header["role"]
        self.pid = int(header["pid"]) if header["pid"] else None
        self.description = header["description"]
        match = re.search(r"position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)", body)
        x1, y1, x2, y2 = (int(n) for n in match.groups())
        self.rect = (x1, y1, x2 - x1, y2 - y1)
        match = re.search(r"\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\]", body)
        if match:
            x1, y1, x2, y2 = (int(n) for n in match.groups())
            self.opaque = (x1, y1, x2 - x1, y2 - y1)
        else:
            self.opaque = self.rect if "[fully opaque]" in body else None

    @property
    def title(self):
        match = re.search(r"top-level window '(.*)'", self.description)
        return match.group(1) if match else None

    def __repr__(self):
        return f"<{self.role} {self.pid} {self.description!r} {self.rect}>"


_VIEW = re.compile(
    r"^\s*View \d+ \(role (?P<role>[^,]+), PID (?P<pid>-?\d+)?, surface ID \d+, "
    r"(?P<description>.*), 0x[0-9a-f]+\):$"
)


def parse_scene(text):
    views = []
    lines = text.splitlines()
    for i, line in enumerate(lines):
        match = _VIEW.match(line)
        if match:
            body = []
            for following in lines[i + 1:]:
                if not following.startswith("\t\t"):
                    break
                body.append(following)
            views.append(View(match.groupdict(), "\n".join(body)))
    return views


class WaylandDesktop(Desktop):
    def __init__(self, scale=1):
        self.scale = scale
        self.wayland_display = None
        self.xwayland_display = None
        self.xwayland = None
        self.output_size = None
        self._output_window = None
        super().__init__()

    def _start_window_manager(self):
        (self.folder / "weston.ini").write_text(WESTON_INI)
        width, height = self.output_size = tuple(n // self.scale for n in OUTPUT_PIXELS)
        # Weston runs on the Xvfb display; its clients get WAYLAND_DISPLAY and XWayland's DISPLAY.
        self.wayland_display = "wayland-quobbel"
        self._start_server(
            "weston",
            ["weston", f"--config={self.folder / 'weston.ini'}", "--backend=x11-backend.so",
             "--use-pixman", f"--width={width}", f"--height={height}", f"--scale={self.scale}",
             f"--socket={self.wayland_display}", *self._xwayland_option(), "--debug",
             f"--log={self.folder / 'weston.log'}"],
        )
        self.env["WAYLAND_DISPLAY"] = self.wayland_display
        self._output_window = wait_for(
            lambda: self.x.run("xdotool", "search", "--class", "^Weston Compositor$", check=False)
            .split(),
            "weston's output window",
        )[0]
        wait_for(lambda: any(v.description.startswith("background") for v in self.scene()),
                 "weston's desktop shell")
        # The X tools go on working on the Xvfb display; the game gets XWayland's.
        if self._xwayland_option():
            self.xwayland_display = wait_for(self._xwayland_display, "weston's XWayland display")
            self.xwayland = X11({**self.env, "DISPLAY": self.xwayland_display}, self.processes)
        # Keys go to the X window with the input focus; the pointer enters weston's output from
        # outside, which is when weston starts to follow it.
        self.x.run("xdotool", "windowfocus", "--sync", self._output_window)
        self.x.move_pointer(*PARKING)
        self.x.move_pointer(OUTPUT_PIXELS[0] // 2, OUTPUT_PIXELS[1] // 2)
        wait_for(lambda: self.pointer_view() is not None, "weston's pointer to follow X's")

    @staticmethod
    def _xwayland_option():
        return [] if display_range() is not None else ["--xwayland"]

    def _xwayland_display(self):
        log = (self.folder / "weston.log").read_text(errors="replace")
        match = re.search(r"xserver listening on display (:\d+)", log)
        return match.group(1) if match else None

    def scene(self):
        """The views of weston's scene graph, as weston-debug reads them."""
        result = subprocess.run(
            ["weston-debug", "scene-graph"],
            env=self.env,
            capture_output=True,
            timeout=30,
        )
        return parse_scene(result.stdout.decode(errors="replace"))

    def on_screen(self, x, y):
        """A point of weston's output in the pixels of the X screen."""
        return (x * self.scale, y * self.scale)

    def on_output(self, x, y):
        """A point of the X screen on weston's output."""
        return (x // self.scale, y // self.scale)

    def views_of(self, pid, role=None):
        """The views of a process's surfaces that show something: a surface that has been made
        but not yet drawn stands in the scene with no size."""
        return [v for v in self.scene()
                if v.pid == pid and (role is None or v.role == role) and v.rect[2] and v.rect[3]]

    def pointer_view(self):
        return next((v for v in self.scene() if v.role == "wl_pointer-cursor"), None)

    def clipboard(self):
        """The Wayland clipboard's text as the bytes its owner hands out, read by wl-paste (None
        while nobody owns it)."""
        result = subprocess.run(
            ["wl-paste", "--no-newline", "--type", "text/plain;charset=utf-8"],
            env=self.env,
            capture_output=True,
            timeout=30,
        )
        return result.stdout if result.returncode == 0 else None


class ProtocolRecording:
    """Weston's dump of the Wayland protocol (weston-debug proto) from the moment it is made until
    it is closed; a context manager."""

    _LINE = re.compile(r"\] client (0x[0-9a-f]+) rq (\w+@\d+)\.(\w+)\((.*)\)$")

    def __init__(self, desktop):
        self._desktop = desktop
        self._path = desktop.folder / f"protocol-{id(self)}.log"
        with open(self._path, "wb") as log:
            self._process = desktop.processes.start(
                ["weston-debug", "proto"], env=desktop.env, stdin=subprocess.DEVNULL, stdout=log,
                stderr=subprocess.DEVNULL)
        # Recording once another client's requests show up in the dump.
        wait_for(lambda: desktop.scene() and "wl_registry" in self._text(),
                 "weston's protocol dump")

    def _text(self):
        return self._path.read_text(errors="replace")

    def requests(self):
        """(client, object, request, arguments) of every request recorded so far."""
        found = []
        for line in self._text().splitlines():
            match = self._LINE.search(line)
            if match:
                found.append(match.groups())
        return found

    def toplevels(self, app_id):
        """{title: (client, object)} of the top-level windows that clients named app_id made."""
        requests = self.requests()
        clients = {c for c, _, name, args in requests if name == "set_app_id" and app_id in args}
        return {args.strip('"'): (c, o) for c, o, name, args in requests
                if c in clients and name == "set_title" and o.startswith("xdg_toplevel@")}

    def requests_on(self, client, target):
        """The requests (name, arguments) a client sent to one of its objects."""
        return [(name, args) for c, o, name, args in self.requests() if (c, o) == (client, target)]

    def close(self):
        self._desktop.processes.end(self._process)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class WaylandGame(Game):
    """The game on the Wayland desktop, started as a desktop session starts it: QT_QPA_PLATFORM
    unset, WAYLAND_DISPLAY and DISPLAY (XWayland's) set. Its windows are weston's views."""

    def __init__(self, desktop, env=None, **options):
        session = {"DISPLAY": desktop.xwayland_display, "WAYLAND_DISPLAY": desktop.wayland_display}
        super().__init__(desktop, env={**session, **(env or {})}, **options)

    def window(self, caption=CAPTION):
        """The weston view of the top-level window with that caption, read afresh."""
        return wait_for(lambda: self._alive_and(self._toplevel(caption)),
                        f"a Wayland top-level window '{caption}' of the program")

    def _toplevel(self, caption):
        return next((v for v in self.desktop.views_of(self.pid, "xdg_toplevel")
                     if v.title == caption), None)

    def has_window(self, caption):
        return self._toplevel(caption) is not None

    def wait_until_shown(self):
        self.window()
        window = self.main_window()
        wait_for(lambda: "active" in window.states, "the window to be active")
        return window

    def client_area(self, caption=CAPTION):
        """The window's client area on weston's output: the part of its surface that the program
        draws opaque, that is, all but the decoration Qt draws around it."""
        return self.window(caption).opaque

    def client_origin(self):
        """Where the main window's client area starts, in the pixels of the X screen."""
        return self.desktop.on_screen(*self.client_area()[:2])

    def output_place(self, node, caption=CAPTION):
        """A control's place on weston's output: its place in the window, which the bridge tells
        relative to the window's own, on the window's client area."""
        window_x, window_y, _, _ = self.top_level(caption).extents
        x, y, width, height = node.extents
        left, top, _, _ = self.client_area(caption)
        return (left + x - window_x, top + y - window_y, width, height)

    def centre_of(self, node, caption=CAPTION):
        """The middle of a control in the pixels of the X screen, where the pointer goes."""
        x, y, width, height = self.output_place(node, caption)
        return self.desktop.on_screen(x + width // 2, y + height // 2)

    def tooltip_view(self):
        """Weston's view of the tooltip (a popup of the program) while one shows, else None."""
        views = self.desktop.views_of(self.pid, "xdg_popup")
        return views[0] if views else None

    def tooltip_window(self):
        return self.tooltip_view()


def shared_wayland_desktop(scale=1):
    """The one Wayland desktop of this test process for that output scale, started on first use."""
    return shared(WaylandDesktop, scale)


class WaylandTestCase(GameTestCase):
    """A desktop test case on the Wayland desktop; `scale` is weston's output scale."""

    scale = 1

    @classmethod
    def setUpClass(cls):
        cls.desktop = shared_wayland_desktop(cls.scale)
        cls.x = cls.desktop.x

    def start_game(self, **options):
        game = WaylandGame(self.desktop, **options)
        self.addCleanup(game.stop)
        return game

    def need_xwayland(self):
        """Skips the test where weston runs without XWayland (see above)."""
        if self.desktop.xwayland is None:
            self.skipTest(f"weston's XWayland cannot be kept to {RANGE_VARIABLE}")
