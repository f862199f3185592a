# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Tests that play the portable game with the tests' stand-in for UI Automation Core in Wine's
place (UiaCoreRecorder.cpp), each test with a log of its own of what the game hands to it."""

import sys

from wine_desktop import CAPTION, E2E, PortableGameTest, required, uia_records, uia_spoken

sys.path.insert(0, str(E2E))
from quobbel_e2e.waiting import wait_for  # noqa: E402

# UIAutomationCoreApi.h: the object id of WM_GETOBJECT that asks for UI Automation's root.
UIA_ROOT_OBJECT_ID = -25


class RecordedGameTest(PortableGameTest):
    """The portable game played with the recorder in place."""

    portable = None

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.addClassCleanup(cls.wine.install_uia_core_recorder())

    def setUp(self):
        self.log = self.wine.desktop.folder / f"uia-{self.id().rsplit('.', 1)[-1]}.jsonl"

    def records(self):
        return uia_records(self.log)

    def spoken(self):
        return uia_spoken(self.log)

    def start_with_a_client(self):
        """Starts the game and asks its main window for UI Automation's root as a client does:
        Qt tells UI Automation nothing before a client has asked for a window."""
        process, window = self.wine.start_game(self, self.program,
                                               env=self.wine.uia_recorder_env(self.log))
        answer = self.wine.output(required("QUOBBEL_WINDOW_PROBE"), "--uia-request", CAPTION)
        self.assertEqual(answer.split(), ["found=1", "answered=1"])
        wait_for(lambda: [r for r in self.records()
                          if r["call"] == "UiaReturnRawElementProvider"
                          and r["lparam"] == UIA_ROOT_OBJECT_ID and r["name"] == CAPTION],
                 "the main window's root handed to UI Automation")
        return process

    def guess(self, text):
        self.x.key("End", "BackSpace", "BackSpace", "BackSpace")
        self.x.type(text)
        self.x.key("Return")
