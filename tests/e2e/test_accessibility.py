# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader gets from the main window through the AT-SPI bridge."""

import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import ANSWERS, CAPTION, PROMPT
from quobbel_e2e.layout import control
from quobbel_e2e.waiting import wait_for

# Each control: its role, its accessible name (its text; for the guess box the prompt's) and its
# description (its tooltip).
CONTROLS = {
    "heading": ("label", CAPTION, ""),
    "prompt": ("label", PROMPT, ""),
    "guess box": ("text", PROMPT, "Raten Sie eine Zahl!"),
    "result panel": ("label", "", "Das Ergebnis Ihres Tipps!"),
    "Raten": ("push button", "Raten", "Bestätigen Sie Ihre Eingabe!"),
    "Information": ("push button", "Information", ""),
    "Neue Zahl": ("push button", "Neue Zahl", "Starten Sie eine neue Runde!"),
    "Schließen": ("push button", "Schließen", "Und tschüs...!"),
}


class AccessibilityTest(GameTestCase):
    def test_the_window_is_a_frame_named_by_its_caption(self):
        game = self.start_and_show()
        window = game.main_window()
        self.assertEqual((window.role, window.name), ("frame", CAPTION))

    def test_every_control_has_its_role_name_and_tooltip_as_description(self):
        game = self.start_and_show()
        for name, (role, accessible_name, description) in CONTROLS.items():
            with self.subTest(control=name):
                node = control(game, name)
                self.assertEqual((node.role, node.name, node.description),
                                 (role, accessible_name, description))

    def test_the_prompt_labels_the_guess_box(self):
        game = self.start_and_show()
        labels = game.guess_box().labelled_by()
        self.assertEqual([label.name for label in labels], [PROMPT])

    def test_the_result_panel_announces_each_new_answer(self):
        # Listening starts before the game, so that the bridge sends the game's events from the
        # first one on.
        with self.desktop_bridge().record(
            "object:property-change:accessible-name", "object:text-changed:insert"
        ) as recording:
            game = self.start_and_show()
            for guess in ("0", "101"):
                with self.subTest(guess=guess):
                    answer = game.guess(guess)
                    self.assertIn(answer, ANSWERS)

                    def announced(kind, field):
                        return [e for e in recording.events
                                if e["type"] == kind and e[field] == answer]

                    wait_for(lambda: announced("object:property-change:accessible-name",
                                               "source_name"), "the new name announced")
                    wait_for(lambda: announced("object:text-changed:insert", "data"),
                             "the new text announced")
                    recording.events.clear()


if __name__ == "__main__":
    unittest.main(verbosity=2)
