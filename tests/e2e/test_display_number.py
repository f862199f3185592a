# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""QUOBBEL_XVFB_DISPLAY names the display that the desktop tests' Xvfb and scripts/xvfb-session.sh
take, so that a session can be reached from outside; what runs inside picks its own again.
QUOBBEL_DISPLAYS keeps both, and what runs inside, to a range of display numbers."""

import os
import subprocess
import unittest
from pathlib import Path
from unittest import mock

from quobbel_e2e import displays
from quobbel_e2e.desktop import DISPLAY_VARIABLE, Desktop

SESSION = Path(__file__).resolve().parents[2] / "scripts" / "xvfb-session.sh"


def unused_display_number():
    number = displays.unused_display_number()
    if number is None:
        raise AssertionError(f"every display of {displays.RANGE_VARIABLE} is held")
    return number


def unused_display_pair():
    """Two neighbouring display numbers that no X server holds now, inside QUOBBEL_DISPLAYS where
    that is set."""
    allowed = displays.display_range() or range(0, 1 << 16)
    for _ in range(1000):
        number = unused_display_number()
        if number + 1 in allowed and not displays.held(number + 1):
            return number
    raise AssertionError(f"no two neighbouring displays of {displays.RANGE_VARIABLE} are free")


def session(command, value=None, timeout=60, **variables):
    """Runs `command` (a bash script) in scripts/xvfb-session.sh with QUOBBEL_XVFB_DISPLAY=value
    (unset if None) and the variables given."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", DISPLAY_VARIABLE)}
    if value is not None:
        env[DISPLAY_VARIABLE] = value
    env.update(variables)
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
            self.assertIn(f"display :{number} is taken", done.stderr)
        finally:
            desktop.stop()


# Values of QUOBBEL_DISPLAYS that are no range, and what is said about each.
BAD_RANGES = (
    ("abc", "is no range of display numbers"),
    ("400", "is no range of display numbers"),
    ("400-", "is no range of display numbers"),
    ("-449", "is no range of display numbers"),
    ("4-5-6", "is no range of display numbers"),
    (" 4-5", "is no range of display numbers"),
    ("\u0664-\u0665", "is no range of display numbers"),
    ("9-3", "starts above its end"),
)


class DisplayRangeTest(unittest.TestCase):
    def test_a_range_names_its_numbers_both_ends_included(self):
        for value, numbers in (("7-7", [7]), ("400-403", [400, 401, 402, 403]),
                               ("0098-0100", [98, 99, 100]), ("", None)):
            with self.subTest(value=value):
                found = displays.display_range(value)
                self.assertEqual(None if found is None else list(found), numbers)

    def test_what_is_no_range_is_refused_with_the_reason(self):
        for value, reason in BAD_RANGES:
            with self.subTest(value=value):
                with self.assertRaises(ValueError) as raised:
                    displays.display_range(value)
                self.assertIn(reason, str(raised.exception))
                self.assertIn(repr(value), str(raised.exception))
                done = session("true", **{displays.RANGE_VARIABLE: value})
                self.assertNotEqual(done.returncode, 0)
                self.assertIn(f"{displays.RANGE_VARIABLE}='{value}' {reason}", done.stderr)

    def test_sessions_and_desktops_stay_inside_the_range_and_share_no_display(self):
        first = unused_display_pair()
        pair = f"{first}-{first + 1}"
        with mock.patch.dict(os.environ, {displays.RANGE_VARIABLE: pair}):
            desktop = Desktop()
        try:
            taken = int(desktop.display.removeprefix(":"))
            self.assertIn(taken, (first, first + 1))
            # The desktop's programs are kept to the range too.
            self.assertEqual(desktop.env.get(displays.RANGE_VARIABLE), pair)

            # Beside it in the same range: the other number, and a session inside that finds
            # none left. Another test may have taken the other number meanwhile; then the
            # session finds none either.
            command = (f'echo "$DISPLAY ${displays.RANGE_VARIABLE}"; '
                       f'bash "{SESSION}" true 2>&1 | grep -o "no free display in [^ ]*"')
            done = session(command, **{displays.RANGE_VARIABLE: pair})
            if done.returncode == 0:
                outer, seen = done.stdout.split("\n")[0].split()
                self.assertEqual((outer, seen), (f":{first + first + 1 - taken}", pair))
                self.assertIn(f"no free display in {displays.RANGE_VARIABLE}={pair}",
                              done.stdout)
            else:
                self.assertIn(f"no free display in {displays.RANGE_VARIABLE}={pair}",
                              done.stderr)

            # A range of the desktop's number alone has none free.
            done = session("true", **{displays.RANGE_VARIABLE: f"{taken}-{taken}"})
            self.assertNotEqual(done.returncode, 0)
            self.assertIn(f"no free display in {displays.RANGE_VARIABLE}={taken}-{taken}",
                          done.stderr)
            # A display asked for outside the range is refused.
            done = session("true", str(first + 2), **{displays.RANGE_VARIABLE: pair})
            self.assertNotEqual(done.returncode, 0)
            self.assertIn(f"lies outside {displays.RANGE_VARIABLE}={pair}", done.stderr)
        finally:
            desktop.stop()


if __name__ == "__main__":
    unittest.main()
