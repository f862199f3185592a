# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The guess box's keys under Wine, as Windows sends them: Alt with a letter or a digit that is no
access key comes as a system key with its character (WM_SYSKEYDOWN, WM_SYSCHAR), and types
nothing."""

import sys
import unittest

from wine_desktop import E2E, PortableGameTest

sys.path.insert(0, str(E2E))
from quobbel_e2e.waiting import wait_until_equal  # noqa: E402


class KeysTest(PortableGameTest):
    def start(self):
        return self.wine.start_game(self, self.program)[1]

    def assert_box_holds(self, expected):
        """The guess box's whole text, copied out of it (the box has the focus)."""
        self.x.key("ctrl+a", "ctrl+c")
        wait_until_equal(self.x.clipboard, expected.encode("utf-8"), "the guess box's text")

    def test_alt_with_a_letter_or_digit_types_nothing(self):
        self.start()
        self.x.type("1")
        self.x.key("alt+x", "alt+5", "alt+q")
        # Typing goes on where it was: the keys with Alt left nothing behind.
        self.x.type("2")
        self.assert_box_holds("12")


if __name__ == "__main__":
    unittest.main()
