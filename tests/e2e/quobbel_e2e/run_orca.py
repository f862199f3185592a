# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs Debian's Orca as /usr/bin/orca does, with two differences for a test desktop:

- Everything Orca speaks is also written to SPEECH_LOG, one JSON string per utterance and line,
  as it is handed to the speech server, and every line it puts on the braille display to
  BRAILLE_LOG in the same way. They are Orca's own records of its output: the loggers "speech"
  and "braille" that Orca keeps for its regression tests.
- Orca's debug output, the record of what it took in and when (each key, each event it queued
  and took from its queue, and what it made of it), goes to DEBUG_LOG at Orca's level "info",
  written line by line so that it can be read as it grows; /usr/bin/orca --debug-file writes it
  at every level, and in blocks.
- It starts although the desktop of another test may run an Orca of the same user: /usr/bin/orca
  refuses to start while any process of the user is called "orca", which keeps two screen readers
  from speaking in one session; each test desktop is a session of its own.

    run_orca.py SPEECH_LOG BRAILLE_LOG DEBUG_LOG [Orca's own arguments]
"""

import json
import logging
import sys
import types
from pathlib import Path

from orca import debug

ORCA = "/usr/bin/orca"


class JsonLines(logging.Handler):
    def __init__(self, path):
        super().__init__()
        self._file = open(path, "a", encoding="utf-8")

    def emit(self, record):
        self._file.write(json.dumps(record.getMessage()) + "\n")
        self._file.flush()


def main():
    speech_log = sys.argv.pop(1)
    braille_log = sys.argv.pop(1)
    debug_log = sys.argv.pop(1)
    logging.getLogger("speech").addHandler(JsonLines(speech_log))
    logging.getLogger("braille").addHandler(JsonLines(braille_log))
    debug.debugLevel = debug.LEVEL_INFO
    # The start and end of its work on each event it takes from its queue.
    debug.eventDebugLevel = debug.LEVEL_INFO
    debug.debugFile = open(debug_log, "w", encoding="utf-8", buffering=1)

    command = types.ModuleType("orca_command")
    command.__file__ = ORCA
    exec(compile(Path(ORCA).read_text(encoding="utf-8"), ORCA, "exec"), command.__dict__)
    command.otherOrcas = lambda: []
    sys.argv[0] = ORCA
    return command.main()


if __name__ == "__main__":
    sys.exit(main())
