# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The X display numbers a run may use: QUOBBEL_DISPLAYS (FIRST-LAST, e.g. 400-449) keeps every
X and XWayland display that the tests open to that range, so that two runs on one machine with
disjoint ranges never meet. scripts/xvfb-server.sh reads the same variable for the X servers."""

import os
import random
from pathlib import Path

RANGE_VARIABLE = "QUOBBEL_DISPLAYS"

# Where display numbers are drawn from when no range is set: far above the numbers X servers
# take for themselves from 0 upwards.
_UNCONFINED = range(3000, 9000)


def display_range(value=None):
    """The range of display numbers QUOBBEL_DISPLAYS (or value) names, or None when it is unset
    or empty. A value that is no range FIRST-LAST with FIRST <= LAST is refused with ValueError."""
    if value is None:
        value = os.environ.get(RANGE_VARIABLE, "")
    if not value:
        return None
    first, dash, last = value.partition("-")
    if not (dash and all(p.isascii() and p.isdigit() and len(p) <= 5 for p in (first, last))):
        raise ValueError(f"{RANGE_VARIABLE}={value!r} is no range of display numbers "
                         "(e.g. 400-449)")
    if int(first) > int(last):
        raise ValueError(f"{RANGE_VARIABLE}={value!r} starts above its end (e.g. 400-449)")
    return range(int(first), int(last) + 1)


def held(number):
    """True while an X server holds the display: its lock file, its socket file or its abstract
    socket is there."""
    if Path(f"/tmp/.X{number}-lock").exists() or Path(f"/tmp/.X11-unix/X{number}").exists():
        return True
    try:
        sockets = Path("/proc/net/unix").read_text()
    except OSError:
        return False
    return f" @/tmp/.X11-unix/X{number}\n" in sockets


def unused_display_number():
    """A display number that no X server holds now, drawn at random inside QUOBBEL_DISPLAYS, or
    far above the numbers servers take for themselves when it is unset, so that another test does
    not take it in the meantime. None if every number of the range is held."""
    numbers = list(display_range() or _UNCONFINED)
    random.shuffle(numbers)
    return next((n for n in numbers if not held(n)), None)
