# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Processes that the desktop tests start, each in a process group of its own.

Every group is also handed to a guard process that outlives the test process: should the test
process end without cleaning up (an uncaught error, a signal, a kill by CTest's timeout), the
guard sees its input close and ends every group it still knows.
"""

import os
import signal
import subprocess
import sys
import time

# The guard reads "+PGID" and "-PGID" lines, and "@FOLDER" for a folder to remove at the end;
# at the end of its input it ends the groups left and removes the folders.
_GUARD = r"""
import os, shutil, signal, sys, time
groups, folders = set(), set()
for line in sys.stdin:
    line = line.rstrip("\n")
    if line.startswith("+"):
        groups.add(int(line[1:]))
    elif line.startswith("-"):
        groups.discard(int(line[1:]))
    elif line.startswith("@"):
        folders.add(line[1:])
for sig in (signal.SIGTERM, signal.SIGKILL):
    for group in groups:
        try:
            os.killpg(group, sig)
        except OSError:
            pass
    if groups:
        time.sleep(1)
for folder in folders:
    shutil.rmtree(folder, ignore_errors=True)
"""


class ProcessGroups:
    """Starts processes in groups of their own and ends them again, guarded as described above."""

    def __init__(self):
        self._guard = subprocess.Popen(
            [sys.executable, "-c", _GUARD],
            stdin=subprocess.PIPE,
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
            start_new_session=True,
            text=True,
        )
        self._running = []

    def start(self, args, **popen_args):
        process = subprocess.Popen(args, start_new_session=True, **popen_args)
        self._tell_guard(f"+{process.pid}")
        self._running.append(process)
        return process

    def remove_at_end(self, folder):
        """Has the guard remove the folder when it ends, however the test process ended."""
        self._tell_guard(f"@{folder}")

    def end(self, process, grace=5.0):
        """Ends the process's whole group: TERM, then KILL after the grace time; reaps it.
        For a process that has ended by itself this ends what is left of its group."""
        group = process.pid
        _signal_group(group, signal.SIGTERM)
        try:
            process.wait(timeout=grace)
        except subprocess.TimeoutExpired:
            pass
        # Children may linger after the leader has gone.
        deadline = time.monotonic() + grace
        while _group_exists(group) and time.monotonic() < deadline:
            time.sleep(0.05)
        if _group_exists(group):
            _signal_group(group, signal.SIGKILL)
            deadline = time.monotonic() + grace
            while _group_exists(group) and time.monotonic() < deadline:
                time.sleep(0.05)
        if process.poll() is None:
            process.kill()
            process.wait()
        if not _group_exists(group):
            # Only a group that is gone for good is forgotten, so the guard never signals a
            # group number that has been given to someone else meanwhile.
            self._tell_guard(f"-{group}")
        if process in self._running:
            self._running.remove(process)

    def end_all(self):
        for process in reversed(list(self._running)):
            self.end(process)
        if self._guard.poll() is None:
            self._guard.stdin.close()
            self._guard.wait(timeout=10)

    def _tell_guard(self, line):
        self._guard.stdin.write(line + "\n")
        self._guard.stdin.flush()


def _signal_group(group, sig):
    try:
        os.killpg(group, sig)
    except ProcessLookupError:
        pass


def _group_exists(group):
    try:
        os.killpg(group, 0)
    except ProcessLookupError:
        return False
    # Zombies keep a group alive, but only until their parent reaps them; a zombie whose parent
    # is this process is reaped by the caller's wait().
    return any(_is_live_member(pid, group) for pid in _pids())


def _pids():
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            yield int(entry)


def _is_live_member(pid, group):
    try:
        with open(f"/proc/{pid}/stat", encoding="utf-8", errors="replace") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
    except OSError:
        return False
    state, pgrp = fields[0], int(fields[2])
    return pgrp == group and state not in ("Z", "X")
