# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game on mutter at output scale 2 (see test_wayland_mutter.py): it plays, and mutter puts
its dialogs at the screen's top left corner, away from their owner."""

import unittest

from quobbel_e2e.mutter import MutterTestCase
from test_wayland_mutter import OnMutter


class MutterScaleTwoTest(OnMutter, MutterTestCase):
    scale = 2

    def test_the_dialogs_go_to_the_screens_top_left_corner(self):
        for title, (place, _) in self.where_the_dialogs_go().items():
            with self.subTest(title):
                self.assertEqual(place, (0, 0))


if __name__ == "__main__":
    unittest.main(verbosity=2)
