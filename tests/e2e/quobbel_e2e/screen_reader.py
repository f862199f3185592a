# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Debian's screen reader Orca on a test desktop, run as a blind player runs it: started before
the game, speaking through speech-dispatcher and espeak-ng, here into libao's null driver, which
plays nothing. What Orca spoke and what it put on the braille display are read from its own
records of its output (see run_orca.py).

Orca speaks English here (the C locale), so that its own words ("frame", "selected") are the
same on every machine; the program's texts are its own either way."""

import json
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from .waiting import DEFAULT_TIMEOUT, wait_for

# Orca says this once it is up and listening.
ORCA_IS_ON = "Screen reader on."

# One record of Orca's speech log: the utterance in quotes, then what Orca notes about the voice.
_RECORD = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\S+)?(?: ?\{.*\})?", re.S)
# One record of Orca's braille log that holds a whole line (the next record is the part of it
# that fits on the display).
_BRAILLE_LINE = re.compile(r"BRAILLE LINE:  '(.*)'", re.S)

# The last lines of Orca's debug output that a failed wait shows: what it did last.
_DEBUG_LINES_SHOWN = 60

_LOCALE_SETTINGS = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LC_CTYPE")


def announce_no_screen_reader(desktop):
    """Has the accessibility bus say that no screen reader runs, as in a session where none has
    run yet (a screen reader that ran before on this desktop may have left it saying so)."""
    bus = ["--session", "--dest=org.a11y.Bus", "/org/a11y/bus"]
    property_ = ["string:org.a11y.Status", "string:ScreenReaderEnabled"]
    subprocess.run(["dbus-send", *bus, "--type=method_call", "--print-reply",
                    "org.freedesktop.DBus.Properties.Set", *property_, "variant:boolean:false"],
                   env=desktop.env, check=True, stdout=subprocess.DEVNULL)
    reply = subprocess.run(["dbus-send", *bus, "--type=method_call", "--print-reply",
                            "org.freedesktop.DBus.Properties.Get", *property_],
                           env=desktop.env, check=True, capture_output=True, text=True).stdout
    if "boolean false" not in reply:
        raise AssertionError(f"the accessibility bus still says a screen reader runs: {reply}")


class ScreenReader:
    """One Orca session with its own speech server, ended with the desktop. Settings, if given,
    are those of Orca's default profile that differ from Orca's defaults (names as in Orca's
    settings module, such as enableEchoByCharacter)."""

    def __init__(self, desktop, settings=None):
        for program in ("orca", "speech-dispatcher"):
            if shutil.which(program) is None:
                raise AssertionError(
                    f"{program} is missing: the screen reader tests need Debian's orca, "
                    "speech-dispatcher and espeak-ng (scripts/setup.sh test)"
                )
        self._desktop = desktop
        # A fresh profile for each: preferences, speech server settings and speech log.
        self._folder = Path(tempfile.mkdtemp(prefix="screen-reader-", dir=desktop.folder))
        self._speech = _OrcaLog(self._folder / "speech.jsonl", _RECORD)
        self._braille = _OrcaLog(self._folder / "braille.jsonl", _BRAILLE_LINE)
        self._debug = _DebugLog(self._folder / "debug.out")

        env = {k: v for k, v in desktop.env.items() if k not in _LOCALE_SETTINGS}
        env["LANG"] = "C.UTF-8"
        self._server = self._start_speech_server(env)
        self._start_orca(env, settings or {})
        self.wait_for(lambda said: said == ORCA_IS_ON, "Orca to say that it is on", since=0,
                      timeout=90)

    def _start_speech_server(self, env):
        # The espeak-ng voice, with Debian's settings for it, into libao's null driver.
        config = self._folder / "speech-dispatcher"
        config.mkdir()
        (config / "modules").symlink_to("/etc/speech-dispatcher/modules")
        (config / "speechd.conf").write_text(
            'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
            "DefaultModule espeak-ng\n"
            'AudioOutputMethod "libao"\n'
        )
        Path(env["HOME"], ".libao").write_text("default_driver=null\n")
        # Where Orca's speech client looks for the server on this desktop.
        socket = Path(env["XDG_RUNTIME_DIR"]) / "speech-dispatcher" / "speechd.sock"
        socket.parent.mkdir(exist_ok=True)
        # A server of an earlier screen reader on this desktop may have left its socket.
        socket.unlink(missing_ok=True)
        with open(self._folder / "speech-dispatcher.log", "wb") as log:
            server = self._desktop.processes.start(
                ["speech-dispatcher", "--run-single", "--timeout", "0",
                 "--config-dir", str(config), "--socket-path", str(socket),
                 "--log-dir", str(self._folder)],
                env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
            )

        def listening():
            if server.poll() is not None:
                raise AssertionError(f"speech-dispatcher ended at start; {self._desktop.logs()}")
            return socket.exists()

        wait_for(listening, "speech-dispatcher to listen", timeout=60)
        return server

    def _start_orca(self, env, settings):
        preferences = self._folder / "orca"
        preferences.mkdir()
        if settings:
            # Orca's file of preferences in the form its settings dialog writes, holding only
            # what differs from its defaults.
            profile = {"profile": ["Default", "default"], **settings}
            (preferences / "user-settings.conf").write_text(json.dumps(
                {"general": {}, "pronunciations": {}, "keybindings": {},
                 "profiles": {"default": profile}}), encoding="utf-8")
        with open(self._folder / "orca.log", "wb") as log:
            self._orca = self._desktop.processes.start(
                [sys.executable, str(Path(__file__).with_name("run_orca.py")),
                 str(self._speech.path), str(self._braille.path), str(self._debug.path),
                 "--user-prefs", str(preferences)],
                env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
            )

    def stop(self):
        """Ends Orca and its speech server; the desktop goes on."""
        self._desktop.processes.end(self._orca)
        self._desktop.processes.end(self._server)

    def spoken(self):
        """Every utterance Orca has handed to the speech server so far, in order, without the
        blanks around it (Orca speaks a key as "return " with one)."""
        return [utterance.strip() for utterance in self._speech.records()]

    def brailled(self):
        """Every line Orca has put on the braille display so far, in order, as it wrote it (a
        line Orca's braille for a text field ends in " $l")."""
        return self._braille.records()

    def debug_output(self):
        """Every line of Orca's debug output so far, in order (see run_orca.py)."""
        return self._debug.records()

    def mark(self):
        """Where the next utterance will be in spoken()."""
        return len(self.spoken())

    def braille_mark(self):
        """Where the next braille line will be in brailled()."""
        return len(self.brailled())

    def debug_mark(self):
        """Where the next line will be in debug_output()."""
        return len(self.debug_output())

    def wait_for(self, matches, what, since, timeout=DEFAULT_TIMEOUT):
        """Waits until Orca has said something that matches (an utterance at or after since);
        returns where the first such utterance is in spoken()."""
        return self._wait(self.spoken, "said", matches, what, since, timeout)

    def wait_for_braille(self, matches, what, since, timeout=DEFAULT_TIMEOUT):
        """Waits until Orca has put a line on the braille display that matches (at or after
        since); returns where the first such line is in brailled()."""
        return self._wait(self.brailled, "brailled", matches, what, since, timeout)

    def wait_until_taken_in(self, event, source_role, details, since):
        """Waits until Orca has taken an event from its queue and is done with it, as its debug
        output tells (at or after since): Orca names the event as it takes it, by its type, the
        role of its source and its details, detail1, detail2 and data ("1,1,7"), and marks the
        end of its work on an event, one at a time. Returns where that end is in
        debug_output()."""
        taken = re.compile(rf"\S+ - EVENT MANAGER: Dequeued {re.escape(event)} "
                           rf"\[{re.escape(source_role)} \| [^]]*\] \({re.escape(details)}\) "
                           r"from .*")
        what = f"Orca to take {event} ({details}) from its queue"
        position = self._wait(self.debug_output, "wrote", taken.fullmatch, what, since,
                              DEFAULT_TIMEOUT, _DEBUG_LINES_SHOWN)
        done = f"^^^^^ PROCESS OBJECT EVENT {event} ^^^^^"
        return self._wait(self.debug_output, "wrote", lambda line: line == done,
                          f"Orca to be done with {event} ({details})", position + 1,
                          DEFAULT_TIMEOUT, _DEBUG_LINES_SHOWN)

    def _wait(self, records, verb, matches, what, since, timeout, shown=None):
        def found():
            if self._orca.poll() is not None:
                raise AssertionError(f"Orca ended with {self._orca.returncode}; "
                                     f"{self._desktop.logs()}")
            so_far = records()
            return next((i + 1 for i in range(since, len(so_far)) if matches(so_far[i])), None)

        try:
            return wait_for(found, what, timeout) - 1
        except AssertionError as error:
            seen = records()[since:]
            if shown is not None and len(seen) > shown:
                seen = ["...", *seen[-shown:]]
            raise AssertionError(f"{error}; Orca {verb}: {seen!r}") from None

    def wait_to_say(self, utterances, since, what):
        """Waits until Orca has said these utterances in this order, each one whole, other
        utterances between them allowed; returns where the last one is."""
        position = since
        for utterance in utterances:
            position = self.wait_for(lambda said, u=utterance: said == u,
                                     f"{what}: {utterance!r}", position) + 1
        return position - 1


class _OrcaLog:
    """One of Orca's records of its output as run_orca.py writes it, read as it grows: the text of
    each record that matches the pattern."""

    def __init__(self, path, pattern):
        self.path = path
        self.path.touch()
        self._pattern = pattern
        self._read_up_to = 0
        self._records = []

    def records(self):
        with open(self.path, "rb") as log:
            log.seek(self._read_up_to)
            data = log.read()
        complete = data[: data.rfind(b"\n") + 1]
        self._read_up_to += len(complete)
        for line in complete.splitlines():
            record = self._record(line)
            if record is not None:
                self._records.append(record)
        return list(self._records)

    def _record(self, line):
        record = self._pattern.fullmatch(json.loads(line))
        return record.group(1) if record else None


class _DebugLog(_OrcaLog):
    """Orca's debug output, read as it grows: each line whole."""

    def __init__(self, path):
        super().__init__(path, None)

    def _record(self, line):
        return line.decode("utf-8", "replace")
