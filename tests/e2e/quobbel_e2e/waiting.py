# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Waiting by polling: the desktop tests never sleep a fixed time to let something happen."""

import time

# Generous, so that a loaded machine slows the tests down instead of failing them.
DEFAULT_TIMEOUT = 20.0
_INTERVAL = 0.02

# Called on every poll; the accessibility module puts its event pump here.
idle_hooks = []


def pump():
    for hook in idle_hooks:
        hook()


def wait_for(condition, what, timeout=DEFAULT_TIMEOUT):
    """Polls condition() until it returns a true value and returns that value; fails with a
    message naming what was awaited (and the last value seen) when the time runs out."""
    deadline = time.monotonic() + timeout
    last = None
    while True:
        pump()
        last = condition()
        if last:
            return last
        if time.monotonic() >= deadline:
            raise AssertionError(
                f"timed out after {timeout:.0f} s waiting for {what} (last: {last!r})"
            )
        time.sleep(_INTERVAL)


def wait_until_equal(read, expected, what, timeout=DEFAULT_TIMEOUT):
    """Polls read() until it returns expected; the failure message shows the last value read."""
    seen = []

    def matches():
        seen[:] = [read()]
        return seen[0] == expected

    try:
        wait_for(matches, what, timeout)
    except AssertionError:
        raise AssertionError(
            f"timed out after {timeout:.0f} s waiting for {what}: expected {expected!r}, "
            f"last read {seen[0] if seen else None!r}"
        ) from None


def hold_for(condition, what, duration):
    """Checks that condition() stays true for the whole duration (for things that must not
    happen, such as a tooltip coming back); fails as soon as it is false."""
    deadline = time.monotonic() + duration
    while time.monotonic() < deadline:
        pump()
        if not condition():
            raise AssertionError(f"{what} stopped holding")
        time.sleep(_INTERVAL)
