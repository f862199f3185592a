# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the tests do and read on the X display, through the X tools: xdotool sends real input
through the XTEST extension; xwininfo and xprop read windows; wmctrl asks the window manager;
xclip reads and fills the clipboard; ImageMagick's import takes screenshots."""

import ctypes
import re
import subprocess

from .waiting import wait_for


class WindowInfo:
    def __init__(self, text):
        def number(label):
            return int(re.search(rf"^\s*{label}:\s*(-?\d+)", text, re.M).group(1))

        self.x = number("Absolute upper-left X")
        self.y = number("Absolute upper-left Y")
        self.width = number("Width")
        self.height = number("Height")
        self.viewable = "Map State: IsViewable" in text

    @property
    def rect(self):
        return (self.x, self.y, self.width, self.height)


class X11:
    def __init__(self, env, processes):
        self.env = env
        self.processes = processes

    def run(self, *args, check=True, input=None, timeout=30):
        result = subprocess.run(
            args, env=self.env, capture_output=True, input=input, timeout=timeout
        )
        if check and result.returncode != 0:
            raise AssertionError(
                f"{' '.join(args)} failed ({result.returncode}): "
                f"{result.stderr.decode(errors='replace').strip()}"
            )
        return result.stdout.decode(errors="replace")

    # Reading windows

    def root_string_property(self, name):
        text = self.run("xprop", "-root", name, check=False)
        match = re.search(r'= "(.*)"', text)
        return match.group(1) if match else None

    def root_has_property(self, name):
        text = self.run("xprop", "-root", name, check=False)
        return "=" in text or "window id #" in text

    def screen_size(self):
        info = self.window_info("root")
        return info.width, info.height

    def window_info(self, window):
        target = ["-root"] if window == "root" else ["-id", str(window)]
        return WindowInfo(self.run("xwininfo", *target))

    def property_text(self, window, name):
        return self.run("xprop", "-id", str(window), name, check=False)

    def frame_extents(self, window):
        """The window manager's frame around the client: left, right, top, bottom."""
        text = self.property_text(window, "_NET_FRAME_EXTENTS")
        match = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", text)
        return tuple(int(n) for n in match.groups()) if match else None

    def net_wm_state(self, window):
        text = self.property_text(window, "_NET_WM_STATE")
        return set(re.findall(r"_NET_WM_STATE_\w+", text))

    def icccm_state(self, window):
        """Normal, Iconic or Withdrawn, as the window manager set WM_STATE (None before it did)."""
        match = re.search(r"window state:\s*(\w+)", self.property_text(window, "WM_STATE"))
        return match.group(1) if match else None

    def focused_window(self):
        return int(self.run("xdotool", "getwindowfocus", "-f").strip() or 0)

    def windows_of(self, pid, name_pattern=".*", visible_only=False):
        """The client windows of a process whose title matches the extended regular expression."""
        args = ["xdotool", "search", "--all"]
        if visible_only:
            args.append("--onlyvisible")
        args += ["--pid", str(pid), "--name", name_pattern]
        return [int(line) for line in self.run(*args, check=False).split()]

    # Input through XTEST

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "40", *keys)

    def type(self, text):
        # From standard input, so that a text such as "-7" is not taken for an option.
        self.run("xdotool", "type", "--delay", "40", "--file", "-", input=text.encode())

    def pointer(self):
        text = self.run("xdotool", "getmouselocation", "--shell")
        values = dict(line.split("=", 1) for line in text.split())
        return int(values["X"]), int(values["Y"])

    def move_pointer(self, x, y):
        # Not --sync: that waits for a motion, and there is none when the pointer is there already.
        self.run("xdotool", "mousemove", str(x), str(y))
        wait_for(lambda: self.pointer() == (x, y), f"the pointer at {x},{y}")

    def click_at(self, x, y, button=1):
        self.move_pointer(x, y)
        self.run("xdotool", "click", str(button))

    # The window manager

    def frame_of(self, window):
        """The window manager's frame window around a client window."""
        text = self.run("xwininfo", "-children", "-id", str(window))
        return int(re.search(r"Parent window id: (0x[0-9a-f]+)", text).group(1), 16)

    def close_box_centre(self, window):
        """Where the close box of the window's title bar is: the rightmost of the square buttons
        that the frame holds above the client area (openbox puts it there)."""
        client = self.window_info(window)
        tree = self.run("xwininfo", "-tree", "-id", str(self.frame_of(window)))
        buttons = []
        for match in re.finditer(r"\s(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+)", tree):
            width, height, x, y = (int(n) for n in match.groups())
            if width == height and 8 <= width <= 40 and y + height <= client.y:
                buttons.append((x, y, width))
        if not buttons:
            raise AssertionError(f"no title bar buttons found in the frame:\n{tree}")
        x, y, size = max(buttons)
        return x + size // 2, y + size // 2

    def close_through_window_manager(self, window):
        """What a taskbar's close entry does: a _NET_CLOSE_WINDOW request to the window manager."""
        self.run("wmctrl", "-i", "-c", hex(window))

    def activate(self, window):
        self.run("wmctrl", "-i", "-a", hex(window))

    # The clipboard

    def offer_clipboard(self, data, selection="clipboard"):
        """Makes an xclip process own the clipboard (or the primary selection) with data (bytes)
        as UTF-8 text; the process serves it until it is ended."""
        process = self.processes.start(
            ["xclip", "-quiet", "-selection", selection, "-target", "UTF8_STRING", "-in"],
            env=self.env,
            stdin=subprocess.PIPE,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        process.stdin.write(data)
        process.stdin.close()
        wait_for(lambda: self.clipboard(selection) == data, f"xclip to own the {selection}")
        return process

    def selection_owner(self, name):
        """The window that owns the selection of that name (such as CLIPBOARD_MANAGER), or 0."""
        xlib = ctypes.CDLL("libX11.so.6")
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XInternAtom.restype = ctypes.c_ulong
        xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        xlib.XGetSelectionOwner.restype = ctypes.c_ulong
        xlib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        display = xlib.XOpenDisplay(self.env["DISPLAY"].encode())
        if not display:
            raise AssertionError(f"cannot open the display {self.env['DISPLAY']}")
        try:
            return xlib.XGetSelectionOwner(display, xlib.XInternAtom(display, name.encode(), 0))
        finally:
            xlib.XCloseDisplay(display)

    def clipboard(self, selection="clipboard"):
        """The clipboard's text as the bytes its owner hands out (None while nobody owns it)."""
        result = subprocess.run(
            ["xclip", "-selection", selection, "-target", "UTF8_STRING", "-out"],
            env=self.env,
            capture_output=True,
            timeout=30,
        )
        return result.stdout if result.returncode == 0 else None

    # Pictures

    def screenshot(self, path, window="root"):
        self.run("import", "-window", str(window), str(path))

    def window_ppm(self, window):
        """A window's client area as a binary PPM (None while it cannot be read)."""
        result = subprocess.run(["import", "-window", str(window), "ppm:-"], env=self.env,
                                capture_output=True, timeout=30)
        return result.stdout if result.returncode == 0 else None

    def screen_rgb(self):
        """The whole screen as bytes of 8-bit red, green and blue, row by row. Raw, since writing
        a PNG of a dithered screen takes ImageMagick seconds."""
        result = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                                env=self.env, capture_output=True, timeout=30)
        if result.returncode != 0:
            raise AssertionError(
                f"import failed ({result.returncode}): "
                f"{result.stderr.decode(errors='replace').strip()}")
        return result.stdout

