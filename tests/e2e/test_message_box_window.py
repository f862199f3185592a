# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The message boxes as the window manager (openbox) takes them: of a fixed size, so neither
resized nor maximised, and minimised only together with the main window that owns them
(WM_TRANSIENT_FOR), so that the player is never left before a main window that takes no input
while its box is hidden. Openbox offers every dialog the minimise action, whatever its Motif
hints say, and minimises and restores an owner and its box as one."""

import re

from quobbel_e2e.case import GameTestCase
from quobbel_e2e.game import CAPTION, caption_pattern
from quobbel_e2e.waiting import wait_for

# How each box is opened from the guess box, and its caption.
BOXES = {
    "error box": (("type", "abc"), ("key", "Return"), "pquobbel1"),
    "information dialog": (None, ("key", "alt+i"), "Informationen"),
}


class MessageBoxWindowTest(GameTestCase):
    def open_box(self, game, typed, pressed, caption):
        game.wait_for_focus_in_guess_box()
        if typed is not None:
            self.x.type(typed[1])
        self.x.key(pressed[1])
        box = wait_for(lambda: self.x.windows_of(game.pid, caption_pattern(caption), True),
                       f"the box '{caption}'")[0]
        wait_for(lambda: self.x.focused_window() == box, f"the focus in the box '{caption}'")
        return box

    def allowed_actions(self, window):
        text = self.x.property_text(window, "_NET_WM_ALLOWED_ACTIONS")
        return set(re.findall(r"_NET_WM_ACTION_(\w+)", text))

    def test_a_box_is_neither_resized_nor_maximised(self):
        for name, (typed, pressed, caption) in BOXES.items():
            with self.subTest(name):
                game = self.start_and_show()
                box = self.open_box(game, typed, pressed, caption)
                actions = wait_for(lambda: self.allowed_actions(box) or None,
                                   "the window manager's allowed actions")
                self.assertTrue({"MOVE", "CLOSE"} <= actions, actions)
                self.assertFalse(actions & {"RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"}, actions)
                self.x.key("Return")
                game.stop()

    def test_a_minimised_box_takes_its_main_window_along_and_comes_back_with_it(self):
        for name, (typed, pressed, caption) in BOXES.items():
            with self.subTest(name):
                game = self.start_and_show()
                (main,) = self.x.windows_of(game.pid, caption_pattern(CAPTION), True)
                box = self.open_box(game, typed, pressed, caption)
                self.x.run("xdotool", "windowminimize", str(box))
                wait_for(lambda: self.x.icccm_state(box) == "Iconic", "the box minimised")
                wait_for(lambda: self.x.icccm_state(main) == "Iconic",
                         "the main window minimised with its box")
                # Restored from a taskbar, which knows the main window only.
                self.x.activate(main)
                wait_for(lambda: self.x.icccm_state(main) == "Normal", "the main window back")
                wait_for(lambda: self.x.icccm_state(box) == "Normal", "the box back with it")
                wait_for(lambda: self.x.focused_window() == box, "the focus in the box again")
                self.x.key("Return")
                game.stop()
