# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader gets from the main window through the AT-SPI bridge."""

import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import ANSWERS, CAPTION, PROMPT, Game
from quobbel_e2e.layout import control
from quobbel_e2e.waiting import hold_for, wait_for, wait_until_equal
from test_information import CAPTION as INFORMATION_CAPTION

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


# How long a press that a modal box should have swallowed is given to show: a button's press
# clicks it a tenth of a second later.
SWALLOWED_PRESS_TIME = 1.5

# The boxes a client opens by pressing a button through its accessible action: the guess typed
# first, the button, and the box's caption (the error box's is the program's name).
MODAL_BOXES = {
    "the information dialog": ("", "Information", INFORMATION_CAPTION),
    "the error box": ("abc", "Raten", "pquobbel1"),
}


def takes_input(node):
    states = node.states
    return "enabled" in states and "sensitive" in states


class ModalBoxTest(GameTestCase):
    """A client presses buttons and edits text through AT-SPI while a modal box is open."""

    def main_window_and_controls(self, game):
        window = game.main_window()
        return [window, *window.descendants()]

    def wait_for_state_reports(self, recording, nodes, sensitive, what):
        def reported():
            told = {e["source"] for e in recording.events
                    if e["type"] == "object:state-changed:sensitive"
                    and e["detail1"] == int(sensitive)}
            return all(node in told for node in nodes)

        wait_for(reported, what)

    def test_a_box_blocks_the_main_window_until_it_closes(self):
        for name, (guess, opener, caption) in MODAL_BOXES.items():
            with self.subTest(name), self.desktop_bridge().record(
                    "object:state-changed:sensitive") as recording:
                game = self.start_and_show()
                box = game.wait_for_focus_in_guess_box()
                if guess:
                    self.x.type(guess)
                    wait_until_equal(lambda: box.text, guess, "the typed guess")
                nodes = self.main_window_and_controls(game)
                self.assertTrue(all(takes_input(node) for node in nodes),
                                [n for n in nodes if not takes_input(n)])

                game.button(opener).press()
                dialog = game.top_level(caption)
                self.assertIn("modal", dialog.states)
                wait_for(lambda: not any(takes_input(node) for node in nodes),
                         "the main window and its controls disabled")
                self.wait_for_state_reports(recording, nodes, False,
                                            "every blocked object reporting its state")

                # Each of these would open a second box or judge a guess behind this one.
                panel = game.result_panel()
                for button in ("Information", "Raten"):
                    game.button(button).press()
                box.set_text_contents("7")

                def boxes():
                    return [w.name for w in game.top_levels() if w.role in ("dialog", "alert")]

                hold_for(lambda: boxes() == [caption] and panel.name == "" and box.text == guess,
                         "one box, no answer and the guess box untouched", SWALLOWED_PRESS_TIME)

                recording.events.clear()
                dialog.find(role="push button", name="OK").press()
                wait_for(lambda: all(takes_input(node) for node in nodes),
                         "the main window and its controls enabled again")
                self.wait_for_state_reports(recording, nodes, True,
                                            "every object reporting its state again")
                # The window takes presses again.
                game.button("Information").press()
                game.top_level(INFORMATION_CAPTION).find(role="push button", name="OK").press()
                game.stop()


if __name__ == "__main__":
    unittest.main(verbosity=2)
