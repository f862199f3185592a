# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Qt's own texts are German, as the game's are, in a session that asks for English: the guess
box's context menu as a screen reader reads it (AT-SPI) and as the player sees it (a screenshot
read by tesseract's German model)."""

import os
import subprocess
import unittest
from difflib import SequenceMatcher

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.waiting import wait_for

ENGLISH = {"LANG": "en_US.UTF-8", "LANGUAGE": "en", "LC_ALL": None, "LC_MESSAGES": None}
# The items' texts; after a tab, the name of a shortcut, which is Qt's German for Ctrl ("Strg")
# and Shift ("Umschalt"), with the keys the platform binds.
ITEMS = ["Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren", "Einfügen", "Löschen",
         "Alles auswählen"]
ENGLISH_ITEMS = ["Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"]
MODIFIERS = ["Strg", "Umschalt"]
ENGLISH_MODIFIERS = ["Ctrl", "Shift"]


def nearest(read, texts):
    """Which of the texts a line read by OCR begins with most nearly."""
    return max(texts, key=lambda text: SequenceMatcher(None, text, read[:len(text)]).ratio())
# Tesseract reads on one thread: its OpenMP threads, which wait for each other by spinning, take
# seconds for a menu on a loaded machine that one thread reads in a tenth of one.
ONE_THREAD = {**os.environ, "OMP_THREAD_LIMIT": "1"}


class QtTextsTest(GameTestCase):
    def open_context_menu(self):
        """Right-clicks the guess box and returns its context menu as AT-SPI has it: a popup is
        no child of the application there, and a screen reader meets it by the event that it
        shows."""
        game = self.start_and_show(env=ENGLISH)
        box = game.wait_for_focus_in_guess_box()
        self.x.type("42")
        wait_for(lambda: box.text == "42", "the typed guess")
        with self.desktop_bridge().record("object:state-changed:showing") as recording:
            self.x.click_at(*box.centre, button=3)

            def shown_menu():
                return next((e["source"] for e in recording.events
                             if e["source_role"] == "popup menu"), None)

            menu = wait_for(shown_menu, "the guess box's context menu")
        wait_for(lambda: menu.children, "the context menu's items")
        return menu

    def test_the_context_menu_reads_german(self):
        menu = self.open_context_menu()
        names = [item.name for item in menu.children if item.role != "separator"]
        self.assertEqual([name.split("\t")[0] for name in names], ITEMS)
        shortcuts = [name.split("\t")[1] for name in names if "\t" in name]
        self.assertTrue(shortcuts)
        for shortcut in shortcuts:
            self.assertRegex(shortcut, r"^Strg\+(Umschalt\+)?[A-Z]$")

    def test_the_context_menu_shows_german(self):
        menu = self.open_context_menu()
        # The menu's picture, enlarged and made black on white so that the OCR reads the greyed
        # (disabled) items too; read until the menu is drawn, which it need not be yet when it
        # shows. OCR misreads a letter now and then ("Loschen"), so each line is taken for the
        # German or English text it is nearest to, and all must be German.
        x, y, width, height = menu.extents
        shot = self.desktop.folder / "menu.png"
        lines = []

        def german_items_read():
            self.x.screenshot(shot)
            subprocess.run(["convert", str(shot), "-crop", f"{width}x{height}+{x}+{y}",
                            "+repage", "-colorspace", "Gray", "-resize", "200%", "-threshold",
                            "90%", str(shot)], check=True)
            read = subprocess.run(["tesseract", str(shot), "-", "-l", "deu", "--psm", "6"],
                                  capture_output=True, text=True, check=True,
                                  env=ONE_THREAD).stdout
            lines[:] = [line.strip() for line in read.splitlines() if line.strip()]
            return set(ITEMS) <= {nearest(line, ITEMS + ENGLISH_ITEMS) for line in lines}

        try:
            wait_for(german_items_read, "the menu's German items in the screenshot")
        except AssertionError:
            self.fail(f"the screenshot reads {lines!r}")
        english = [line for line in lines if nearest(line, ITEMS + ENGLISH_ITEMS) in ENGLISH_ITEMS]
        self.assertFalse(english, lines)
        # The shortcuts' first key, the word before the first "+".
        keys = [line.split("+")[0].split()[-1] for line in lines if "+" in line.strip("+")]
        self.assertTrue(keys, lines)
        for key in keys:
            self.assertIn(nearest(key, MODIFIERS + ENGLISH_MODIFIERS), MODIFIERS, lines)

if __name__ == "__main__":
    unittest.main()
