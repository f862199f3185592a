# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""QUOBBEL_XVFB_DISPLAY names the display that the desktop tests' Xvfb and scripts/xvfb-session.sh
take, so that a session can be reached from outside; what runs inside picks its own again."""

import os
import random
import subprocess
import unittest
from pathlib import Path
from unittest import mock

from quobbel_e2e.desktop import DISPLAY_VARIABLE, Desktop

SESSION = Path(__file__).resolve().parents[2] / "scripts" / "xvfb-session.sh"


def unused_display_number():
    """A display number no X server of this machine holds now. Xvfb's own choice of a free one
    starts at 0, so a number far above that is not taken by another test in the meantime."""
    while True:
        number = random.randrange(3000, 9000)
        held = (Path(f"/tmp/.X{number}-lock"), Path(f"/tmp/.X11-unix/X{number}"))
        if not any(path.exists() for path in held):
            return number


def session(command, value, timeout=60):
    """Runs `command` (a bash script) in scripts/xvfb-session.sh with QUOBBEL_XVFB_DISPLAY=value."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env[DISPLAY_VARIABLE] = value
    return subprocess.run(["bash", str(SESSION), "bash", "-c", command], env=env,
                          stdin=subprocess.DEVNULL, capture_output=True, text=True,
                          timeout=timeout)


# Inside the session: its display, whether the variable reached the command, and the display of a
# session started inside it.
REPORT = (f'echo "$DISPLAY ${{{DISPLAY_VARIABLE}-unset}}"; '
          f'bash "{SESSION}" bash -c \'echo "$DISPLAY"\'')


class DisplayNumberTest(unittest.TestCase):
    def test_the_session_script_takes_the_display_asked_for(self):
        for form in ("{}", ":{}"):
            with self.subTest(form=form):
                number = unused_display_number()
                done = session(REPORT, form.format(number))
                self.assertEqual(done.returncode, 0, done.stderr)
                lines = done.stdout.split()
                self.assertEqual(lines[:2], [f":{number}", "unset"], done.stdout)
                self.assertRegex(lines[2], r"^:\d+$")
                self.assertNotEqual(lines[2], f":{number}")

    def test_the_session_script_refuses_what_it_cannot_take(self):
        done = session("true", "zwei")
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("is no display number", done.stderr)

    def test_the_desktop_takes_the_display_asked_for_and_keeps_it_from_its_programs(self):
        number = unused_display_number()
        with mock.patch.dict(os.environ, {DISPLAY_VARIABLE: f":{number}"}):
            desktop = Desktop()
        try:
            self.assertEqual(desktop.display, f":{number}")
            self.assertNotIn(DISPLAY_VARIABLE, desktop.env)
            # The X server answers on that number, for a client that knows only the number.
            root = subprocess.run(["xprop", "-display", f":{number}", "-root",
                                   "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True,
                                  timeout=30)
            self.assertIn("window id", root.stdout)
            # A session asked for the same display does not start beside it, and says why.
            done = session("true", str(number))
            self.assertNotEqual(done.returncode, 0)
            self.assertIn(f"Xvfb did not start on :{number}", done.stderr)
        finally:
            desktop.stop()


if __name__ == "__main__":
    unittest.main()
