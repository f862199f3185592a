# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game as a separate process on a test desktop, found on the X display and through the
accessibility bridge, and played with real input."""

import os
import re
import subprocess
from pathlib import Path

from .accessibility import Bridge
from .waiting import wait_for, wait_until_equal

CAPTION = "Quobbel (V1.0)"
PROMPT = "Wählen Sie eine Zahl  zwischen 1 und 100:"

RESULT_TOOLTIP = "Das Ergebnis Ihres Tipps!"

TOO_SMALL = "Die Zahl ist zu klein! :-("
TOO_LARGE = "Die Zahl ist zu groß! :-("
RIGHT = "Das ist richtig! :-)"
ANSWERS = (TOO_SMALL, TOO_LARGE, RIGHT)


def game_binary():
    binary = os.environ.get("QUOBBEL_BINARY")
    if not binary:
        raise AssertionError("QUOBBEL_BINARY names no program: run the desktop tests through CTest")
    return Path(binary)


def caption_pattern(caption):
    """The caption as xdotool's --name wants it: an anchored extended regular expression."""
    return "^" + re.sub(r"([][\\.^$*+?(){}|])", r"\\\1", caption) + "$"


class Game:
    """force_accessibility: Qt exposes its widgets on the accessibility bus only when a screen
    reader has said it runs (or when told to by the environment, as the tests do unless a test
    plays as a player does, with a screen reader started first)."""

    def __init__(self, desktop, binary=None, env=None, cwd=None, force_accessibility=True):
        self.desktop = desktop
        self.x = desktop.x
        self.binary = Path(binary) if binary else game_binary()
        self._bridge = Bridge(desktop)
        run_env = dict(desktop.env)
        if force_accessibility:
            run_env.update(QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        # A variable given as None is left out.
        run_env.update(env or {})
        run_env = {name: value for name, value in run_env.items() if value is not None}
        self._log_path = desktop.folder / f"game-{id(self)}.log"
        with open(self._log_path, "wb") as log:
            self.process = desktop.processes.start(
                [str(self.binary)],
                env=run_env,
                cwd=cwd,
                stdin=subprocess.DEVNULL,
                stdout=log,
                stderr=subprocess.STDOUT,
            )
        self.pid = self.process.pid
        self._window = None
        self._tip_window = None

    # The process

    def running(self):
        return self.process.poll() is None

    def wait_for_exit(self, timeout=20.0):
        """The exit code, once the program has ended by itself."""
        wait_for(lambda: not self.running(), "the program to end", timeout)
        return self.process.returncode

    def output(self):
        return self._log_path.read_text(errors="replace")

    def stop(self):
        self.desktop.processes.end(self.process)

    # The main window

    def window(self, caption=CAPTION):
        """The X client window of the main window, once it exists."""
        if self._window is None:
            self._window = wait_for(
                lambda: self._alive_and(self.x.windows_of(self.pid, caption_pattern(caption))),
                f"a window '{caption}' of the program",
            )[0]
        return self._window

    def wait_until_shown(self):
        """Waits until the main window is on the screen, has the focus, and its controls are
        reachable through the accessibility bridge; returns the accessible main window."""
        window = self.window()
        wait_for(lambda: self._alive_and(self.x.window_info(window).viewable), "the window to show")
        wait_for(lambda: self.x.focused_window() == window, "the window to take the focus")
        return self.main_window()

    def application(self):
        return wait_for(
            lambda: self._alive_and(self._bridge.application(self.pid)),
            "the program on the accessibility bus",
        )

    def main_window(self):
        return self.top_level(CAPTION)

    def top_level(self, name):
        """The accessible window with that caption."""

        def find():
            app = self._bridge.application(self.pid)
            if app is None:
                return None
            return next((w for w in app.children if w.name == name), None)

        return wait_for(lambda: self._alive_and(find()), f"the accessible window '{name}'")

    def top_levels(self):
        app = self._bridge.application(self.pid)
        return app.children if app is not None else []

    def _alive_and(self, value):
        if not self.running():
            raise AssertionError(
                f"the program ended with code {self.process.returncode}; output:\n{self.output()}"
            )
        return value

    # Controls of the main window, found the way a screen reader finds them

    def heading(self):
        return self._control(lambda n: n.role == "label" and n.text == CAPTION, "the heading")

    def prompt(self):
        return self._control(lambda n: n.role == "label" and n.name == PROMPT, "the prompt")

    def guess_box(self):
        return self._control(lambda n: n.role in ("text", "entry"), "the guess box")

    def result_panel(self):
        return self._control(lambda n: n.description == RESULT_TOOLTIP, "the result panel")

    def button(self, name):
        return self._control(lambda n: n.role == "push button" and n.name == name, f"button {name}")

    def _control(self, matches, what):
        def find():
            return next((n for n in self.main_window().children if matches(n)), None)

        return wait_for(find, what)

    # Tooltips

    def tooltip_window(self):
        """The X window of the tooltip while one shows, else None."""
        # The tip window is made once and shown again for every tooltip, until the dpi changes.
        if self._tip_window is not None and self._viewable(self._tip_window):
            return self._tip_window
        for window in self.x.windows_of(self.pid, visible_only=True):
            if "_NET_WM_WINDOW_TYPE_TOOLTIP" in self.x.property_text(window, "_NET_WM_WINDOW_TYPE"):
                self._tip_window = window
                return window
        return None

    def _viewable(self, window):
        text = self.x.run("xwininfo", "-id", str(window), check=False)
        return "Map State: IsViewable" in text

    def tooltip_text(self):
        """The text of the tooltip that shows, as a screen reader gets it."""
        tips = [n for n in self.top_levels() if n.role == "tool tip" and "showing" in n.states]
        return tips[0].name if tips else None

    def focused_control(self):
        return next((n for n in self.main_window().children if n.focused), None)

    def client_origin(self):
        info = self.x.window_info(self.window())
        return info.x, info.y

    def place_in_window(self, node):
        """A control's left, top, width and height inside the window's client area."""
        left, top = self.client_origin()
        x, y, width, height = node.extents
        return (x - left, y - top, width, height)

    # Playing

    def wait_for_focus_in_guess_box(self):
        box = self.guess_box()
        wait_for(lambda: box.focused, "the focus in the guess box")
        return box

    def tab_round_to_guess_box(self):
        """Tabs away from the guess box and back, as a player does to replace the guess. Once the
        box has the focus again with its whole text selected, every key sent before has been
        handled."""
        box = self.guess_box()
        self.x.key("shift+Tab", "Tab")

        def back_and_selected():
            text = box.text
            return box.focused and box.selection == ((0, len(text)) if text else None)

        wait_for(back_and_selected, "the focus back in the guess box with its text selected")
        return box

    def guess(self, text, confirm=("Return",)):
        """Types a guess into the guess box (which has the focus and its text selected), confirms
        it with the given keys and returns the result panel's text once the keys are handled."""
        box = self.wait_for_focus_in_guess_box()
        self.x.type(text)
        wait_until_equal(lambda: box.text, text, "the typed guess in the box")
        self.x.key(*confirm)
        self.tab_round_to_guess_box()
        return self.result_panel().text

    def find_secret_by_halving(self, confirms=(("Return",),)):
        """Plays a round to its end by halving the range that is left, confirming the guesses
        with each of confirms in turn; returns the secret and the number of guesses it took.
        The secret stays inside the test: it is never printed."""
        low, high = 1, 100
        guesses = 0
        while True:
            if low > high:
                raise AssertionError(f"the answers contradict each other after {guesses} guesses")
            middle = (low + high) // 2
            answer = self.guess(str(middle), confirms[guesses % len(confirms)])
            guesses += 1
            if answer == RIGHT:
                return middle, guesses
            if answer == TOO_SMALL:
                low = middle + 1
            elif answer == TOO_LARGE:
                high = middle - 1
            else:
                raise AssertionError(f"guess {guesses} got no answer but {answer!r}")
