# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""Tooltips on the desktop: after the pointer has rested half a second, gone two and a half
seconds later, cancelled by keys, buttons and leaving, shown at once when the pointer moves
straight from one tooltip to the next."""

import time
import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.layout import control
from quobbel_e2e.waiting import hold_for, wait_for

PAUSE = 0.5
HIDE_PAUSE = 2.5
# Added to the upper bounds only: a loaded machine answers late, never early.
SLACK = 1.5

TOOLTIPS = {
    "guess box": "Raten Sie eine Zahl!",
    "result panel": "Das Ergebnis Ihres Tipps!",
    "Raten": "Bestätigen Sie Ihre Eingabe!",
    "Neue Zahl": "Starten Sie eine neue Runde!",
    "Schließen": "Und tschüs...!",
}

# Places of the client area without a tooltip: the background between the result panel and the
# buttons, and controls that have none.
BACKGROUND = (200, 200)
WITHOUT_TOOLTIP = ("Information", "heading", "prompt")


class TooltipTest(GameTestCase):
    def setUp(self):
        self.game = self.start_and_show()
        self.park_on_background()

    def park_on_background(self):
        left, top = self.game.client_origin()
        self.x.move_pointer(left + BACKGROUND[0], top + BACKGROUND[1])
        wait_for(lambda: self.game.tooltip_window() is None, "no tooltip on the background")

    def point_at(self, name, offset=(0, 0)):
        """Moves the pointer onto a control; returns the time just before it moved."""
        x, y = control(self.game, name).centre
        started = time.monotonic()
        self.x.move_pointer(x + offset[0], y + offset[1])
        return started

    def wait_for_tooltip(self, what):
        wait_for(self.game.tooltip_window, what)
        return time.monotonic()

    def watch_until_hidden(self, first_seen):
        """Polls the showing tooltip until it hides; returns when it was last seen and when it
        was first seen gone."""
        last_seen = time.monotonic()
        while self.game.tooltip_window() is not None:
            last_seen = time.monotonic()
            self.assertLess(last_seen - first_seen, HIDE_PAUSE + 2 * SLACK, "it never hides")
            time.sleep(0.02)
        return last_seen, time.monotonic()

    def test_a_tooltip_shows_after_the_pause_below_the_pointer_and_hides_after_its_time(self):
        # Every tooltip waits the pause and shows below the pointer. How long it then shows, and
        # that it stays away afterwards while the pointer stays, is one timer for every control:
        # watched on the first control only, as it takes seconds of the clock.
        for name, watched_until_hidden in (("guess box", True), ("Schließen", False)):
            with self.subTest(control=name):
                self.park_on_background()
                pointed = self.point_at(name)
                first_seen = self.wait_for_tooltip(f"the tooltip of {name}")
                self.assertGreaterEqual(first_seen - pointed, PAUSE)
                self.assertLessEqual(first_seen - pointed, PAUSE + SLACK)
                self.assertEqual(self.game.tooltip_text(), TOOLTIPS[name])

                tip = self.x.window_info(self.game.tooltip_window())
                pointer_x, pointer_y = self.x.pointer()
                self.assertTrue(0 <= tip.y - pointer_y <= 32, (tip.rect, pointer_y))
                self.assertLessEqual(abs(tip.x - pointer_x), 16, (tip.rect, pointer_x))
                if not watched_until_hidden:
                    continue

                last_seen, gone = self.watch_until_hidden(first_seen)
                # Shown from before it was first seen until after it was last seen.
                self.assertGreaterEqual(last_seen - first_seen, HIDE_PAUSE - 0.5)
                self.assertGreaterEqual(gone - pointed, PAUSE + HIDE_PAUSE)
                # Once hidden it stays away while the pointer stays, even when it moves a little.
                hold_for(lambda: self.game.tooltip_window() is None, "the tooltip away", 1.0)
                self.point_at(name, offset=(1, 1))
                hold_for(lambda: self.game.tooltip_window() is None, "the tooltip away", 1.0)

    def test_places_without_a_tooltip_show_none(self):
        # That nothing shows has no state to wait for: each place is held for the pause and a
        # second more, here and in the test of another program's activation only.
        for name in WITHOUT_TOOLTIP:
            with self.subTest(place=name):
                self.point_at(name)
                hold_for(lambda: self.game.tooltip_window() is None, "no tooltip",
                         PAUSE + 1.0)
        self.park_on_background()
        hold_for(lambda: self.game.tooltip_window() is None, "no tooltip", PAUSE + 1.0)

    def test_moving_straight_on_to_the_next_control_shows_its_tooltip_at_once(self):
        self.point_at("Raten")
        self.wait_for_tooltip("the first tooltip")
        for name in ("Neue Zahl", "Schließen", "result panel", "guess box"):
            with self.subTest(control=name):
                pointed = self.point_at(name)
                wait_for(lambda: self.game.tooltip_text() == TOOLTIPS[name],
                         f"the tooltip of {name}")
                self.assertLess(time.monotonic() - pointed, PAUSE - 0.05)
        # By way of the background the pause counts again.
        self.park_on_background()
        pointed = self.point_at("Raten")
        self.assertGreaterEqual(self.wait_for_tooltip("the tooltip again") - pointed, PAUSE)

    def test_a_key_a_mouse_button_or_leaving_the_window_cancels_the_tooltip(self):
        def press_shift():
            self.x.key("shift")

        def click_the_panel():
            self.x.run("xdotool", "click", "1")

        def leave_the_window():
            self.x.move_pointer(2, 2)

        for name, cancel in (("a key", press_shift), ("a mouse button", click_the_panel),
                             ("leaving the window", leave_the_window)):
            with self.subTest(name):
                self.park_on_background()
                self.point_at("result panel")
                first_seen = self.wait_for_tooltip("the tooltip")
                cancel()
                _, gone = self.watch_until_hidden(first_seen)
                self.assertLess(gone - first_seen, HIDE_PAUSE - 0.5)
                # The next tooltip waits the whole pause again.
                pointed = self.point_at("result panel", offset=(3, 1))
                self.assertGreaterEqual(self.wait_for_tooltip("the next tooltip") - pointed,
                                        PAUSE)

    def test_no_tooltip_while_another_program_is_active(self):
        other = self.start_and_show()
        # The other game moves aside and takes the activation.
        self.x.run("xdotool", "windowmove", str(other.window()), "0", "0")
        self.x.activate(other.window())
        wait_for(lambda: self.x.focused_window() == other.window(), "the other game active")
        self.point_at("guess box")
        hold_for(lambda: self.game.tooltip_window() is None, "no tooltip", PAUSE + 1.0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
