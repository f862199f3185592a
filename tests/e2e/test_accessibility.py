# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a screen reader gets from the main window through the AT-SPI bridge."""

import gettext
import re
import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import ANSWERS, CAPTION, PROMPT, Game
from quobbel_e2e.layout import control
from quobbel_e2e.waiting import hold_for, wait_for, wait_until_equal
from test_error_box import MESSAGE as NOT_A_NUMBER_MESSAGE
from test_information import CAPTION as INFORMATION_CAPTION
from test_information import LINES as INFORMATION_LINES

# Each control: its role, its accessible name and its description (its tooltip). A label and a
# button are named by their text; the guess box, which its label names through the labelled-by
# relation, and the panels (the heading, the result panel), whose caption is their text, have no
# name that would repeat it.
CONTROLS = {
    "heading": ("label", "", ""),
    "prompt": ("label", PROMPT, ""),
    "guess box": ("text", "", "Raten Sie eine Zahl!"),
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
                    self.assertEqual([n.name for n in game.guess_box().labelled_by()], [PROMPT])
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
        wait_for(lambda: game.result_panel().text == "", "the result panel emptied")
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

    def test_the_result_panel_tells_each_new_answer_as_its_text_alone(self):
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

                    wait_for(lambda: announced("object:text-changed:insert", "data"),
                             "the new text announced")
                    # The caption is the panel's text alone; the panel would tell of a new name
                    # before the new text.
                    self.assertEqual(announced("object:property-change:accessible-name",
                                               "source_name"), [])
                    self.assertEqual(game.result_panel().name, "")
                    recording.events.clear()


    def test_the_result_panel_reached_by_an_arrow_key_is_focusable(self):
        game = self.start_and_show()
        game.wait_for_focus_in_guess_box()
        self.x.key("Tab")
        focused = wait_for(lambda: game.button("Raten").focused and game.button("Raten"),
                           "the focus on Raten")
        panel = game.result_panel()
        # The arrow keys walk every control; the walk comes to the panel within one round.
        for _ in CONTROLS:
            if focused == panel:
                break
            self.x.key("Down")
            before = focused
            focused = wait_for(lambda: (lambda f: f if f not in (None, before) else None)(
                game.focused_control()), "the focus moved on by the arrow key")
        self.assertEqual(focused, panel)
        self.assertLessEqual({"focused", "focusable"}, panel.states)

    def test_the_role_names_are_the_desktops_german_ones(self):
        # The desktop's own names: at-spi2-core's German translation of its role names, which
        # are the names the bridge hands out untranslated.
        desktop_names = gettext.translation("at-spi2-core", languages=["de"])
        game = self.start_and_show()
        box = game.wait_for_focus_in_guess_box()
        self.x.type("0")
        wait_until_equal(lambda: box.text, "0", "the typed guess")
        with self.desktop_bridge().record("object:children-changed:add",
                                          "window:create", "object:state-changed:showing",
                                          "object:property-change:accessible-name") as recording:
            self.x.key("Return")
            notification = wait_for(
                lambda: next((e["source"] for e in recording.events
                              if e["source_role"] == "notification"), None),
                "the answer's notification")
            nodes = [game.application(), *game.application().descendants()]
            with self.subTest("the answer's notification"):
                self.assertEqual(notification.localized_role,
                                 desktop_names.gettext(notification.role))
        self.x.key("alt+i")
        nodes += game.top_level(INFORMATION_CAPTION).descendants()
        nodes.append(game.top_level(INFORMATION_CAPTION))
        for node in nodes:
            with self.subTest(role=node.role, name=node.name):
                self.assertNotEqual(desktop_names.gettext(node.role), node.role,
                                    "a role the desktop translates")
                self.assertEqual(node.localized_role, desktop_names.gettext(node.role))
        self.x.key("Escape")
        game.wait_for_focus_in_guess_box()
        box.set_text_contents("abc")
        wait_until_equal(lambda: box.text, "abc", "the guess abc")
        self.x.key("Return")
        alert = game.top_level("pquobbel1")
        for node in (alert, *alert.descendants()):
            with self.subTest(role=node.role, name=node.name):
                self.assertEqual(node.localized_role, desktop_names.gettext(node.role))
        self.x.key("Return")

    def assert_told_as_the_box_holds_it(self, box, before, edit, after):
        """Edits the box, which holds before, and checks that the text changes a client hears of
        the edit tell the text the box then holds, after, with no insertion it does not hold."""
        box.set_text_contents(before)
        wait_until_equal(lambda: box.text, before, "the text before")
        with self.desktop_bridge().record("object:text-changed:insert",
                                          "object:text-changed:delete") as recording:
            edit(box)
            wait_until_equal(lambda: box.text, after, "the text the limit let in")

            def replayed():
                """The box's text as the events it sent so far tell it."""
                text = before
                for event in recording.events:
                    if event["source"] != box:
                        continue
                    offset, length = event["detail1"], event["detail2"]
                    if event["type"].endswith(":insert"):
                        text = text[:offset] + event["data"] + text[offset:]
                    else:
                        text = text[:offset] + text[offset + length:]
                return text

            wait_until_equal(replayed, after, "the events to tell the text the box holds")
            inserts = [e for e in recording.events if e["source"] == box
                       and e["type"].endswith(":insert")]
            for event in inserts:
                offset, length = event["detail1"], event["detail2"]
                self.assertEqual((event["data"], length),
                                 (after[offset:offset + length], len(event["data"])),
                                 f"an insertion that the box holds; {inserts!r}")

    def test_the_text_changes_a_client_hears_are_those_the_limit_let_in(self):
        # Each case: the text in the box before, the client's edit, and what the box holds after.
        cases = {
            "a text set over the limit": ("", lambda box: box.set_text_contents("1234"), "123"),
            "a text set over another": ("abc", lambda box: box.set_text_contents("1234"), "123"),
            "a letter with its mark is one character": (
                "", lambda box: box.set_text_contents("a\u0301bcd"), "a\u0301bc"),
            "an insertion at the end": ("12", lambda box: box.insert_text(2, "345"), "123"),
            "an insertion in the middle": ("13", lambda box: box.insert_text(1, "2xy"), "123"),
        }
        game = self.start_and_show()
        box = game.wait_for_focus_in_guess_box()
        for case, (before, edit, after) in cases.items():
            with self.subTest(case):
                self.assert_told_as_the_box_holds_it(box, before, edit, after)

    def test_the_text_changes_of_the_players_edits_are_those_the_limit_let_in(self):
        # Each case: the text in the box before (the caret at its end), the clipboard's or the
        # primary selection's text, the keys pressed or the mouse button clicked, and what the box
        # holds after. A refused key is followed by one that changes the box, which the events
        # tell after it.
        cases = {
            "Ctrl+V into the empty box": ("", ("clipboard", "12345"), "ctrl+v", "123"),
            "Ctrl+V after a digit": ("1", ("clipboard", "2345"), "ctrl+v", "123"),
            "Shift+Insert into the empty box": ("", ("clipboard", "98765"), "shift+Insert", "987"),
            "a digit typed into the full box": ("123", None, ("4", "BackSpace"), "12"),
            "a middle click's paste": ("", ("primary", "56789"), 2, "567"),
        }
        game = self.start_and_show()
        box = game.wait_for_focus_in_guess_box()
        for case, (before, offered, pressed, after) in cases.items():
            with self.subTest(case):
                owner = None
                if offered is not None:
                    selection, text = offered
                    owner = self.x.offer_clipboard(text.encode(), selection=selection)

                def edit(box, pressed=pressed):
                    self.x.key("End")
                    if isinstance(pressed, int):
                        self.x.click_at(*box.centre, button=pressed)
                    elif isinstance(pressed, tuple):
                        self.x.type(pressed[0])
                        self.x.key(*pressed[1:])
                    else:
                        self.x.key(pressed)

                try:
                    self.assert_told_as_the_box_holds_it(box, before, edit, after)
                finally:
                    if owner is not None:
                        self.desktop.processes.end(owner)


def pieces(node, boundary):
    """The text walked piece by piece ("word" or "line") from its start, as a screen reader's
    review reads it."""
    read, offset = [], 0
    while offset < len(node.text):
        piece, start, end = node.text_at(offset, boundary)
        if end <= offset:
            raise AssertionError(f"the {boundary} at {offset} of {node.text!r} ends at {end}")
        read.append(piece)
        offset = end
    return read


def words(node):
    return pieces(node, "word")


def lines(node):
    return pieces(node, "line")


class ReviewTest(GameTestCase):
    """A screen reader's review reaches every text of the window and the boxes by word and by
    line, and no picture without a name."""

    def assert_reviewable(self, node, text):
        self.assertEqual(node.text, text)
        read = words(node)
        self.assertEqual("".join(read), text)
        # A word runs up to the next word's start: no piece holds a space and a letter or digit
        # after it.
        self.assertEqual([w for w in read if re.search(r"\s.*\w", w, re.S)], [], read)
        self.assertGreaterEqual(len(read), len(text.split()), read)
        self.assertEqual(lines(node), [line + "\n" for line in text.split("\n")[:-1]]
                         + [text.split("\n")[-1]])

    def test_the_prompt_the_error_text_and_the_information_text_read_by_word_and_line(self):
        game = self.start_and_show()
        with self.subTest("the prompt"):
            self.assert_reviewable(game.prompt(), PROMPT)

        box = game.wait_for_focus_in_guess_box()
        self.x.type("abc")
        wait_until_equal(lambda: box.text, "abc", "the typed guess")
        self.x.key("Return")
        alert = game.top_level("pquobbel1")
        with self.subTest("the error text"):
            message = wait_for(lambda: alert.find(role="label", name=NOT_A_NUMBER_MESSAGE),
                               "the error text")
            self.assert_reviewable(message, NOT_A_NUMBER_MESSAGE)
            self.assertEqual([n for n in alert.descendants() if n.role == "image"], [])
        self.x.key("Return")
        game.wait_for_focus_in_guess_box()

        self.x.key("alt+i")
        dialog = game.top_level(INFORMATION_CAPTION)
        with self.subTest("the information text"):
            text = "\n".join(INFORMATION_LINES)
            message = wait_for(lambda: dialog.find(role="label", name=text),
                               "the information text")
            self.assert_reviewable(message, text)
            self.assertEqual([n for n in dialog.descendants() if n.role == "image"], [])
        self.x.key("Escape")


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

                hold_for(lambda: boxes() == [caption] and panel.text == "" and box.text == guess,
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
