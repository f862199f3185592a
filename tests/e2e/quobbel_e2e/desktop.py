# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""A private desktop for one test file: an Xvfb display of its own with openbox as window manager,
a private D-Bus session bus and the accessibility bus, all started before the game and ended,
with everything they started, when the tests are done (or the test process dies)."""

import atexit
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

from .processes import ProcessGroups
from .waiting import wait_for
from .x11 import X11

SCREEN_SIZE = (1280, 1024)

# Settings of the test's own environment that must not reach the desktop or the game: the
# offscreen platform of the headless tests, a display or bus of the machine, scaling overrides.
_INHERITED_NOT = (
    "DISPLAY",
    "WAYLAND_DISPLAY",
    "DBUS_SESSION_BUS_ADDRESS",
    "AT_SPI_BUS_ADDRESS",
    "XAUTHORITY",
    "SESSION_MANAGER",
    "QT_QPA_PLATFORM",
    "QT_QPA_PLATFORMTHEME",
    "QT_FONT_DPI",
    "QT_SCALE_FACTOR",
    "QT_SCREEN_SCALE_FACTORS",
    "QT_AUTO_SCREEN_SCALE_FACTOR",
    "QT_ENABLE_HIGHDPI_SCALING",
    "QT_ACCESSIBILITY",
    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
    "QUOBBEL_SHOW_COMMAND",
    "XDG_RUNTIME_DIR",
    "XDG_CONFIG_HOME",
    "XDG_CACHE_HOME",
    "XDG_DATA_HOME",
    "HOME",
    "QUOBBEL_XVFB_DISPLAY",
)

# Names the display number the desktop's Xvfb takes (":57" or "57"), as for
# scripts/xvfb-session.sh; unset, a free one is taken. Only for one test file at a time.
DISPLAY_VARIABLE = "QUOBBEL_XVFB_DISPLAY"

# Starts Xvfb as every X session of the project does, inside QUOBBEL_DISPLAYS where that is set.
XVFB_SERVER = Path(__file__).resolve().parents[3] / "scripts" / "xvfb-server.sh"


class Desktop:
    def __init__(self):
        self.processes = ProcessGroups()
        self.folder = Path(tempfile.mkdtemp(prefix="quobbel-desktop-"))
        self.processes.remove_at_end(self.folder)
        self.env = {k: v for k, v in os.environ.items() if k not in _INHERITED_NOT}
        self._servers = []
        self.display = None
        self.x = None
        atexit.register(self.stop)
        try:
            self._start()
        except BaseException:
            self.stop()
            raise

    def _start(self):
        home = self.folder / "home"
        runtime = self.folder / "runtime"
        for folder in (home, runtime):
            folder.mkdir(mode=0o700)
        self.env.update(
            HOME=str(home),
            XDG_RUNTIME_DIR=str(runtime),
            XDG_CONFIG_HOME=str(home / ".config"),
            XDG_CACHE_HOME=str(home / ".cache"),
            XDG_DATA_HOME=str(home / ".local/share"),
        )

        self.display = self._start_x_server()
        self.env["DISPLAY"] = self.display
        self.x = X11(self.env, self.processes)

        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._start_session_bus()
        # Programs find the accessibility bus through the session bus, as on a desktop; only
        # the tests' own bridge is told its address.
        self.accessibility_bus = self._start_accessibility_bus()
        self._start_window_manager()

    def _log(self, name):
        return open(self.folder / f"{name}.log", "wb")

    def _read_line_from(self, fd, what, timeout=30.0):
        deadline = time.monotonic() + timeout
        data = b""
        while not data.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            if remaining <= 0 or not select.select([fd], [], [], remaining)[0]:
                raise AssertionError(f"{what} did not start within {timeout:.0f} s; {self.logs()}")
            chunk = os.read(fd, 4096)
            if not chunk:
                raise AssertionError(f"{what} ended at start; {self.logs()}")
            data += chunk
        return data.decode().strip()

    def _start_server(self, name, args, report_fd=None, env=None):
        with self._log(name) as log:
            process = self.processes.start(
                args,
                env=self.env if env is None else env,
                stdin=subprocess.DEVNULL,
                stdout=log,
                stderr=log,
                pass_fds=() if report_fd is None else (report_fd,),
            )
        self._servers.append(process)
        return process

    def _start_x_server(self):
        # The server takes a free display number itself, so test files running at the same time
        # never share one, and reports it once it accepts clients. The display asked for reaches
        # the server alone, not the programs on the desktop.
        asked = os.environ.get(DISPLAY_VARIABLE)
        read_end, write_end = os.pipe()
        try:
            width, height = SCREEN_SIZE
            self._start_server(
                "xvfb",
                ["bash", str(XVFB_SERVER), "--screen", f"{width}x{height}x24",
                 "--displayfd", str(write_end)],
                report_fd=write_end,
                env={**self.env, **({DISPLAY_VARIABLE: asked} if asked else {})},
            )
            os.close(write_end)
            write_end = -1
            return ":" + self._read_line_from(read_end, f"Xvfb on {asked}" if asked else "Xvfb")
        finally:
            os.close(read_end)
            if write_end >= 0:
                os.close(write_end)

    def _start_session_bus(self):
        read_end, write_end = os.pipe()
        try:
            self._start_server(
                "session-bus",
                ["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                report_fd=write_end,
            )
            os.close(write_end)
            write_end = -1
            return self._read_line_from(read_end, "the D-Bus session bus")
        finally:
            os.close(read_end)
            if write_end >= 0:
                os.close(write_end)

    def _start_accessibility_bus(self):
        launcher = _libexec("at-spi-bus-launcher")
        self._start_server("accessibility-bus", [launcher, "--launch-immediately"])
        # The launcher publishes the bus's address on the root window once the bus is up.
        return wait_for(lambda: self.x.root_string_property("AT_SPI_BUS"), "the accessibility bus")

    def _start_window_manager(self):
        self._start_server("openbox", ["openbox", "--sm-disable"])
        wait_for(lambda: self.x.root_has_property("_NET_SUPPORTING_WM_CHECK"), "openbox")
        # Openbox announces itself before it has grabbed its keys; its own Super+D (show the
        # desktop) answers only once they are, so Alt+F4 reaches it from the first test on.
        for showing in ("1", "0"):
            wait_for(lambda: self._press_show_desktop_until(showing), "openbox's key bindings")

    def _press_show_desktop_until(self, wanted):
        """Presses Super+D unless the desktop's shown state is as wanted; true once it is."""
        if self._showing_desktop() != wanted:
            self.x.key("super+d")
            deadline = time.monotonic() + 1.0
            while self._showing_desktop() != wanted and time.monotonic() < deadline:
                time.sleep(0.02)
        return self._showing_desktop() == wanted

    def _showing_desktop(self):
        text = self.x.run("xprop", "-root", "_NET_SHOWING_DESKTOP", check=False)
        return text.rsplit("=", 1)[-1].strip() if "=" in text else None

    def logs(self):
        texts = []
        for log in sorted(self.folder.rglob("*.log")):
            text = log.read_text(errors="replace").strip()
            if text:
                texts.append(f"--- {log.name}\n{text[-2000:]}")
        return "\n".join(texts) or "no server logs"

    def stop(self):
        if self.processes is None:
            return
        self.processes.end_all()
        self.processes = None
        shutil.rmtree(self.folder, ignore_errors=True)


def _libexec(name):
    for folder in ("/usr/libexec", "/usr/lib/at-spi2-core", "/usr/lib/at-spi2"):
        candidate = Path(folder) / name
        if candidate.exists():
            return str(candidate)
    found = shutil.which(name)
    if found is None:
        raise AssertionError(f"{name} is missing: install Debian's at-spi2-core")
    return found


_desktops = {}


def shared(kind, *arguments):
    """The one desktop of this test process made as kind(*arguments), started on first use and
    kept until the process ends."""
    key = (kind, arguments)
    if key not in _desktops:
        # A terminating signal unwinds like Ctrl+C, so that the clean-up at exit still runs.
        for sig in (signal.SIGTERM, signal.SIGHUP):
            signal.signal(sig, signal.default_int_handler)
        _desktops[key] = kind(*arguments)
    return _desktops[key]


def shared_desktop():
    """The one desktop of this test process, started on first use."""
    return shared(Desktop)
