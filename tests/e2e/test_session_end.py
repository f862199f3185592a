# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""SIGTERM and SIGHUP, as a logout or a closed terminal sends them, and SIGINT, as Ctrl+C in the
terminal that started it sends it, end the program as closing its window does: with exit code 0,
and what it put on the clipboard handed over to the session's clipboard manager, so that other
programs can still paste it once the game is gone. The manager is Xfce's (xfsettingsd), which
takes over the clipboard of a program that asks it to at its end (the CLIPBOARD_MANAGER protocol,
SAVE_TARGETS), as Qt does."""

import os
import signal
import subprocess
import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import caption_pattern
from quobbel_e2e.waiting import wait_for, wait_until_equal
from test_information import CAPTION as INFORMATION_CAPTION
from test_information import COPIED

SIGNALS = {"SIGTERM": signal.SIGTERM, "SIGHUP": signal.SIGHUP, "SIGINT": signal.SIGINT}


class SessionEndTest(GameTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        with open(cls.desktop.folder / "clipboard-manager.log", "wb") as log:
            cls.desktop.processes.start(
                ["xfsettingsd", "--disable-wm-check", "--sm-client-disable"],
                env=cls.desktop.env, stdin=subprocess.DEVNULL, stdout=log, stderr=log)
        wait_for(lambda: cls.x.selection_owner("CLIPBOARD_MANAGER"), "the clipboard manager")

    def copy_the_information_text(self, game):
        game.x.key("alt+i")
        dialog = wait_for(lambda: self.x.windows_of(game.pid, caption_pattern(INFORMATION_CAPTION),
                                                    True), "the information dialog")[0]
        wait_for(lambda: self.x.focused_window() == dialog, "the dialog to have the focus")
        self.x.key("ctrl+c")
        wait_until_equal(self.x.clipboard, COPIED, "the dialog's text on the clipboard")

    def test_each_signal_ends_the_program_as_a_close_and_the_copied_text_stays(self):
        for name, number in SIGNALS.items():
            with self.subTest(name):
                # Nothing on the clipboard from before.
                self.desktop.processes.end(self.x.offer_clipboard(b"vorher"))
                game = self.start_and_show()
                self.copy_the_information_text(game)
                os.kill(game.pid, number)
                self.assertEqual(game.wait_for_exit(), 0)
                self.assertEqual(game.output(), "")
                wait_until_equal(self.x.clipboard, COPIED, "the copied text after the program")


if __name__ == "__main__":
    unittest.main(verbosity=2)
