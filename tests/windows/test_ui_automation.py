# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the game hands to UI Automation, which Windows' screen readers (Narrator, NVDA) read.
Wine 8 has no UI Automation client, so a stand-in for UI Automation Core of the tests' own
(UiaCoreRecorder.cpp) takes Wine's place for the game: it says that a client listens and records
each call. The window probe asks the main window for its UI Automation root as a client does,
and the game is played with real X input."""

import sys
import unittest

from uia_game import RecordedGameTest
from wine_desktop import E2E

sys.path.insert(0, str(E2E))
from quobbel_e2e.game import TOO_LARGE, TOO_SMALL  # noqa: E402
from quobbel_e2e.waiting import wait_for, wait_until_equal  # noqa: E402
from test_information import CAPTION as INFORMATION, LINES  # noqa: E402

TITLE = "pquobbel1"
NOT_A_NUMBER = "'abc' ist kein gültiger Integerwert."
# The information dialog's text as the program holds it, its lines parted by carriage returns.
INFORMATION_TEXT = "\r".join(LINES)
# UIAutomationCoreApi.h and UIAutomationClient.h.
NOTIFICATION_KIND_OTHER = 4
NOTIFICATION_PROCESSING_IMPORTANT_MOST_RECENT = 1
UIA_AUTOMATION_FOCUS_CHANGED_EVENT_ID = 20005
UIA_BUTTON_CONTROL_TYPE_ID = 50000


class UiAutomationTest(RecordedGameTest):
    portable = "ui-automation"

    def notifications(self):
        return [r for r in self.records() if r["call"] == "UiaRaiseNotificationEvent"]

    def test_each_answer_and_each_message_is_one_notification(self):
        process = self.start_with_a_client()

        # 0 is too small and 999 too large whatever the secret; the same answer again is said
        # again, and a new round, which empties the panel, says nothing.
        spoken = []
        for guess, answer in (("0", TOO_SMALL), ("999", TOO_LARGE), ("999", TOO_LARGE)):
            self.guess(guess)
            spoken.append(answer)
            wait_until_equal(self.spoken, spoken, f"the answer to {guess} spoken")
        self.x.key("alt+n")

        # The error box: its message as it opens, then the focus on its button.
        self.guess("abc")
        error_box = self.wine.wait_for_window(TITLE)
        spoken.append(NOT_A_NUMBER)
        wait_until_equal(self.spoken, spoken, "the error box's message spoken")
        self.assertEqual(self.notifications()[-1]["name"], TITLE)
        self.wine.wait_for_focus(error_box)
        wait_for(lambda: self.focus_after_last_notification() == ("OK",
                                                                   UIA_BUTTON_CONTROL_TYPE_ID),
                 "the focus on the error box's button told to UI Automation")
        self.x.key("Return")
        self.wine.wait_until_gone(TITLE)

        self.x.key("alt+i")
        dialog = self.wine.wait_for_window(INFORMATION)
        spoken.append(INFORMATION_TEXT)
        wait_until_equal(self.spoken, spoken, "the information dialog's text spoken")
        self.assertEqual(self.notifications()[-1]["name"], INFORMATION)
        self.wine.wait_for_focus(dialog)
        self.x.key("Escape")
        self.wine.wait_until_gone(INFORMATION)

        self.x.key("alt+s")
        self.assertEqual(process.wait(timeout=60), 0)
        # Once each, in order, with nothing in between (the new round said nothing), and all as
        # notifications a screen reader speaks at once, the latest first.
        self.assertEqual(self.spoken(), spoken)
        for notification in self.notifications():
            self.assertEqual((notification["kind"], notification["processing"]),
                             (NOTIFICATION_KIND_OTHER,
                              NOTIFICATION_PROCESSING_IMPORTANT_MOST_RECENT), notification)

    def focus_after_last_notification(self):
        records = self.records()
        last = max(i for i, r in enumerate(records) if r["call"] == "UiaRaiseNotificationEvent")
        focused = [(r["name"], r.get("control")) for r in records[last:]
                   if r["call"] == "UiaRaiseAutomationEvent"
                   and r["event"] == UIA_AUTOMATION_FOCUS_CHANGED_EVENT_ID]
        return focused[-1] if focused else None


if __name__ == "__main__":
    unittest.main()
