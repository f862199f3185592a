# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""What a blind player hears from Debian's screen reader Orca. The game starts as a player starts
it, with nothing in its environment that forces Qt's accessibility on. Orca starts first, as in a
player's session, or after the game, as when a player turns it on while the game runs."""

import unittest

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import ANSWERS, CAPTION, PROMPT, RIGHT, TOO_LARGE, TOO_SMALL
from quobbel_e2e.pressing import TAB_ORDER, ways_to_press
from quobbel_e2e.screen_reader import ScreenReader, announce_no_screen_reader
from quobbel_e2e.waiting import wait_for, wait_until_equal
from test_accessibility import CONTROLS
from test_error_box import MESSAGE as NOT_A_NUMBER_MESSAGE
from test_information import CAPTION as INFORMATION_CAPTION
from test_information import LINES as INFORMATION_LINES

GUESS_BOX_TOOLTIP = "Raten Sie eine Zahl!"

# What Orca says when the focus comes into the window onto the guess box, up to the box's text.
BACK_IN_THE_WINDOW = [f"{CAPTION} frame.", f"{PROMPT} text."]

# Every way to have a guess judged.
CONFIRMATIONS = {
    "Enter in the guess box": lambda game: game.x.key("Return"),
    **ways_to_press("Raten", "r"),
}


class ScreenReaderTest(GameTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.orca = ScreenReader(cls.desktop)
        cls.addClassCleanup(cls.orca.stop)

    def start_as_a_player(self):
        """Starts the game and waits until Orca has said its first focus, as a player listens
        before typing: Orca reads the box's text with it, and under load it may read it late."""
        since = self.orca.mark()
        game = self.start_game(force_accessibility=False)
        game.wait_until_shown()
        game.wait_for_focus_in_guess_box()
        self.orca.wait_to_say([f"{PROMPT} text.", GUESS_BOX_TOOLTIP], since,
                              "the guess box's first focus")
        return game

    def type_into_guess_box(self, game, text):
        box = game.wait_for_focus_in_guess_box()
        game.x.type(text)
        wait_until_equal(lambda: box.text, text, "the typed text in the guess box")

    def tab_back_to_guess_box(self, game):
        """From the guess box round the window and back, or back from the button that has the
        focus, as a player does to type the next guess."""
        focused = wait_for(game.focused_control, "a control with the focus")
        if focused == game.guess_box():
            game.x.key("shift+Tab", "Tab")
        else:
            game.x.key(*["shift+Tab"] * (TAB_ORDER.index(focused.name) + 1))
        game.wait_for_focus_in_guess_box()

    def guess_and_hear(self, game, guess, way, what=None):
        """Has the guess judged in that way and returns the answer Orca said. Checks that the
        panel shows that answer, that Orca said it once, and that it speaks the whole guess when
        the focus comes back into the guess box from the keyboard. What names the guess in
        messages (a guess near the secret is not named)."""
        what = what or f"the answer to {guess} after {way}"
        self.type_into_guess_box(game, guess)
        since = self.orca.mark()
        braille_since = self.orca.braille_mark()
        CONFIRMATIONS[way](game)
        said = self.orca.wait_for(lambda u: any(a in u for a in ANSWERS), what, since)
        answer = next(a for a in ANSWERS if a in self.orca.spoken()[said])
        wait_until_equal(lambda: game.result_panel().text, answer, "the answer in the panel")
        # One utterance, the notification's role and the answer; and the answer alone on the
        # braille line.
        self.assertEqual(self.orca.spoken()[said], f"notification {answer}", what)
        self.orca.wait_for_braille(lambda line: line == answer, f"{what} on the braille line",
                                   braille_since)

        self.tab_back_to_guess_box(game)
        named = self.orca.wait_for(lambda u: u == f"{PROMPT} text.", "the guess box", said + 1)
        self.orca.wait_for(lambda u: u == f"{guess} selected.", "the whole guess", named + 1)
        # The box's focus comes after every event of the guess: a second answer would be here.
        between = self.orca.spoken()[since:named]
        self.assertEqual([u for u in between if answer in u], [self.orca.spoken()[said]],
                         f"{what}, said once; Orca said {between!r}")
        return answer

    def test_the_first_focus_speaks_the_window_the_prompt_and_the_tooltip(self):
        since = self.orca.mark()
        self.start_as_a_player()
        self.orca.wait_to_say([*BACK_IN_THE_WINDOW, GUESS_BOX_TOOLTIP], since, "the first focus")

    def test_every_judged_guess_is_spoken_once(self):
        game = self.start_as_a_player()
        # Whatever the secret, 0 is too small and 101 too large; an answer that comes again is
        # spoken again.
        guesses = ["0", "0", "101", "101", "0", "101"]
        for way, guess in zip(CONFIRMATIONS, guesses, strict=True):
            answer = self.guess_and_hear(game, guess, way)
            self.assertEqual(answer, TOO_SMALL if guess == "0" else TOO_LARGE, way)

        # The right answer, found by halving.
        low, high = 1, 100
        for step in range(1, 8):
            middle = (low + high) // 2
            answer = self.guess_and_hear(game, str(middle), "Enter in the guess box",
                                         f"the answer to halving step {step}")
            if answer == RIGHT:
                break
            low, high = (middle + 1, high) if answer == TOO_SMALL else (low, middle - 1)
        self.assertEqual(answer, RIGHT)

    def test_return_once_orca_has_taken_in_the_last_digit_is_followed_by_the_answer_alone(self):
        # A player who types at a person's pace presses Return after Orca has taken in the
        # insertion of the last digit, as its debug output tells. Pressed sooner, while that
        # insertion still waits in Orca's queue, Orca takes it for text that Return put in and
        # says the digit again (docs/accessibility.md); here nothing may come between.
        game = self.start_as_a_player()
        # The last digit put after the ones before it, and a guess of one digit that replaces
        # the guess before, selected as the focus comes back.
        for guess, answer in {"101": TOO_LARGE, "0": TOO_SMALL}.items():
            with self.subTest(guess):
                debug_since = self.orca.debug_mark()
                self.type_into_guess_box(game, guess)
                self.orca.wait_until_taken_in("object:text-changed:insert", "text",
                                              f"{len(guess) - 1},1,{guess[-1]}", debug_since)
                since = self.orca.mark()
                self.x.key("Return")
                said = self.orca.wait_for(lambda u: any(a in u for a in ANSWERS),
                                          f"the answer to {guess}", since)
                heard = self.orca.spoken()[since:said + 1]
                # Back with the guess selected for the next one, whatever was heard.
                self.tab_back_to_guess_box(game)
                self.assertEqual(heard, ["return", f"notification {answer}"])

    def test_tabbing_into_the_guess_box_speaks_the_box_and_its_selected_text_once(self):
        game = self.start_as_a_player()
        self.type_into_guess_box(game, "abc")
        # Out to the button and back, once Orca has said the button, as a player does who
        # listens: a focus that comes back before Orca has read the one between is no change to
        # it, and it says nothing of the box but the selection. The caret is left at the end of
        # the text or at its start before.
        for way, (caret, away, button, back) in {
            "Tab round": ("End", "Tab", "Raten", "shift+Tab"),
            "Shift+Tab round": ("End", "shift+Tab", "Schließen", "Tab"),
            "Tab round from the caret at the start": ("Home", "Tab", "Raten", "shift+Tab"),
        }.items():
            with self.subTest(way):
                box = game.wait_for_focus_in_guess_box()
                game.x.key(caret)
                wait_until_equal(lambda: box.selection, None, "the caret placed")
                since = self.orca.mark()
                game.x.key(away)
                self.orca.wait_for(lambda u, b=button: u.startswith(f"{b} push button"),
                                   f"the button {button}", since)
                game.x.key(back)
                game.wait_for_focus_in_guess_box()
                said = self.orca.wait_to_say([f"{PROMPT} text.", "abc selected."], since,
                                             "the guess box and its selected text")
                # The selection once, with the box as it takes the focus: neither the text nor
                # "selected" on its own before.
                heard = self.orca.spoken()[since:said + 1]
                self.assertEqual([u for u in heard if "abc" in u or u == "selected"],
                                 ["abc selected."], heard)

    def test_the_error_box_is_spoken_and_then_the_whole_guess(self):
        game = self.start_as_a_player()
        self.type_into_guess_box(game, "abc")
        since = self.orca.mark()
        game.x.key("Return")
        alert = self.orca.wait_for(lambda u: u.startswith("alert "), "the error box", since)
        button = self.orca.wait_to_say([NOT_A_NUMBER_MESSAGE, "OK push button."], alert + 1,
                                       "the error box's message and button")

        game.x.key("Return")
        self.orca.wait_to_say([*BACK_IN_THE_WINDOW, "abc."], button + 1, "the guess box again")

    def test_the_information_dialog_is_spoken_whole_and_then_the_whole_guess(self):
        game = self.start_as_a_player()
        self.type_into_guess_box(game, "abc")
        since = self.orca.mark()
        game.x.key("alt+i")
        text = self.orca.wait_for(lambda u: "\n".join(INFORMATION_LINES) in u,
                                  "the whole information text", since)
        self.assertTrue(self.orca.spoken()[text].startswith(INFORMATION_CAPTION))
        button = self.orca.wait_to_say(["OK push button."], text + 1, "the dialog's button")

        game.x.key("Escape")
        self.orca.wait_to_say([*BACK_IN_THE_WINDOW, "abc."], button + 1, "the guess box again")

    def test_a_panel_reached_by_an_arrow_key_is_brailled_with_its_caption_once(self):
        game = self.start_as_a_player()
        answer = game.guess("0")
        self.x.key("Tab")
        wait_for(lambda: game.button("Raten").focused, "the focus on Raten")
        since = self.orca.braille_mark()
        # The arrow keys walk every control, the panels too; the walk comes to the result panel
        # within one round.
        panel = game.result_panel()
        for _ in CONTROLS:
            if panel.focused:
                break
            before = game.focused_control()
            self.x.key("Down")
            wait_for(lambda: game.focused_control() not in (None, before),
                     "the focus moved on by the arrow key")
        self.assertTrue(panel.focused, "the arrow keys reach the result panel")
        # The panel's line, as Orca brailles a text that has the focus (the answer's
        # notification, which Orca may still be flashing, is the answer alone).
        shown = self.orca.wait_for_braille(lambda line: answer in line and line.endswith(" $l"),
                                           "the panel brailled", since)
        line = self.orca.brailled()[shown]
        self.assertEqual(line.count(answer), 1, f"the caption once on the line {line!r}")

    def test_flat_review_reads_the_prompt_once_beside_the_empty_guess_box(self):
        game = self.start_as_a_player()
        game.guess("0")
        self.x.key("alt+n")
        box = game.wait_for_focus_in_guess_box()
        wait_until_equal(lambda: (box.text, game.result_panel().text), ("", ""), "a new round")
        since = self.orca.mark()
        # Orca's flat review: the line that holds the focus (the prompt and the guess box).
        self.x.key("KP_Up")
        said = self.orca.wait_for(lambda u: PROMPT in u, "the line of the prompt", since)
        said = self.orca.spoken()[said]
        self.assertEqual(said.count(PROMPT), 1, f"the prompt once in {said!r}")


class CharacterEchoTest(GameTestCase):
    """Orca speaking each character as it comes into a text, and no key pressed."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.orca = ScreenReader(cls.desktop, {"enableKeyEcho": False,
                                              "enableEchoByCharacter": True})
        cls.addClassCleanup(cls.orca.stop)

    def test_a_character_the_full_guess_box_refuses_is_not_spoken(self):
        game = self.start_game(force_accessibility=False)
        game.wait_until_shown()
        box = game.wait_for_focus_in_guess_box()
        since = self.orca.mark()
        self.x.type("12")
        wait_until_equal(lambda: box.text, "12", "the typed digits")
        said = self.orca.wait_for(lambda u: u == "2", "the second digit echoed", since)
        self.x.type("3")
        wait_until_equal(lambda: box.text, "123", "the full box")
        said = self.orca.wait_for(lambda u: u == "3", "the third digit echoed", said + 1)
        # The refused digit, then a deletion that Orca speaks after anything it said of it.
        self.x.type("4")
        self.x.key("BackSpace")
        wait_until_equal(lambda: box.text, "12", "the box after BackSpace")
        deleted = self.orca.wait_for(lambda u: u == "3", "the deleted digit", said + 1)
        between = self.orca.spoken()[said + 1:deleted]
        self.assertNotIn("4", between, f"Orca said {between!r}")


class ScreenReaderStartedAfterTheGameTest(GameTestCase):
    def test_orca_started_after_the_game_on_a_fresh_profile_speaks_the_answer_to_a_guess(self):
        announce_no_screen_reader(self.desktop)
        game = self.start_game(force_accessibility=False)
        window = game.window()
        wait_for(lambda: self.x.focused_window() == window, "the window to take the focus")

        orca = ScreenReader(self.desktop)
        self.addCleanup(orca.stop)
        box = game.wait_for_focus_in_guess_box()
        self.x.type("0")
        wait_until_equal(lambda: box.text, "0", "the typed guess in the box")
        since = orca.mark()
        self.x.key("Return")
        said = orca.wait_for(lambda u: any(a in u for a in ANSWERS), "the answer to 0", since)
        self.assertIn(TOO_SMALL, orca.spoken()[said])


if __name__ == "__main__":
    unittest.main(verbosity=2)
