#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs a command and watches every X display that appears while it runs; fails if one that the
command (or anything it started) opened lies outside a range of display numbers.

    scripts/watch-x-displays.py FIRST-LAST COMMAND [ARGUMENTS...]

E.g. two runs of the desktop tests side by side, each kept to its own range, watched as one:

    scripts/watch-x-displays.py 400-499 bash -c '
        (QUOBBEL_DISPLAYS=400-449 ctest --preset dev -L e2e -j4) &
        (cd ../other-clone && QUOBBEL_DISPLAYS=450-499 ctest --preset dev -L e2e -j4) &
        wait -n && wait -n'

A display appears with its socket file (/tmp/.X11-unix/XN), its abstract socket or its lock file
(/tmp/.XN-lock). A display belongs to the command when the process that listens on its socket
descends from it; the watcher adopts the command's orphans, so that
descent holds for servers whose parent has gone. Displays of other processes on the machine are
listed, not counted. Exits 1 if a display of the command's lies outside the range, else with the
command's exit status."""

import ctypes
import os
import re
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))

from quobbel_e2e.displays import display_range  # noqa: E402

PR_SET_CHILD_SUBREAPER = 36


def usage(file=sys.stdout):
    print(__doc__.split("A display appears")[0].rstrip(), file=file)


def displays_now():
    found = set()
    for path in Path("/tmp").glob(".X*-lock"):
        match = re.fullmatch(r"\.X(\d+)-lock", path.name)
        if match:
            found.add(int(match.group(1)))
    for path in Path("/tmp/.X11-unix").glob("X*"):
        if path.name[1:].isdigit():
            found.add(int(path.name[1:]))
    try:
        found.update(int(n) for n in
                     re.findall(r" @/tmp/\.X11-unix/X(\d+)$", Path("/proc/net/unix").read_text(),
                                re.M))
    except OSError:
        pass
    return found


def owner(number):
    """The process that listens on the display's socket (or that its lock file names), or
    None."""
    try:
        table = Path("/proc/net/unix").read_text().splitlines()[1:]
    except OSError:
        table = []
    inodes = set()
    for line in table:
        fields = line.split()
        if len(fields) >= 8 and fields[7].lstrip("@") == f"/tmp/.X11-unix/X{number}":
            inodes.add(f"socket:[{fields[6]}]")
    for fd_folder in Path("/proc").glob("[0-9]*/fd"):
        try:
            for fd in fd_folder.iterdir():
                if os.readlink(fd) in inodes:
                    return int(fd_folder.parent.name)
        except OSError:
            continue
    try:
        return int(Path(f"/tmp/.X{number}-lock").read_text().strip())
    except (OSError, ValueError):
        return None


def descends_from(pid, ancestor):
    while pid and pid > 1:
        if pid == ancestor:
            return True
        try:
            stat = Path(f"/proc/{pid}/stat").read_text()
        except OSError:
            return False
        pid = int(stat.rsplit(")", 1)[1].split()[1])
    return False


def reap_orphans(command_pid):
    """Reaps the adopted processes that have ended, but not the command: Popen reaps that."""
    while True:
        try:
            ended = os.waitid(os.P_ALL, 0, os.WEXITED | os.WNOHANG | os.WNOWAIT)
        except ChildProcessError:
            return
        if ended is None or ended.si_pid == command_pid:
            return
        os.waitpid(ended.si_pid, 0)


def main(arguments):
    if arguments[:1] in (["-h"], ["--help"]):
        usage()
        return 0
    try:
        allowed = display_range(arguments[0]) if len(arguments) >= 2 else None
    except ValueError as error:
        print(f"watch-x-displays: {error}", file=sys.stderr)
        allowed = None
    if allowed is None:
        usage(sys.stderr)
        return 2

    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    before = displays_now()
    command = subprocess.Popen(arguments[1:])
    seen = {}  # number: (owner pid or None, whether the owner descends from the command)
    while True:
        ended = command.poll() is not None
        for number in displays_now() - before:
            if number not in seen or seen[number][0] is None:
                pid = owner(number)
                seen[number] = (pid, pid is not None and descends_from(pid, command.pid))
        reap_orphans(command.pid)
        if ended:
            break
        time.sleep(0.02)

    ours = sorted(n for n, (_, mine) in seen.items() if mine)
    others = sorted(n for n, (owner, mine) in seen.items() if owner is not None and not mine)
    unknown = sorted(n for n, (owner, _) in seen.items() if owner is None)
    outside = [n for n in ours if n not in allowed]
    print(f"watch-x-displays: the command's displays: {ours or 'none'}")
    if others:
        print(f"watch-x-displays: other processes' displays meanwhile (not counted): {others}")
    if unknown:
        print(f"watch-x-displays: displays gone before their owner was read: {unknown}")
    if outside:
        print(f"watch-x-displays: FAIL: outside {arguments[0]}: {outside}", file=sys.stderr)
        return 1
    return command.returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
