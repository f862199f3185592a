# SPDX-FileCopyrightText: 2026 Quobbel-Team
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game on a Wayland desktop (weston), started as a desktop session starts it: Qt chooses its
Wayland platform by itself, and the game plays, reports, informs, copies, shows its tooltips and
ends there as it does on X11."""

import re
import unittest

import test_information
from quobbel_e2e.game import ANSWERS, CAPTION, RIGHT, caption_pattern
from quobbel_e2e.layout import CLIENT_SIZE
from quobbel_e2e.waiting import wait_for, wait_until_equal
from quobbel_e2e.wayland import ProtocolRecording, WaylandTestCase

ERROR_TITLE = "pquobbel1"
ERROR_MESSAGE = "'abc' ist kein gültiger Integerwert."
INFORMATION = test_information.CAPTION
# The name under which the desktop knows the program.
APP_ID = "org.example.Quobbel"


def unanswered_probes(x):
    """The windows that ask the window manager for its frame extents and that it never framed:
    unnamed, unmapped, 100 x 100 at the top left, typed as normal windows."""
    tree = x.run("xwininfo", "-root", "-children")
    unnamed = r"^\s+(0x[0-9a-f]+) \(has no name\): \(\)\s+100x100\+0\+0"
    probes = []
    for match in re.finditer(unnamed, tree, re.M):
        window = int(match.group(1), 16)
        if "_NET_WM_WINDOW_TYPE_NORMAL" in x.property_text(window, "_NET_WM_WINDOW_TYPE"):
            probes.append(window)
    return probes


class WaylandTest(WaylandTestCase):
    def test_qt_chooses_wayland_by_itself_and_says_nothing(self):
        for session, env in (("WAYLAND_DISPLAY and DISPLAY set", {}),
                             ("WAYLAND_DISPLAY alone", {"DISPLAY": None})):
            with self.subTest(session):
                if "DISPLAY" not in env:
                    self.need_xwayland()
                game = self.start_and_show(env=env)
                window = game.window()
                # A surface of the game's own process in weston's scene, and no X window through
                # XWayland.
                self.assertEqual(window.role, "xdg_toplevel")
                self.assertEqual(window.pid, game.pid)
                if self.desktop.xwayland is not None:
                    self.assertEqual(self.desktop.xwayland.windows_of(game.pid), [])
                self.assertEqual(game.client_area()[2:], CLIENT_SIZE)
                self.assertEqual(game.output(), "")
                game.stop()

    def test_a_round_ends_right(self):
        game = self.start_and_show()
        game.wait_for_focus_in_guess_box()
        _, guesses = game.find_secret_by_halving((("Return",), ("alt+r",)))
        self.assertLessEqual(guesses, 7)
        self.assertEqual(game.result_panel().text, RIGHT)

    def test_the_error_box_reports_and_goes_again(self):
        game = self.start_and_show()
        answer = game.guess("50")
        self.assertIn(answer, ANSWERS)
        box = game.wait_for_focus_in_guess_box()
        self.x.key("BackSpace", "BackSpace")
        self.x.type("abc")
        wait_until_equal(lambda: box.text, "abc", "the typed text")
        self.x.key("Return")
        error = game.window(ERROR_TITLE)
        self.assertEqual(error.role, "xdg_toplevel")
        alert = game.top_level(ERROR_TITLE)
        self.assertEqual(alert.role, "alert")
        wait_for(lambda: "active" in alert.states, "the error box to be active")
        self.assertIn(ERROR_MESSAGE, alert.text_of_all())
        self.x.key("Return")
        wait_for(lambda: not game.has_window(ERROR_TITLE), "the error box to close")
        wait_for(lambda: box.focused, "the focus back in the guess box")
        self.assertEqual((box.text, game.result_panel().text), ("abc", answer))

    def test_the_information_dialog_and_its_ctrl_c_as_wl_paste_reads_it(self):
        game = self.start_and_show()
        game.wait_for_focus_in_guess_box()
        self.x.key("alt+i")
        self.assertEqual(game.window(INFORMATION).role, "xdg_toplevel")
        dialog = game.top_level(INFORMATION)
        ok = wait_for(lambda: dialog.find(role="push button", name="OK"), "the OK button")
        text = wait_for(lambda: dialog.find(role="label"), "the text")
        self.assertEqual(text.name.split("\n"), test_information.LINES)

        wait_for(lambda: ok.focused and "active" in dialog.states, "the focus on OK")
        self.x.key("ctrl+c")
        wait_until_equal(self.desktop.clipboard, test_information.COPIED,
                         "the dialog's text on the Wayland clipboard")
        self.assertTrue(game.has_window(INFORMATION))

        # To read the clipboard wl-paste takes the keyboard focus for a moment; a click closes the
        # dialog wherever the focus is.
        self.x.click_at(*game.centre_of(ok, INFORMATION))
        wait_for(lambda: not game.has_window(INFORMATION), "the dialog to close")
        game.wait_for_focus_in_guess_box()

    def test_keys_typed_as_soon_as_a_dialog_is_gone_reach_the_game(self):
        # A dialog that closes hands weston's keyboard back to the main window at once: a guess
        # typed the moment weston no longer shows the dialog is in the box and answered. Weston
        # fades out a window destroyed while it shows, and until the fade ends it kept the
        # keyboard on it, the keys typed meanwhile lost. Nothing waits for the game's own focus
        # before the keys, only for weston to have dropped the dialog.
        def closing_the_information_by_escape(game):
            self.x.key("alt+i")
            dialog = game.top_level(INFORMATION)
            ok = wait_for(lambda: dialog.find(role="push button", name="OK"), "the OK button")
            wait_for(lambda: ok.focused and "active" in dialog.states, "the focus on OK")
            self.x.key("Escape")
            return INFORMATION

        def closing_the_error_box_by_return_after_ctrl_c(game):
            self.x.type("abc")
            self.x.key("Return")
            alert = game.top_level(ERROR_TITLE)
            wait_for(lambda: "active" in alert.states, "the error box to be active")
            self.x.key("ctrl+c", "Return")
            return ERROR_TITLE

        for closing in (closing_the_information_by_escape,
                        closing_the_error_box_by_return_after_ctrl_c):
            with self.subTest(closing.__name__):
                game = self.start_and_show()
                box = game.wait_for_focus_in_guess_box()
                title = closing(game)
                wait_for(lambda: not game.has_window(title), f"weston to drop '{title}'")
                self.x.key("ctrl+a")
                self.x.type("50")
                self.x.key("Return")
                panel = game.result_panel()
                try:
                    wait_for(lambda: panel.text in ANSWERS, "an answer to the guess typed at once")
                except AssertionError:
                    self.fail(f"no answer: the box holds {box.text!r}, the panel {panel.text!r}")
                self.assertEqual(box.text, "50")
                if title == ERROR_TITLE:
                    # Read last: wl-paste takes weston's keyboard for a moment.
                    wait_for(lambda: ERROR_MESSAGE.encode() in (self.desktop.clipboard() or b""),
                             "the error box's text on the Wayland clipboard")
                game.stop()

    def test_a_tooltip_shows_below_the_pointer(self):
        game = self.start_and_show()
        for name, node, tip in (
            ("guess box", game.guess_box(), "Raten Sie eine Zahl!"),
            ("Schließen", game.button("Schließen"), "Und tschüs...!"),
        ):
            with self.subTest(control=name):
                left, top = game.client_origin()
                self.x.move_pointer(left + 200, top + 200)
                wait_for(lambda: game.tooltip_view() is None, "no tooltip on the background")
                self.x.move_pointer(*game.centre_of(node))
                view = wait_for(game.tooltip_view, f"the tooltip of {name}")
                wait_until_equal(game.tooltip_text, tip, "the tooltip's text")
                # Where weston has the pointer, against where it put the tip.
                pointer_x, pointer_y = self.desktop.on_output(*self.x.pointer())
                tip_x, tip_y, _, _ = view.rect
                self.assertTrue(0 <= tip_y - pointer_y <= 32, (view.rect, pointer_y))
                self.assertLessEqual(abs(tip_x - pointer_x), 16, (view.rect, pointer_x))

    def test_on_xwayland_the_unanswered_frame_probe_goes(self):
        # Qt's X11 platform chosen by hand: weston's XWayland never answers the request for the
        # frame's extents, and the probe gives up after a second.
        self.need_xwayland()
        game = self.start_game(env={"QT_QPA_PLATFORM": "xcb"})
        xwayland = self.desktop.xwayland
        wait_for(lambda: xwayland.windows_of(game.pid, caption_pattern(CAPTION), True),
                 "the window on XWayland")
        wait_until_equal(lambda: unanswered_probes(xwayland), [], "no probe window left")
        self.assertIn(game.guess("50"), ANSWERS)
        self.assertEqual(game.output(), "")

    def test_where_weston_decides_the_program_asks(self):
        # Wayland lets no client place its windows: the compositor does, weston where it likes.
        # The program asks for the start-up state the show command names (weston maximises, but
        # ignores minimising) and names each dialog's owner, by which a compositor can put the
        # dialog over it.
        for command, request in (("maximized", "set_maximized"), ("minimized", "set_minimized")):
            with self.subTest(command=command), ProtocolRecording(self.desktop) as protocol:
                game = self.start_game(env={"QUOBBEL_SHOW_COMMAND": command})
                game.wait_until_shown()
                client, main = protocol.toplevels(APP_ID)[CAPTION]
                self.assertIn(request, [name for name, _ in protocol.requests_on(client, main)])
                if command == "maximized":
                    wait_until_equal(lambda: game.window().rect[2:], self.desktop.output_size,
                                     "the window filling weston's output")
                game.wait_for_focus_in_guess_box()
                self.x.key("alt+i")
                game.window(INFORMATION)
                self.x.key("Escape")
                wait_for(lambda: not game.has_window(INFORMATION), "the dialog to close")
                game.wait_for_focus_in_guess_box()
                self.x.type("abc")
                self.x.key("Return")
                game.window(ERROR_TITLE)
                self.x.key("Return")
                wait_for(lambda: not game.has_window(ERROR_TITLE), "the error box to close")
                toplevels = protocol.toplevels(APP_ID)
                for title in (INFORMATION, ERROR_TITLE):
                    self.assertIn(("set_parent", main), protocol.requests_on(*toplevels[title]))
                game.stop()

    def test_alt_s_ends_the_program_with_exit_code_0(self):
        game = self.start_and_show()
        box = game.wait_for_focus_in_guess_box()
        self.x.key("alt+s")
        try:
            code = game.wait_for_exit()
        except AssertionError:
            self.fail(f"still running after Alt+S; the guess box holds {box.text!r}")
        self.assertEqual((code, game.output()), (0, ""))

    def test_weston_binds_no_alt_f4_and_the_game_plays_on(self):
        # Alt+F4 closes a window where the compositor binds it (mutter, openbox); weston passes
        # it on to the game, which takes no key for closing. The guess after it is answered.
        game = self.start_and_show()
        game.wait_for_focus_in_guess_box()
        self.x.key("alt+F4")
        self.assertIn(game.guess("50"), ANSWERS)
        self.assertTrue(game.running())


if __name__ == "__main__":
    unittest.main(verbosity=2)
