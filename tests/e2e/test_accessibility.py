# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader gets from the main window through the AT-SPI bridge."""

import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import ANSWERS, CAPTION, PROMPT, Game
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


# Where the game finds the accessibility bus, with no screen reader running (none runs on this
# desktop): through the session bus, as on a desktop, or named by AT_SPI_BUS_ADDRESS, with or
# without a session bus beside it. A variable given as None is left out.
def bus_settings(desktop):
    named = {"AT_SPI_BUS_ADDRESS": desktop.accessibility_bus}
    return {
        "through the session bus": {},
        "named by AT_SPI_BUS_ADDRESS, with a session bus": named,
        "named by AT_SPI_BUS_ADDRESS, without a session bus":
            {**named, "DBUS_SESSION_BUS_ADDRESS": None},
    }


def carriers(application, text):
    """The objects anywhere in the program's accessible tree whose name or text holds text."""
    found = []
    for node in [application, *application.descendants()]:
        try:
            content = node.text
        except NotImplementedError:
            content = ""
        if text in node.name or text in content:
            found.append(node)
    return found


class AccessibilityTest(GameTestCase):
    def test_the_window_reaches_the_accessibility_bus_without_a_screen_reader(self):
        for how, env in bus_settings(self.desktop).items():
            with self.subTest(how):
                game = Game(self.desktop, env=env, force_accessibility=False)
                try:
                    game.wait_until_shown()
                    self.assertEqual(game.guess_box().name, PROMPT)
                finally:
                    game.stop()

    def test_one_object_carries_the_answer_while_it_shows_and_none_after_a_new_round(self):
        game = self.start_and_show()
        for guess in ("0", "0", "101"):
            answer = game.guess(guess)
            self.assertIn(answer, ANSWERS)
            self.assertEqual(carriers(game.application(), answer), [game.result_panel()],
                             f"after the guess {guess}")
        self.x.key("alt+n")
        wait_for(lambda: game.result_panel().name == "", "the result panel emptied")
        app = game.application()
        self.assertEqual([node for answer in ANSWERS for node in carriers(app, answer)], [])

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
